/*
 * Drives the notification server by running dunstctl for each question or action and reading what
 * it prints. Actions on the topmost notification first wait for one to appear, so a test may call
 * them straight after raising an event.
 */
#include "Notifications.h"

#include "ChildProcess.h"

#include "Pevra.Toolkit/Json.h"

namespace Pevra::Testing {

namespace {

QString Control(const QStringList& arguments)
{
    ChildProcess control("dunstctl", arguments);
    if (control.Finish() != 0)
        throw Exception("dunstctl failed: " + control.Output());
    return control.Output();
}

void ControlTopmost(const QStringList& arguments)
{
    if (!Eventually([] { return Notifications::Count() > 0; }))
        throw std::logic_error("No notification was shown");
    Control(arguments);
}

} // namespace

int Notifications::Count()
{
    return Control({"count", "displayed"}).toInt();
}

bool Notifications::CountBecomes(int count)
{
    return Eventually([count] { return Count() == count; });
}

void Notifications::Click()
{
    ControlTopmost({"action", "0"});
}

void Notifications::ChooseDismiss()
{
    ControlTopmost({"context"});
}

QString Notifications::Read()
{
    ControlTopmost({"close"});
    // The notification just closed stands first in the history, so it has to be closed before the
    // history is read.
    return ParseJson(Control({"history"})).value()["data"][0][0]["message"]["data"].get<QString>();
}

void Notifications::CloseAll()
{
    Control({"close-all"});
}

} // namespace Pevra::Testing
