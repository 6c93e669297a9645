#pragma once

#include <QString>

/// The application's folders. Each is created when it is asked for, closed to other users; failing that, it throws.
namespace Pevra::AppFolders {

/// `$XDG_CONFIG_HOME/pevra`
QString Config();
/// `$XDG_DATA_HOME/pevra`, the local data folder.
QString Data();
/// Where the application's processes keep their sockets.
QString Runtime();

/// Tells apart copies of the application that one user runs with different configuration folders, so that they share
/// neither sockets nor a credential.
QString InstallationId();

} // namespace Pevra::AppFolders
