/*
 * Checks the edit distance in both directions, since swapping the arguments must not change it.
 */
#include "Pevra.Services/PevraStringFunctions.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

TEST(PevraStringFunctionsTest, TheDistanceCountsEditsAndEditsNothingTwice)
{
    // A swapped pair is not edited again: "ca" to "abc" costs 3, where unrestricted
    // Damerau-Levenshtein would give 2.
    const std::tuple<QString, QString, int> cases[] = {
        {"", "", 0}, {"", "abc", 3}, {"ab", "ba", 1}, {"ca", "abc", 3}, {"Front", "front", 1}, {"kitchen", "kitchn", 1},
    };
    for (const auto& [one, other, distance] : cases) {
        EXPECT_EQ(PevraStringFunctions().DamerauLevenshteinDistance(one, other), distance) << one.toStdString();
        EXPECT_EQ(PevraStringFunctions().DamerauLevenshteinDistance(other, one), distance) << one.toStdString();
    }
}

} // namespace
} // namespace Pevra::Testing
