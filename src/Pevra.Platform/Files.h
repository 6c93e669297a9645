#pragma once

#include <QString>

#include <optional>

namespace Pevra::Files {

/// The whole file; none when it is missing or cannot be read.
std::optional<QByteArray> Read(const QString& path);

/// Replaces a file, private to the user, in one step: whatever happens, it holds the old bytes or the new ones.
void Replace(const QString& path, const QByteArray& bytes);

/// Creates a missing folder, closes it to other users, and gives its path back.
QString MakePrivateFolder(const QString& path);

} // namespace Pevra::Files
