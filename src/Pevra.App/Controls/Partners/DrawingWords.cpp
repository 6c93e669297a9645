#include "DrawingWords.h"

#include "Pevra.Toolkit/XmlShape.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QXmlStreamReader>

namespace Pevra {

namespace {

/// Enough for the sentence or two that a slide holds.
constexpr qsizetype MostWords = 500;

/// Many times a partner's logo; a deeper drawing would only be slow to draw.
constexpr qsizetype LargestDrawing = 1024 * 1024;
constexpr int DeepestDrawing = 64;

/// Whether the readers decode the bytes as UTF-8, as this shape is checked: they follow a byte order mark and the
/// encoding that the declaration names.
bool IsUtf8(const QByteArray& drawing)
{
    if (const auto marked = QStringConverter::encodingForData(drawing, u'<');
        marked && *marked != QStringConverter::Utf8)
        return false;
    static const QRegularExpression declared(R"(^(\xEF\xBB\xBF)?\s*<\?xml[^>]*?\sencoding\s*=\s*["']?([^"'\s?>]*))");
    const auto declaration = declared.match(QString::fromLatin1(drawing.first(std::min(drawing.size(), 200LL))));
    const auto encoding = declaration.captured(2).toLower();
    return !declaration.hasMatch() || encoding == "utf-8" || encoding == "utf8";
}

} // namespace

std::optional<QString> ReadableDrawing(const QByteArray& drawing)
{
    if (drawing.size() > LargestDrawing || !IsUtf8(drawing))
        return std::nullopt;
    auto text = QString::fromUtf8(drawing);
    try {
        CheckXmlShape(text, LargestDrawing, DeepestDrawing);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return text;
}

QString DrawingWords(const QByteArray& drawing)
{
    const auto text = ReadableDrawing(drawing);
    if (!text)
        return QString();
    QXmlStreamReader reader(*text);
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
