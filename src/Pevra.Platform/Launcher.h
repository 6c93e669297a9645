#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QUrl>

/// The desktop follows whatever address it is handed: a file, a script, a page on this machine or the local network,
/// the general handler of any program. Only what the application means to open goes through.
namespace Pevra::Launcher {

/// The address of the desktop's Wi-Fi panel.
inline const QUrl WifiSettings{"ms-settings:network-wifi"};

/// Whether the address is a web page that may be opened: https, without user information, on a public host or one
/// that the deployment names for the site or its support.
bool IsWebPage(const QUrl& address);

/// Whether a scheme is one that a partner's own app can hold: a private scheme written as a reversed domain name
/// ("com.example.app"), which is no general program's.
bool IsAppScheme(const QString& scheme);

/// Opens a web page (see IsWebPage) in the browser, a new mail with at most a subject and a body in the mail program,
/// or the Wi-Fi panel, without waiting. Anything else is refused with a log line. False when it was refused or none
/// could be started.
bool Launch(const QUrl& address);

/// Opens an address of a partner's own app (see IsAppScheme), without waiting; anything else is refused with a log
/// line. False when it was refused or none could be started.
bool LaunchApp(const QUrl& address);

/// Whether the desktop has a program for the address.
Task<bool> QueryUriSupport(QUrl address);

} // namespace Pevra::Launcher
