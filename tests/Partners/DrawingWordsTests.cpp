#include "Pevra.App/Controls/Partners/DrawingWords.h"

#include <gmock/gmock.h>

namespace Pevra::Testing {
namespace {

TEST(DrawingWordsTest, ReadsWhatADrawingSaysAndNothingOfWhatIsNoDrawing)
{
    const QString laughs = R"(<!DOCTYPE svg [<!ENTITY a "haha"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
        <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
        <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">]>
        <svg><text>&f;</text></svg>)";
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

} // namespace
} // namespace Pevra::Testing
