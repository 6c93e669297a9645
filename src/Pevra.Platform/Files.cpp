#include "Files.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <QDir>
#include <QSaveFile>

namespace Pevra {

std::optional<QByteArray> Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Files::Replace(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(bytes) == bytes.size() && file.commit();
    if (!isWritten)
        throw Exception(Format("Unable to write {0}: {1}", path, file.errorString()));
}

QString Files::MakePrivateFolder(const QString& path)
{
    constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr auto ByWhom = OwnerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                            QFile::WriteOther | QFile::ExeOther;
    if (!QDir().mkpath(path))
        throw Exception("Unable to create the folder " + path);
    // Closed also when it was there before us: an older version, or another program, may have left it open. Only then,
    // since setting them is a change to whoever watches the folder, as the task host does.
    if ((QFile::permissions(path) & ByWhom) != OwnerOnly && !QFile::setPermissions(path, OwnerOnly))
        throw Exception("Unable to close the folder " + path + " to others");
    return path;
}

} // namespace Pevra
