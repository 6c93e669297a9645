/*
 * Checks the path parser by the text it writes back and by the outline that is drawn. Rewritten
 * gives either the text or the error message, so one string comparison covers good and bad paths
 * alike. The arcs are measured by their bounds, since their text shows the flags but not which way
 * the curve bends.
 */
#include "Pevra.Controls/Utils/PathGeometryParser.h"

#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

QString Rewritten(const QString& path)
{
    try {
        const auto geometry = PathGeometryParser::Parse(path);
        return geometry ? PathGeometryParser::ParseBack(*geometry) : "(none)";
    } catch (const PathFormatException& error) {
        return MessageOf(error);
    }
}

} // namespace

TEST(PathGeometryParserTest, ReadsEveryCommandAndWritesWhatItCanReadBack)
{
    // Relative steps come out absolute: from 10,10 the step l 5 5 gives 15,15. S mirrors the last
    // control point of a C about the current point, so 2,2 about 3,3 gives 4,4; after a Q it
    // starts from the current point itself. A fill rule in mid-path drops the figures before it.
    const std::pair<QString, QString> cases[] = {
        {"F0", "F0 "},
        {"F1 M0 0 L10 0 L10 10 Z", "F1 M 0,0 L 10,0 L 10,10 Z"},
        {"M0 0 L10 0 M20 20 L30 20", "F0 M 0,0 L 10,0 M 20,20 L 30,20 "},
        {"M5 5 L9 9 z m1 1 2 2", "F0 M 5,5 L 9,9 ZM 6,6 L 8,8 "},
        {"M0 0 L1 1 Z F1 M2 2", "F1 M 2,2 "},
        {"M 10 10 l 5 5 h 5 v -5 H1 V2", "F0 M 10,10 L 15,15 L 20,15 L 20,10 L 1,10 L 1,2 "},
        {"M1,2\u00A03,4,\n5-6", "F0 M 1,2 L 3,4 L 5,-6 "},
        {"M 1.5.5 -.5 1E2 - +7", "F0 M 1.5,0.5 L -0.5,100 L 0,7 "},
        {"M 12345678 123456789", "F0 M 12345678,123456792 "},
        {"M 1e-5 -Infinity", "F0 M 1e-05,-Infinity "},
        {"M1 1 c0 0 1 1 2 2 S5 5 6 6", "F0 M 1,1 C1,1,2,2,3,3 C4,4,5,5,6,6 "},
        {"M0 0 Q1 1 3 3 S5 5 6 6", "F0 M 0,0 Q1,1,3,3 C3,3,5,5,6,6 "},
        {"M0 0 Q1 1 2 0 T4 0 6 0", "F0 M 0,0 Q1,1,2,0 Q3,-1,4,0 Q5,1,6,0 "},
        {"M1 1 a5 4 30 1 0 10 0 A2,2,0,0,1,3,3", "F0 M 1,1 A5,4,30,1,0,11,1 A2,2,0,0,1,3,3 "},
    };
    for (const auto& [path, written] : cases) {
        EXPECT_EQ(Rewritten(path), written);
        // The written form must be a fixed point: reading it again may not change it.
        EXPECT_EQ(Rewritten(written), written);
    }
    EXPECT_EQ(Rewritten(" \t"), "(none)");
}

TEST(PathGeometryParserTest, SaysWhereATextGoesWrong)
{
    // Positions count from 0. In "M 1.5.5 2" the numbers are 1.5, .5 and 2, so the 2 at index 8 is
    // left without a partner.
    const std::pair<QString, int> cases[] = {
        {"L 1 2", 0},     {"M0 0 X", 5},  {"M0 0 Z L 5 5", 7}, {"M0 0 Z Z", 7},
        {"M,1 2", 0},     {"M 1,,2", 3},  {"M 1 2,", 5},       {"M 1.5.5 2", 8},
        {"M 1e 2", 3},    {"M . 2", 2},   {"M 0 Inf", 6},      {"M0 0 A5 5 0 2 0 1 1", 12},
        {"M 1e999 0", 6}, {"M0 0 %2", 5},
    };
    for (const auto& [path, position] : cases) {
        EXPECT_EQ(Rewritten(path),
                  "Unexpected character in path '" + path + "' at position " + QString::number(position));
    }
}

TEST(PathGeometryTest, AnArcBulgesAsItsFlagsAndRadiiSay)
{
    // With radius 5 and a chord of 8 the centre lies 3 from the chord, so the small arc rises 5 -
    // 3 = 2 and the large one 5 + 3 = 8. Radii too small for the chord grow until they fit, here
    // from 1 to 4, and a zero radius gives a straight line.
    const std::pair<QString, QRectF> cases[] = {
        {"M0 0 A5 5 0 0 1 8 0", {0, -2, 8, 2}},   {"M0 0 A5 5 0 0 0 8 0", {0, 0, 8, 2}},
        {"M0 0 A5 5 0 1 1 8 0", {-1, -8, 10, 8}}, {"M0 0 A5 5 0 1 0 8 0", {-1, 0, 10, 8}},
        {"M0 0 A1 1 0 0 1 8 0", {0, -4, 8, 4}},   {"M0 0 A6 4 90 0 1 8 0", {0, -6, 8, 6}},
        {"M0 0 A0 5 0 0 1 8 0", {0, 0, 8, 0}},
    };
    for (const auto& [path, expected] : cases) {
        const auto bounds = ToPainterPath(*PathGeometryParser::Parse(path)).boundingRect();
        const auto error = (bounds.topLeft() - expected.topLeft()).manhattanLength() +
                           (bounds.bottomRight() - expected.bottomRight()).manhattanLength();
        EXPECT_LT(error, 0.05) << path.toStdString();
    }
}

} // namespace Pevra::Testing
