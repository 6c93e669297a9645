/*
 * Talks to the desktop's notification server over the session bus. Show sends a toast, keeps it in
 * _shown under the server's id and, if it has a tag, writes that id to a file in the runtime
 * folder, where a later Show or Remove finds it, even in another process. A click reaches
 * _onAction, which looks the toast up in _shown and starts a program. A closed toast reaches
 * _forget, which drops the entry and its file.
 */
#include "ToastNotifier.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/Lifecycle/Program.h"
#include "Pevra.Platform/Resources.h"

#include <QCryptographicHash>
#include <QFile>

namespace Pevra {

namespace {

// The server reports this key for a click on the toast itself. Buttons have numbers as keys, so
// the two cannot collide.
const QString ClickKey = "default";
constexpr int ServersOwnTimeout = -1;

BusObject Server()
{
    return {QDBusConnection::SessionBus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications"};
}

/// The file that holds the server's id of the toast with this tag while it is shown.
QString HistoryPath(const QString& tag)
{
    // Hashing turns a tag of any length and content, slashes included, into 40 hex digits that can
    // stand in a file name.
    return AppFolders::Runtime() + "/toast-" + QCryptographicHash::hash(tag.toUtf8(), QCryptographicHash::Sha1).toHex();
}

/// 0 when no toast has this tag.
uint ShownId(const QString& tag)
{
    // A file that is missing or holds no number reads as 0, which tells the server that no toast
    // is replaced.
    return Files::Read(HistoryPath(tag)).value_or("").toUInt();
}

QString BodyOf(const ToastNotification& toast, bool serverReadsMarkup)
{
    QStringList lines;
    // The first text is the title, so the body starts at the second. Escaping is only for a server
    // that reads markup; another would show "&lt;" literally.
    for (const auto& text : toast.Texts.mid(1))
        lines << (serverReadsMarkup ? text.simplified().toHtmlEscaped() : text.simplified());
    return lines.join('\n');
}

/// Keys and labels in turn; a button's key is its position.
QStringList ActionsOf(const ToastNotification& toast)
{
    // Buttons "Dismiss" and "Reply" give: default, the text for opening, 0, Dismiss, 1, Reply.
    QStringList actions{ClickKey, Resources::Text("ToastNotifier_Open")};
    for (std::size_t position = 0; position < toast.Actions.size(); ++position)
        actions << ToText(position) << toast.Actions[position].Label.simplified();
    return actions;
}

} // namespace

ToastNotifier::ToastNotifier()
    : _actionInvoked(Server(), "ActionInvoked",
                     [this](const QVariantList& arguments) {
                         _onAction(arguments.value(0).toUInt(), arguments.value(1).toString());
                     }),
      _notificationClosed(Server(), "NotificationClosed",
                          [this](const QVariantList& arguments) { _forget(arguments.value(0).toUInt()); })
{}

ToastNotifier::~ToastNotifier()
{
    // The server's closing signal would come too late for this object, so _forget is called
    // directly to remove the tag's file. It also takes the entry out of _shown, without which the
    // loop would not end.
    while (!_shown.empty()) {
        const auto id = _shown.begin()->first;
        Server().Tell("CloseNotification", {id});
        _forget(id);
    }
}

// The toast is taken by value because the coroutine still needs it after waiting for the server,
// when the caller's own may be gone.
Task<> ToastNotifier::Show(ToastNotification toast)
{
    try {
        const auto capabilities = (co_await Server().Call("GetCapabilities")).value(0).toStringList();
        const auto name = Program::Application().Name;
        const auto answer = co_await Server().Call(
            "Notify", {"Pevra", ShownId(toast.Tag), name, toast.Texts.value(0, "Pevra").simplified(),
                       BodyOf(toast, capabilities.contains("body-markup")),
                       capabilities.contains("actions") ? ActionsOf(toast) : QStringList(),
                       QVariantMap{{"desktop-entry", name}}, ServersOwnTimeout});
        const auto id = answer.value(0).toUInt();
        // A toast that replaces another keeps the server's id, so this overwrites the old entry
        // and clicks find the new content.
        _shown[id] = toast;
        if (!toast.Tag.isEmpty())
            Files::Replace(HistoryPath(toast.Tag), QByteArray::number(id));
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to show a notification");
    }
}

Task<> ToastNotifier::Remove(QString tag)
{
    if (const auto id = ShownId(tag)) {
        // The file goes before the wait: a toast shown with the same tag in the meantime writes a
        // new one, which a later removal would delete.
        QFile::remove(HistoryPath(tag));
        co_await Server().Call("CloseNotification", {id});
    }
}

void ToastNotifier::_onAction(uint id, const QString& key) const
{
    // Signals can concern toasts that this object did not show; those are not in _shown and are
    // ignored.
    const auto shown = _shown.find(id);
    if (shown == _shown.end())
        return;
    const auto& toast = shown->second;

    // What a toast holds comes from outside: it reaches a command line only as a number or as an option's value.
    if (key == ClickKey) {
        Program::Application().Start(toast.EventId() != 0 ? QStringList{ToText(toast.EventId())} : QStringList());
    } else if (key.toUInt() < toast.Actions.size()) {
        const auto& action = toast.Actions[key.toUInt()];
        (action.IsBackground ? Program::TaskHost() : Program::Application()).Start({"--toast=" + action.Argument});
    }
}

void ToastNotifier::_forget(uint id)
{
    // The file may by now name a newer toast with the same tag, so it goes only while it still
    // holds this id. Extracting the entry keeps its tag at hand after it has left the map.
    if (const auto shown = _shown.extract(id); shown && ShownId(shown.mapped().Tag) == id)
        QFile::remove(HistoryPath(shown.mapped().Tag));
}

} // namespace Pevra
