#pragma once

#include "Program.h"

#include <optional>

namespace Pevra {

/// The text of a .desktop file, whose main group can be edited while every other line stays as it is.
class DesktopEntry
{
public:
    explicit DesktopEntry(const QString& text = "[Desktop Entry]");

    /// The entry in the file, unless there is none or the program that it starts is gone.
    static std::optional<DesktopEntry> LoadIfUsable(const QString& path);

    /// Replaces the key, its translations included. Whatever the value holds, it stays one line.
    void Set(const QString& key, const QString& value);
    /// `fieldCode` is where the desktop puts arguments, such as "%u".
    void SetProgram(const Program& program, const QString& fieldCode = {});

    void Save(const QString& path) const;

private:
    /// The positions of the main group's first line after its heading, and of the line after its last.
    std::pair<qsizetype, qsizetype> _mainGroup() const;
    QString _rawValue(const QString& key) const;

    QStringList _lines;
};

} // namespace Pevra
