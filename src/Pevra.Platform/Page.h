#pragma once

#include <QQuickItem>

#include <any>
#include <string_view>

namespace Pevra {

/// Names a page.
struct PageType
{
    std::string_view Name;

    QString ToString() const { return QString::fromLatin1(Name.data(), static_cast<qsizetype>(Name.size())); }
    bool operator==(const PageType&) const = default;
};

enum class NavigationMode { New, Back, Forward };

/// The navigation parameter as a T; none when it is absent or something else.
template <typename T>
std::optional<T> ParameterAs(const std::any& parameter)
{
    const T* value = std::any_cast<T>(&parameter);
    return value ? std::optional(*value) : std::nullopt;
}

/// What a Frame shows. A page is made for one visit: it arrives once and departs once.
class Page : public QQuickItem
{
    Q_OBJECT

public:
    explicit Page(QQuickItem* parent = nullptr);

    virtual void OnNavigatedTo(NavigationMode mode, const std::any& parameter) = 0;
    virtual void OnNavigatedFrom() = 0;
};

} // namespace Pevra
