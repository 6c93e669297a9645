#include "XmlShape.h"

#include "Exception.h"
#include "Format.h"

#include <vector>

namespace Pevra {

namespace {

/// Far more than a drawing's most crowded element holds, and few enough to keep each comparison cheap.
constexpr int MostAttributes = 64;
constexpr int MostNamespaces = 32;

class XmlShapeScan
{
public:
    XmlShapeScan(QStringView xml, int deepest) : _xml(xml), _deepest(deepest) {}

    /// Where the text ends unread, so does the reader, with an error of its own.
    void Run()
    {
        while ((_at = _xml.indexOf(u'<', _at)) >= 0) {
            const auto markup = _xml.sliced(_at);
            if (markup.startsWith(u"<!--"))
                _skipPast(4, u"-->");
            else if (markup.startsWith(u"<![CDATA["))
                _skipPast(9, u"]]>");
            else if (markup.startsWith(u"<?"))
                _skipPast(2, u"?>");
            else if (markup.startsWith(u"<!"))
                throw Exception("The XML declares a document type");
            else if (markup.startsWith(u"</"))
                _endTag();
            else
                _startTag();
            if (_at < 0)
                return;
        }
    }

private:
    /// Past the end of markup whose start has `begun` characters, as the reader finds it.
    void _skipPast(qsizetype begun, QStringView end)
    {
        _at = _xml.indexOf(end, _at + begun);
        if (_at >= 0)
            _at += end.size();
    }

    void _endTag()
    {
        if (!_namespacesOfOpen.empty()) {
            _namespaces -= _namespacesOfOpen.back();
            _namespacesOfOpen.pop_back();
        }
        _skipPast(2, u">");
    }

    void _startTag()
    {
        int attributes = 0;
        int namespaces = 0;
        // The last run of characters before an equals sign is the attribute's name.
        qsizetype wordStart = ++_at;
        qsizetype wordEnd = _at;
        for (; _at < _xml.size(); ++_at) {
            const auto c = _xml[_at];
            if (c == u'"' || c == u'\'') {
                _at = _xml.indexOf(c, _at + 1);
                if (_at < 0)
                    return;
            } else if (c == u'=') {
                // Counted as the reader would see them if the tag were well-formed, and never fewer.
                if (++attributes > MostAttributes)
                    throw Exception(Format("An element of the XML has more than {0} attributes", MostAttributes));
                if (_xml.sliced(wordStart, wordEnd - wordStart).startsWith(u"xmlns"))
                    ++namespaces;
            } else if (c == u'>') {
                break;
            } else if (!c.isSpace()) {
                if (_at != wordEnd)
                    wordStart = _at;
                wordEnd = _at + 1;
            }
        }
        if (_namespaces + namespaces > MostNamespaces)
            throw Exception(Format("The XML declares more than {0} namespaces at once", MostNamespaces));
        if (_at == _xml.size())
            return;
        if (int(_namespacesOfOpen.size()) == _deepest)
            throw Exception(Format("The XML is nested more than {0} deep", _deepest));
        if (_xml[_at - 1] != u'/') {
            _namespacesOfOpen.push_back(namespaces);
            _namespaces += namespaces;
        }
    }

    QStringView _xml;
    const int _deepest;
    qsizetype _at = 0;
    int _namespaces = 0;
    /// For each open element, the namespaces that its tag declared.
    std::vector<int> _namespacesOfOpen;
};

} // namespace

void CheckXmlShape(QStringView xml, qsizetype largest, int deepest)
{
    if (xml.size() > largest)
        throw Exception(Format("The XML is longer than {0} characters", largest));
    XmlShapeScan(xml, deepest).Run();
}

} // namespace Pevra
