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
    // Closed also when it was there before us: an older version, or another program, may have left it open.
    if (!QDir().mkpath(path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Exception("Unable to create the folder " + path);
    return path;
}

} // namespace Pevra
