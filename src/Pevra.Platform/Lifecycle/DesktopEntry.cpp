#include "DesktopEntry.h"

#include "Pevra.Platform/Files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Pevra {

namespace {

const QString MainHeading = "[Desktop Entry]";

QString Escaped(QString value)
{
    static const QRegularExpression controls(R"([\p{Cc}\p{Zl}\p{Zp}]+)");
    return value.replace(controls, " ").replace('\\', R"(\\)");
}

QString QuotedForExec(QString path)
{
    static const QRegularExpression reserved(R"((["`$\\]))");
    return '"' + path.replace(reserved, R"(\\1)").replace('%', "%%") + '"';
}

} // namespace

DesktopEntry::DesktopEntry(const QString& text) : _lines(text.trimmed().split('\n')) {}

std::optional<DesktopEntry> DesktopEntry::LoadIfUsable(const QString& path)
{
    const DesktopEntry entry(QString::fromUtf8(Files::Read(path).value_or("")));
    if (!entry._lines.contains(MainHeading))
        return std::nullopt;
    const auto program = entry._rawValue("TryExec");
    if (!program.isEmpty() && QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    return entry;
}

void DesktopEntry::Set(const QString& key, const QString& value)
{
    const QRegularExpression ofKey('^' + key + R"((\[[^\]]*\])?\s*=)");
    auto [begin, place] = _mainGroup();
    for (auto line = place - 1; line >= begin; --line) {
        if (_lines[line].contains(ofKey)) {
            _lines.removeAt(line);
            place = line;
        }
    }
    _lines.insert(place, key + '=' + Escaped(value));
}

void DesktopEntry::SetProgram(const Program& program, const QString& fieldCode)
{
    // With TryExec the desktop passes the entry by once the product has been removed.
    Set("TryExec", program.Path());
    Set("Exec", (QuotedForExec(program.Path()) + ' ' + fieldCode).trimmed());
}

void DesktopEntry::Save(const QString& path) const
{
    Files::MakePrivateFolder(QFileInfo(path).path());
    Files::Replace(path, (_lines.join('\n') + '\n').toUtf8());
}

std::pair<qsizetype, qsizetype> DesktopEntry::_mainGroup() const
{
    const auto begin = _lines.indexOf(MainHeading) + 1;
    auto end = begin;
    while (end < _lines.size() && !_lines[end].startsWith('['))
        ++end;
    return {begin, end};
}

QString DesktopEntry::_rawValue(const QString& key) const
{
    for (auto [line, end] = _mainGroup(); line < end; ++line) {
        if (_lines[line].section('=', 0, 0).trimmed() == key)
            return _lines[line].section('=', 1).trimmed();
    }
    return {};
}

} // namespace Pevra
