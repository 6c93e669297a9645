/*
 * Feeds CheckXmlShape a table of documents and expects an exception or none for each. The rows
 * come mostly in pairs on either side of a limit: 64 attributes in an element, 32 namespaces in
 * scope, and the length and depth passed by the loop. Others put the same excess where it must
 * count, or inside comments, character data and values, where it must not.
 */
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/XmlShape.h"

#include <gmock/gmock.h>

namespace Pevra::Testing {
namespace {

// The index replaces %1, so every attribute gets a name of its own: a0, a1 and so on. Each begins
// with a space and can follow a tag name directly.
QString Attributes(int count, const QString& format = " a%1='x'")
{
    QString attributes;
    for (int index = 0; index < count; ++index)
        attributes += format.arg(index);
    return attributes;
}

TEST(XmlShapeTest, RefusesWhatQtsReaderWouldReadInMoreThanLinearTimeWhereverItHides)
{
    const auto many = Attributes(65);
    const auto namespaces = [](int count) { return Attributes(count, " xmlns:p%1 = 'u'"); };
    const struct
    {
        // Some descriptions continue the row above. After "as many namespaces as allowed", "more
        // spread over nested elements" declares 20 + 13 = 33, one too many, whereas 20 and 20 side
        // by side are never in scope together.
        const char* Case;
        QString Xml;
        bool IsRefused;
    } cases[] = {
        {"as many attributes as allowed", "<a" + Attributes(64) + "/>", false},
        {"one more", "<a" + many + "/>", true},
        {"one more, not yet closed", "<a" + many, true},
        {"after a value with a closing bracket", "<a v='>'" + Attributes(64, " b%1=\"x\"") + '>', true},
        {"in a second element", "<r><a/><a" + many + "/></r>", true},
        {"after a comment that seems to close at once", "<r><!--> <a x=' --><a" + many + "/>'/></r>", true},
        {"in a comment", "<r><!-- <a" + many + "/> --></r>", false},
        {"in character data", "<r><![CDATA[<a" + many + "/>]]></r>", false},
        {"in a processing instruction", "<?p <a" + many + "/>?><r/>", false},
        {"in values", "<a v='" + QString("=").repeated(100) + "' w=\"" + QString("=").repeated(100) + "\"/>", false},
        {"nameless attributes", "<a" + QString(" ='x'").repeated(65) + "/>", true},
        {"a document type", "<!DOCTYPE r><r/>", true},
        {"a document type in character data", "<r><![CDATA[<!DOCTYPE r>]]></r>", false},
        {"as many namespaces as allowed", "<a" + namespaces(32) + "/>", false},
        {"one more", "<a" + namespaces(33) + "/>", true},
        {"more spread over nested elements", "<a" + namespaces(20) + "><b" + namespaces(13) + "/></a>", true},
        {"more spread over elements side by side", "<a><b" + namespaces(20) + "/><c" + namespaces(20) + "/></a>",
         false},
        {"more over elements that end", "<a><b" + namespaces(20) + "></b><c" + namespaces(20) + "></c></a>", false},
        {"as deep as allowed", QString("<a>").repeated(9) + QString("<b/>").repeated(3) + QString("</a>").repeated(9),
         false},
        {"deeper", QString("<a>").repeated(10) + "<b/>", true},
        {"as long as allowed", "<a>" + QString(993, 'x') + "</a>", false},
        {"longer", "<a>" + QString(994, 'x') + "</a>", true},
    };
    // The limits are 1,000 characters and 10 levels. The longest accepted text is 3 + 993 + 4 =
    // 1,000 characters, and nine nested elements with a child make 10 levels. The rows about other
    // rules stay below both, so that a refusal comes from the rule they name.
    for (const auto& [name, xml, isRefused] : cases) {
        SCOPED_TRACE(name);
        if (isRefused)
            EXPECT_THROW(CheckXmlShape(xml, 1'000, 10), Exception);
        else
            EXPECT_NO_THROW(CheckXmlShape(xml, 1'000, 10));
    }
}

} // namespace
} // namespace Pevra::Testing
