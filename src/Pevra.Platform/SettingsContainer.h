#pragma once

#include <QString>

#include <optional>

namespace Pevra {

/// Named texts that survive restarts and that all of the application's processes share: a folder with one file per
/// key. Nothing is cached. What the file system refuses is thrown.
class SettingsContainer
{
public:
    /// Opens the container, creating it when it is missing.
    explicit SettingsContainer(const QString& name);

    /// Deletes a container with all its keys.
    static void Delete(const QString& name);

    std::optional<QString> Read(const QString& key) const;
    void Write(const QString& key, const QString& text) const;
    void Remove(const QString& key) const;

private:
    QString _folder;
};

} // namespace Pevra
