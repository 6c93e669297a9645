/*
 * Keeps each setting as a UTF-8 file in a private folder below the configuration folder. The
 * constructor makes that folder; Read, Write and Remove work out the key's path and go to the file
 * each time.
 */
#include "SettingsContainer.h"

#include "AppFolders.h"
#include "Files.h"

#include "Pevra.Toolkit/Exception.h"

#include <QDir>
#include <QUrl>

namespace Pevra {

namespace {

/// No name leads out of its folder.
QString PathOf(const QString& folder, const QString& name)
{
    // The dot is encoded along with the slash, so "../x" becomes "%2E%2E%2Fx" and stays one plain
    // name.
    return folder + '/' + QUrl::toPercentEncoding(name, {}, ".");
}

} // namespace

SettingsContainer::SettingsContainer(const QString& name)
    : _folder(Files::MakePrivateFolder(PathOf(AppFolders::Config(), name)))
{}

void SettingsContainer::Delete(const QString& name)
{
    QDir folder(PathOf(AppFolders::Config(), name));
    if (!folder.removeRecursively())
        throw Exception("Unable to delete " + folder.path());
}

std::optional<QString> SettingsContainer::Read(const QString& key) const
{
    const auto bytes = Files::Read(PathOf(_folder, key));
    // A key stored with an empty text gives an empty string, not none.
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void SettingsContainer::Write(const QString& key, const QString& text) const
{
    Files::Replace(PathOf(_folder, key), text.toUtf8());
}

void SettingsContainer::Remove(const QString& key) const
{
    QFile file(PathOf(_folder, key));
    // A key that is already gone is no failure, even if another process removed it just before.
    if (!file.remove() && file.exists())
        throw Exception("Unable to delete " + file.fileName());
}

} // namespace Pevra
