#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

/// The application as assistive tools read it: over the desktop's accessibility bus, from the application's root,
/// through the same interfaces that a screen reader asks. The application must have been started with its
/// accessibility switched on.
namespace Pevra::Testing::AccessibleTree {

struct Node
{
    QString Name;
    QString Description;
    /// As the bus names it: "push button", "check box", "password text", ...
    QString Role;
    /// As the bus names them: "enabled", "checked", "focusable", ...
    QStringList States;
    /// What its text interface gives, for a node that has one.
    QString Text;
    bool HasText = false;
    /// What its value interface gives, for a node that has one.
    struct Range
    {
        double Minimum = 0;
        double Maximum = 0;
        double Current = 0;
    };
    std::optional<Range> Value;
};

/// The nodes that show, in the order of a walk from the root, depth first.
std::vector<Node> Read();

void PrintTo(const Node& node, std::ostream* out);

/// What a tool that listens hears of the application's objects, from its making on.
class Events : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        /// As the bus names it: "StateChanged:showing", "Focus", ...
        QString Kind;
        int Detail = 0;
        /// Of the node that it came from, as it is now.
        QString Name;
        QString Role;
    };

    /// It takes the application a moment to hear of a new listener: make it before the application starts. While it
    /// listens, the application hands each key to the bus before it handles it, so that keys come late.
    Events();
    ~Events() override;
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    /// Those heard so far.
    std::vector<Event> Heard() const;
    void Forget();

private:
    Q_SLOT void _hear(const QDBusMessage& message);

    struct Source
    {
        QString Kind;
        int Detail;
        QString Service;
        QString Path;
    };
    std::vector<Source> _heard;
    QDBusConnection _bus;
};

void PrintTo(const Events::Event& event, std::ostream* out);

} // namespace Pevra::Testing::AccessibleTree
