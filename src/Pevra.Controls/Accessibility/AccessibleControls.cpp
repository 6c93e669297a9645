#include "AccessibleControls.h"

#include "ControlEvents.h"

#include <QQuickItem>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Pevra {

namespace {

class AccessibleControl : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override
    {
        // Qt Quick's controls put their own role over the one that markup gives them.
        if (const int named = item()->property("accessibleRole").toInt(); named != QAccessible::NoRole)
            return QAccessible::Role(named);
        const auto role = QAccessibleQuickItem::role();
        // Qt Quick gives every checkable button the role of a check box, whatever the markup says.
        if (role == QAccessible::CheckBox && item()->property("autoExclusive").toBool())
            return QAccessible::RadioButton;
        // And every label plain text.
        if (role == QAccessible::StaticText && item()->property("heading").toBool())
            return QAccessible::Heading;
        return role;
    }

    QAccessible::State state() const override
    {
        auto state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        // A choice that is drawn as chosen, such as a filter or a menu's page, is checked without being checkable.
        if (role() == QAccessible::RadioButton && !item()->property("checkable").toBool()) {
            state.checkable = true;
            state.checked = item()->property("selected").toBool();
        }
        // The entry of an open drop-down list that the arrows have reached.
        if (item()->inherits("QQuickItemDelegate") && item()->property("highlighted").toBool())
            state.focused = true;
        if (item()->property("expandable").toBool()) {
            state.expandable = true;
            state.expanded = item()->property("expanded").toBool();
            state.collapsed = !state.expanded;
        }
        return state;
    }

    // Qt Quick reads a range from properties that its controls do not have.
    QVariant minimumValue() const override
    {
        return _hasRange() ? item()->property("from") : QAccessibleQuickItem::minimumValue();
    }

    QVariant maximumValue() const override
    {
        return _hasRange() ? item()->property("to") : QAccessibleQuickItem::maximumValue();
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && _isPassword())
            return _masked();
        return QAccessibleQuickItem::text(kind);
    }

    QString text(int start, int end) const override
    {
        if (_isLabel())
            return _plainText().mid(start, end - start);
        return _isPassword() ? _masked().mid(start, end - start) : QAccessibleQuickItem::text(start, end);
    }

    // Qt Quick counts none in a label, so that a tool that reads it through its text reads nothing.
    int characterCount() const override
    {
        return _isLabel() ? int(_plainText().size()) : QAccessibleQuickItem::characterCount();
    }

    // Words and lines of a password would tell where its spaces are.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (_isPassword())
            return _nothing(start, end);
        return QAccessibleQuickItem::textAtOffset(offset, boundary, start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (_isPassword())
            return _nothing(start, end);
        return QAccessibleQuickItem::textBeforeOffset(offset, boundary, start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (_isPassword())
            return _nothing(start, end);
        return QAccessibleQuickItem::textAfterOffset(offset, boundary, start, end);
    }

protected:
    // Qt Quick reads the text only of what it takes for plain text.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && _isLabel())
            return static_cast<QAccessibleTextInterface*>(this);
        // Not for a progress bar, otherwise.
        if (type == QAccessible::ValueInterface && _hasRange())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleQuickItem::interface_cast(type);
    }

private:
    bool _hasRange() const { return item()->property("to").isValid(); }
    bool _isLabel() const { return item()->inherits("QQuickText"); }
    QString _plainText() const
    {
        const auto text = item()->property("text").toString();
        const auto format = item()->property("textFormat").toInt();
        const bool isMarkup = format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(text));
        return isMarkup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }
    bool _isPassword() const { return role() == QAccessible::EditableText && state().passwordEdit; }
    QString _masked() const { return item()->property("displayText").toString(); }

    static QString _nothing(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }
};

// Ahead of Qt Quick's own, for the controls, fields and labels only: the web view, for one, has an interface of its
// own.
QAccessibleInterface* Create(const QString& className, QObject* object)
{
    Q_UNUSED(className)
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    if (!item->inherits("QQuickControl") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickText"))
        return nullptr;
    auto* control = new AccessibleControl(item);
    ControlEvents::Watch(item, control);
    return control;
}

} // namespace

void AccessibleControls::Install()
{
    QAccessible::removeFactory(Create);
    QAccessible::installFactory(Create);
}

} // namespace Pevra
