#include "DrawingWords.h"

#include <QXmlStreamReader>

namespace Pevra {

namespace {

/// Enough for the sentence or two that a slide holds.
constexpr qsizetype MostWords = 500;

} // namespace

QString DrawingWords(const QByteArray& drawing)
{
    QXmlStreamReader reader(drawing);
    QStringList texts;
    qsizetype length = 0;
    int depth = 0;
    while (length < MostWords && !reader.atEnd()) {
        const auto token = reader.readNext();
        depth += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
        if (token != QXmlStreamReader::StartElement || (reader.name() != u"text" && reader.name() != u"title"))
            continue;
        const bool isTitle = reader.name() == u"title";
        const auto text = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        --depth;
        // The drawing's own title names all of it; those of its parts are not drawn.
        if (isTitle && depth == 1)
            return text.left(MostWords);
        if (!isTitle) {
            texts << text;
            length += text.size();
        }
    }
    return reader.hasError() ? QString() : texts.join(' ').left(MostWords);
}

} // namespace Pevra
