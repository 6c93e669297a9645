/*
 * Reads the application's accessibility tree over D-Bus, the way an assistive tool does, and
 * records the events it sends. The application under test is this same process and answers on the
 * calling thread, so questions are asked by a Reader on a second thread while the calling thread
 * keeps its events turning. Events listens on a connection of its own and stores only raw signals;
 * Heard later uses a Reader to turn their senders into names and roles. The Reader's connection
 * and the listener's are known by fixed names, which lets the search for the application leave
 * both out.
 */
#include "AccessibleTree.h"

#include "Support/Waiting.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <future>
#include <thread>

namespace Pevra::Testing {

namespace {

using AccessibleTree::Node;

constexpr auto AccessibleInterface = "org.a11y.atspi.Accessible";
// Qt keeps connections by name for the whole process. Events opens and closes this one, and Reader
// looks it up to avoid taking it for the application.
constexpr auto ListenerName = "accessibility-listener";
constexpr auto ValueInterface = "org.a11y.atspi.Value";
constexpr auto EventInterfaces = {"org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Focus"};
// Until a tool has asked for them, the application tells of no events.
constexpr auto ListenedEvents = {"object:state-changed", "focus:"};
// The fixed path at which an application's tree begins; the windows are its children.
constexpr auto RootPath = "/org/a11y/atspi/accessible/root";
// No tree that a page draws is nearly this deep; a deeper one loops.
constexpr int DeepestLevel = 60;

// By their numbers. A tool goes by the number: the name that a node gives for itself may say otherwise.
const QStringList RoleNames{"invalid",
                            "accelerator label",
                            "alert",
                            "animation",
                            "arrow",
                            "calendar",
                            "canvas",
                            "check box",
                            "check menu item",
                            "color chooser",
                            "column header",
                            "combo box",
                            "date editor",
                            "desktop icon",
                            "desktop frame",
                            "dial",
                            "dialog",
                            "directory pane",
                            "drawing area",
                            "file chooser",
                            "filler",
                            "focus traversable",
                            "font chooser",
                            "frame",
                            "glass pane",
                            "html container",
                            "icon",
                            "image",
                            "internal frame",
                            "label",
                            "layered pane",
                            "list",
                            "list item",
                            "menu",
                            "menu bar",
                            "menu item",
                            "option pane",
                            "page tab",
                            "page tab list",
                            "panel",
                            "password text",
                            "popup menu",
                            "progress bar",
                            "push button",
                            "radio button",
                            "radio menu item",
                            "root pane",
                            "row header",
                            "scroll bar",
                            "scroll pane",
                            "separator",
                            "slider",
                            "spin button",
                            "split pane",
                            "status bar",
                            "table",
                            "table cell",
                            "table column header",
                            "table row header",
                            "tearoff menu item",
                            "terminal",
                            "text",
                            "toggle button",
                            "tool bar",
                            "tool tip",
                            "tree",
                            "tree table",
                            "unknown",
                            "viewport",
                            "window",
                            "extended",
                            "header",
                            "footer",
                            "paragraph",
                            "ruler",
                            "application",
                            "autocomplete",
                            "editbar",
                            "embedded",
                            "entry",
                            "chart",
                            "caption",
                            "document frame",
                            "heading",
                            "page",
                            "section",
                            "redundant object",
                            "form",
                            "link",
                            "input method window",
                            "table row",
                            "tree item",
                            "document spreadsheet",
                            "document presentation",
                            "document text",
                            "document web",
                            "document email",
                            "comment",
                            "list box",
                            "grouping",
                            "image map",
                            "notification",
                            "info bar",
                            "level bar",
                            "title bar",
                            "block quote",
                            "audio",
                            "video",
                            "definition",
                            "article",
                            "landmark",
                            "log",
                            "marquee",
                            "math",
                            "rating",
                            "timer",
                            "static",
                            "math fraction",
                            "math root",
                            "subscript",
                            "superscript",
                            "description list",
                            "description term",
                            "description value",
                            "footnote",
                            "content deletion",
                            "content insertion",
                            "mark",
                            "suggestion",
                            "push button menu"};

// In the order of the bits of a node's state set.
const QStringList StateNames{"invalid",         "active",
                             "armed",           "busy",
                             "checked",         "collapsed",
                             "defunct",         "editable",
                             "enabled",         "expandable",
                             "expanded",        "focusable",
                             "focused",         "has-tooltip",
                             "horizontal",      "iconified",
                             "modal",           "multi-line",
                             "multiselectable", "opaque",
                             "pressed",         "resizable",
                             "selectable",      "selected",
                             "sensitive",       "showing",
                             "single-line",     "stale",
                             "transient",       "vertical",
                             "visible",         "manages-descendants",
                             "indeterminate",   "required",
                             "truncated",       "animated",
                             "invalid-entry",   "supports-autocompletion",
                             "selectable-text", "is-default",
                             "visited",         "checkable",
                             "has-popup",       "read-only"};

// The address of a node: the connection that answers for it and the object path there. A path
// alone is not enough, since another connection may use the same one.
struct Reference
{
    QString Service;
    QString Path;
};

/// Asks over its own connection, on a thread of its own: the application answers on the main thread, which the
/// caller keeps turning meanwhile.
class Reader
{
public:
    // The connection's name is fixed and counts for the whole process, so no two readers may live
    // at the same time: they would share one connection, and the first to go would close it for
    // both.
    explicit Reader(const QString& address) : _bus(QDBusConnection::connectToBus(address, "accessibility-reader"))
    {
        if (!_bus.isConnected())
            throw std::runtime_error("The accessibility bus cannot be reached: " +
                                     _bus.lastError().message().toStdString());
    }

    // Qt holds on to a named connection until it is told to let go; destroying _bus alone would
    // not close it.
    ~Reader() { QDBusConnection::disconnectFromBus("accessibility-reader"); }

    // A copy's destructor would close the connection under the original.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Gives the nodes in depth-first order, each parent before its children. The root stands for
    // the application itself and is not in the list; its windows are at level 0.
    std::vector<Node> Walk()
    {
        std::vector<Node> nodes;
        const Reference root{_application(), RootPath};
        for (const auto& window : _children(root))
            _walk(window, 0, nodes);
        return nodes;
    }

private:
    // The one way by which nodes are questioned. An error reply becomes an exception that names
    // the method and the path, so the callers need not check for one.
    QDBusMessage _ask(const Reference& node, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        auto call = QDBusMessage::createMethodCall(node.Service, node.Path, interface, method);
        call.setArguments(arguments);
        // Blocks this thread for up to 10 seconds. On the application's own thread the call would
        // keep the answer from ever being given.
        const auto reply = _bus.call(call, QDBus::Block, 10'000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw std::runtime_error((method + " of " + node.Path + ": " + reply.errorMessage()).toStdString());
        return reply;
    }

    // A reply without arguments gives an invalid QVariant, which the callers' conversions turn
    // into an empty string or zero.
    QVariant _first(const Reference& node, const QString& interface, const QString& method,
                    const QVariantList& arguments = {})
    {
        return _ask(node, interface, method, arguments).arguments().value(0);
    }

    QString _property(const Reference& node, const QString& name)
    {
        const auto value = _first(node, "org.freedesktop.DBus.Properties", "Get", {AccessibleInterface, name});
        // The Get method wraps the property in a variant of its own, which has to be taken off
        // before the value can be converted.
        return value.value<QDBusVariant>().variant().toString();
    }

    /// The connection through which this process answers, not those through which it asks and listens.
    QString _application()
    {
        const auto* bus = _bus.interface();
        for (const auto& name : bus->registeredServiceNames().value()) {
            // Names that start with a colon belong to one connection each; the others are aliases
            // and are skipped. With no listener alive its base name is empty and rules nobody out.
            // The process ID comes last because it takes another question to the bus.
            if (name.startsWith(':') && name != _bus.baseService() &&
                name != QDBusConnection(ListenerName).baseService() &&
                bus->servicePid(name).value() == QCoreApplication::applicationPid())
                return name;
        }
        throw std::runtime_error("The application is not on the accessibility bus; is its accessibility on?");
    }

    // The reply is an array of structures, each holding a service name and an object path. It is
    // taken apart by hand, so every begin needs its matching end and the fields must be read in
    // this order.
    std::vector<Reference> _children(const Reference& node)
    {
        std::vector<Reference> children;
        const auto list = _first(node, AccessibleInterface, "GetChildren").value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            Reference child;
            QDBusObjectPath path;
            list.beginStructure();
            list >> child.Service >> path;
            list.endStructure();
            child.Path = path.path();
            children.push_back(child);
        }
        list.endArray();
        return children;
    }

    // The state set comes as 32-bit words with one bit for each state. "showing" is number 25 and
    // so bit 25 of the first word; "checkable" is number 41, which is bit 9 of the second, since
    // 41 / 32 is 1 and 41 % 32 is 9. A word that is absent counts as zero.
    QStringList _states(const Reference& node)
    {
        const auto words = qdbus_cast<QList<uint>>(_first(node, AccessibleInterface, "GetState"));
        QStringList states;
        for (int bit = 0; bit < StateNames.size(); ++bit) {
            if (words.value(bit / 32) & (1U << (bit % 32)))
                states << StateNames[bit];
        }
        return states;
    }

    // Like _property, but asks the Value interface. Call it only for nodes that offer that
    // interface, as _walk does; an error reply would throw and end the whole walk.
    double _number(const Reference& node, const QString& name)
    {
        const auto value = _first(node, "org.freedesktop.DBus.Properties", "Get", {ValueInterface, name});
        return value.value<QDBusVariant>().variant().toDouble();
    }

    // Adds the node and then, one level deeper, its children, all to the same list.
    void _walk(const Reference& reference, int level, std::vector<Node>& nodes)
    {
        Node node;
        // The states are asked for first because they decide whether anything else is needed. A
        // node that is not showing is left out together with everything below it.
        node.States = _states(reference);
        // Level 60 is still read and level 61 is not, which ends the walk if a node turns up among
        // its own descendants.
        if (!node.States.contains("showing") || level > DeepestLevel)
            return;
        node.Name = _property(reference, "Name");
        node.Description = _property(reference, "Description");
        // Number 43 gives "push button"; a number beyond the table gives "unknown".
        node.Role = RoleNames.value(_first(reference, AccessibleInterface, "GetRole").toInt(), "unknown");
        // A node that lacks an interface would answer a question about it with an error, so the
        // list of interfaces is fetched before text or value.
        const auto interfaces = _first(reference, AccessibleInterface, "GetInterfaces").toStringList();
        node.HasText = interfaces.contains("org.a11y.atspi.Text");
        // The end offset -1 stands for the end of the text, so the whole of it is fetched.
        if (node.HasText)
            node.Text = _first(reference, "org.a11y.atspi.Text", "GetText", {0, -1}).toString();
        // Value stays empty for nodes without a range, which keeps them apart from a range whose
        // numbers are all zero.
        if (interfaces.contains(ValueInterface))
            node.Value = Node::Range{_number(reference, "MinimumValue"), _number(reference, "MaximumValue"),
                                     _number(reference, "CurrentValue")};
        nodes.push_back(node);
        for (const auto& child : _children(reference))
            _walk(child, level + 1, nodes);
    }

public:
    /// What the node is now: its name and its role.
    std::pair<QString, QString> Describe(const Reference& node)
    {
        // The node may have vanished between the event and this question. One such node must not
        // cost the caller the whole list, so a failed question is reported as "(gone)".
        try {
            return {_property(node, "Name"),
                    RoleNames.value(_first(node, AccessibleInterface, "GetRole").toInt(), "unknown")};
        } catch (const std::runtime_error&) {
            return {"(gone)", "(gone)"};
        }
    }

private:
    QDBusConnection _bus;
};

// Accessibility has a bus of its own, and the session bus is only asked for its address.
QString AccessibilityBus()
{
    auto call = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const auto reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error("The desktop has no accessibility bus: " + reply.errorMessage().toStdString());
    return reply.arguments().value(0).toString();
}

template <typename Result>
/// Asks on a thread of its own, while this one answers.
Result OnItsOwnThread(std::function<Result(Reader&)> ask)
{
    // The address is fetched while the capture is made, on the calling thread, so a missing bus
    // throws before a thread is started. The Reader is created and destroyed on the new thread.
    auto asking = std::async(std::launch::async, [address = AccessibilityBus(), ask] {
        Reader reader(address);
        return ask(reader);
    });
    // Waiting through Eventually keeps this thread's events turning, and without them the
    // application could not answer the reader. If time runs out, the future's destructor still
    // waits for the thread to end before the exception reaches the caller.
    if (!Eventually([&] { return asking.wait_for(0s) == std::future_status::ready; }))
        throw std::logic_error("The accessibility tree could not be read in time");
    // Also rethrows, on this thread, whatever the reader threw.
    return asking.get();
}

} // namespace

std::vector<Node> AccessibleTree::Read()
{
    return OnItsOwnThread<std::vector<Node>>([](Reader& reader) { return reader.Walk(); });
}

// Connects to the signals first and registers for the events second, so that nothing sent right
// after the registration is missed.
AccessibleTree::Events::Events() : _bus(QDBusConnection::connectToBus(AccessibilityBus(), ListenerName))
{
    for (const auto* interface : EventInterfaces)
        _bus.connect({}, {}, interface, {}, this, SLOT(_hear(QDBusMessage)));
    for (const auto* event : ListenedEvents) {
        auto call = QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                                   "org.a11y.atspi.Registry", "RegisterEvent");
        call.setArguments({QString(event), QStringList(), QString()});
        // Waits for the registry to reply before going on to the next event.
        _bus.call(call);
    }
}

// Frees the name, so that a later listener gets a new connection and Reader finds none to leave
// out.
AccessibleTree::Events::~Events()
{
    QDBusConnection::disconnectFromBus(ListenerName);
}

// Joins the signal's name and its first argument, so StateChanged with "focused" becomes
// "StateChanged:focused"; the second argument is kept as the number. The node is not asked for its
// name here, because the application answers on this same thread.
void AccessibleTree::Events::_hear(const QDBusMessage& message)
{
    const auto arguments = message.arguments();
    auto kind = message.member();
    if (const auto detail = arguments.value(0).toString(); !detail.isEmpty())
        kind += ':' + detail;
    // The sender and the path are what Heard needs later to find the node again.
    _heard.push_back({kind, arguments.value(1).toInt(), message.service(), message.path()});
}

// Drops what has been recorded so far; the listening goes on.
void AccessibleTree::Events::Forget()
{
    _heard.clear();
}

// Gives the events in the order they came. Names and roles are those the nodes have now, not those
// they had when the event was sent.
std::vector<AccessibleTree::Events::Event> AccessibleTree::Events::Heard() const
{
    // The lambda takes a copy of the record: while the reader works, this thread keeps turning and
    // _hear may add to _heard.
    return OnItsOwnThread<std::vector<Event>>([heard = _heard](Reader& reader) {
        std::vector<Event> events;
        for (const auto& source : heard) {
            const auto [name, role] = reader.Describe({source.Service, source.Path});
            events.push_back({source.Kind, source.Detail, name, role});
        }
        return events;
    });
}

// GoogleTest finds this overload by the argument's type and uses it in failure messages. An event
// reads: StateChanged:focused 1 of "Save" push button.
void AccessibleTree::PrintTo(const Events::Event& event, std::ostream* out)
{
    *out << event.Kind.toStdString() << ' ' << event.Detail << " of \"" << event.Name.toStdString() << "\" "
         << event.Role.toStdString();
}

// Does the same for nodes: name, role and states come first, and the rest only where the node has
// it.
void AccessibleTree::PrintTo(const Node& node, std::ostream* out)
{
    *out << '"' << node.Name.toStdString() << "\" " << node.Role.toStdString() << " ("
         << node.States.join(' ').toStdString() << ')';
    if (!node.Description.isEmpty())
        *out << " described as \"" << node.Description.toStdString() << '"';
    // Goes by HasText and not by the text's length, so an empty text field is shown as having the
    // text "".
    if (node.HasText)
        *out << " with the text \"" << node.Text.toStdString() << '"';
    // A slider halfway along ends with: from 0 to 100 at 50.
    if (node.Value)
        *out << " from " << node.Value->Minimum << " to " << node.Value->Maximum << " at " << node.Value->Current;
}

} // namespace Pevra::Testing

#include "moc_AccessibleTree.cpp"
