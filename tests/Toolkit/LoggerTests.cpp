/*
 * Checks one error line as a whole: arguments placed by number rather than order, the largest
 * 64-bit value unrounded, and the token masked in the failure's text.
 */
#include "Pevra.Toolkit/Logger.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using LoggerTest = PevraTest;

TEST_F(LoggerTest, ALineHoldsItsArgumentsAndTheMaskedFailure)
{
    Logger("Door").Error(Exception("GET ?auth_token=abc"), "Event {1} at {0}", 1.5, UINT64_MAX);
    EXPECT_EQ(Log.Lines(), QStringList{"error Door: Event 18446744073709551615 at 1.5: GET ?auth_token=***"});
}

} // namespace
} // namespace Pevra::Testing
