#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QUrl>

namespace Pevra::Launcher {

/// The address of the desktop's Wi-Fi panel.
inline const QUrl WifiSettings{"ms-settings:network-wifi"};

/// Opens an address in the program that the desktop has for it, without waiting; false when none could be started.
bool Launch(const QUrl& address);

/// Whether the desktop has a program for the address.
Task<bool> QueryUriSupport(QUrl address);

} // namespace Pevra::Launcher
