/*
 * Checks how the words of an SVG drawing are extracted: which texts count, which input yields
 * nothing, and that reading time grows in step with the input's size. DrawingWords returns the
 * words as one string, while ReadableDrawing decides whether the bytes are in an encoding that may
 * be read.
 */
#include "Pevra.App/Controls/Partners/DrawingWords.h"
#include "Support/TimeGrowth.h"

#include <gmock/gmock.h>

namespace Pevra::Testing {
namespace {

TEST(DrawingWordsTest, ReadsWhatADrawingSaysAndNothingOfWhatIsNoDrawing)
{
    // Entities that multiply by ten at each level: a is 4 characters, b 40, c 400, and f already
    // 400,000. The expected result is no words at all, not a shortened text.
    const QString laughs = R"(<!DOCTYPE svg [<!ENTITY a "haha"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
        <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
        <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">]>
        <svg><text>&f;</text></svg>)";
    // Runs of spaces shrink to one, and separate texts are joined by a space. A title directly
    // under the root replaces the texts; one inside a group is ignored. Input that breaks off
    // yields nothing, even for texts already complete, and a long text stops at 500 characters.
    const struct
    {
        const char* Case;
        QString Drawing;
        QString Words;
    } cases[] = {
        {"texts", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/><text x="1">Arm your  alarm</text>
                     <g><text>during a <tspan>call</tspan></text></g></svg>)",
         "Arm your alarm during a call"},
        {"its own title", "<svg><title>Lights on</title><text>Switch</text></svg>", "Lights on"},
        {"a part's title", "<svg><g><title>Bulb</title></g><text>Switch</text></svg>", "Switch"},
        {"no words", R"(<svg><path d="M0 0L1 1"/></svg>)", ""},
        {"cut short", "<svg><text>Arm your alarm</text><text>during", ""},
        {"not a drawing", "\x89PNG\r\n\x1a\n", ""},
        {"a long text", "<svg><text>" + QString(5000, 'a') + "</text><text>b</text></svg>", QString(500, 'a')},
        {"entities that multiply", laughs, ""},
    };
    for (const auto& [name, drawing, words] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DrawingWords(drawing.toUtf8()), words);
    }
}

TEST(DrawingWordsTest, ADrawingIsReadInTimeProportionalToItsSizeWhateverItsShape)
{
    // Numbered pieces give each attribute its own name, since XML forbids the same attribute twice
    // in one element and such input would be malformed from the second piece on.
    const auto numbered = NumberedPieces<QByteArray>;
    const auto repeated = RepeatedPieces<QByteArray>;
    const auto crowded = NumberedPieces<QString>("<g", " a%1='x'", "")(64);
    const std::vector<InputShape<QByteArray>> shapes{
        {"many attributes", numbered("<svg><text", " a%1='x'", ">a</text></svg>"), 1'000},
        {"many attributes of a namespace", numbered("<svg xmlns:p='u'><text", " p:a%1='x'", ">a</text></svg>"), 1'000},
        {"namespaces nested", numbered("<svg xmlns:p='u'>", "<g xmlns:p%1='u%1' p:a='x'>", "</svg>"), 300},
        {"crowded elements", repeated("<svg>", crowded + "/>", "</svg>"), 20},
        {"deep", repeated("<svg>", QString("<g>").repeated(60) + QString("</g>").repeated(60), "</svg>"), 50},
        {"wide", repeated("<svg>", "<text>a</text>", "</svg>"), 1'000},
        {"a long name", repeated("<svg><text ", "a", "='x'>b</text></svg>"), 10'000},
        {"a long comment", repeated("<svg><!--", "<a b='c'>", "--></svg>"), 2'000},
        {"huge", repeated("<svg>", "<text>a</text>", "</svg>"), 100'000},
    };
    ExpectTimeProportionalToSize<QByteArray>(shapes, [](const QByteArray& drawing) { DrawingWords(drawing); });
}

TEST(DrawingWordsTest, OnlyADrawingInUtf8IsRead)
{
    const QByteArray drawing = "<svg><text>Lights on</text></svg>";
    // A declared encoding decides, even where the bytes that follow are plain ASCII. The last row
    // is UTF-16: 6 characters of 2 bytes make 12, a length that must be given because the zero
    // bytes among them would end a C string.
    const std::pair<QByteArray, bool> cases[] = {
        {drawing, true},
        {"\xEF\xBB\xBF" + drawing, true},
        {R"(<?xml version="1.0" encoding="UTF-8"?>)" + drawing, true},
        {R"(<?xml version="1.0" encoding='iso-2022-jp'?>)" + drawing, false},
        {"\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(u"<svg/>"), 12), false},
    };
    for (const auto& [bytes, isRead] : cases)
        EXPECT_EQ(ReadableDrawing(bytes).has_value(), isRead) << bytes.toStdString();
}

} // namespace
} // namespace Pevra::Testing
