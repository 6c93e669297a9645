/*
 * Places the application's folders under the user's standard locations, and derives from the
 * configuration folder's path a short id that also names the runtime folder.
 */
#include "AppFolders.h"

#include "Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace Pevra {

namespace {

QString Below(QStandardPaths::StandardLocation location, const QString& name)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + '/' + name);
}

} // namespace

QString AppFolders::Config()
{
    return Files::MakePrivateFolder(Below(QStandardPaths::GenericConfigLocation, "pevra"));
}

QString AppFolders::Data()
{
    return Files::MakePrivateFolder(Below(QStandardPaths::GenericDataLocation, "pevra"));
}

QString AppFolders::Runtime()
{
    return Files::MakePrivateFolder(Below(QStandardPaths::RuntimeLocation, "pevra-" + InstallationId()));
}

QString AppFolders::InstallationId()
{
    const auto folder = Below(QStandardPaths::GenericConfigLocation, "pevra");
    // Ten hex digits, or 40 bits, of the hash: the same path gives the same id in every process,
    // so they agree on the runtime folder.
    return QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(10);
}

} // namespace Pevra
