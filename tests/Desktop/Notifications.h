#pragma once

#include <QString>

/// The throw-away desktop's notification server, as its user sees and uses it.
namespace Pevra::Testing::Notifications {

int Count();
/// Waits until exactly so many are on the screen.
[[nodiscard]] bool CountBecomes(int count);

/// These wait for a notification, and act on the topmost.
void Click();
void ChooseDismiss();
/// Closes it and gives its title and text, a line each, as the markup that the server drew.
QString Read();

void CloseAll();

} // namespace Pevra::Testing::Notifications
