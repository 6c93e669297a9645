/*
 * Looks texts up by key in a table that is read from the program's resources on the first call and
 * kept from then on.
 */
#include "Resources.h"

#include <QDebug>
#include <QFile>
#include <QHash>

namespace Pevra {

namespace {

QHash<QString, QString> ReadTexts()
{
    QFile file(":/Resources/en.texts");
    file.open(QFile::ReadOnly);
    QHash<QString, QString> texts;
    for (const auto& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Only the first sign splits the line, so "A = b=c" gives the key "A" and the text "b=c".
        // A line with nothing before the sign is skipped, and a repeated key takes its last text.
        if (const auto sign = line.indexOf('='); sign > 0 && !line.startsWith('#'))
            texts.insert(line.left(sign).trimmed(), line.mid(sign + 1).trimmed().replace("\\n", "\n"));
    }
    return texts;
}

} // namespace

QString Resources::Text(const QString& key)
{
    static const auto texts = ReadTexts();
    if (const auto text = texts.constFind(key); text != texts.cend())
        return *text;
    qWarning() << "There is no text for the key" << key;
    return key;
}

} // namespace Pevra
