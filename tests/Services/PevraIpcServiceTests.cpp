/*
 * Raises named signals and checks which listeners hear them, with Settle letting deliveries happen
 * before each check. Every raise and registration uses its own temporary service object, so
 * delivery cannot depend on sharing an instance.
 */
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Services/PevraIpcService.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using PevraIpcServiceTest = PevraTest;
using testing::ElementsAre;

void Raise(const QString& name)
{
    PevraIpcService().RaiseSignal(name);
}

TEST_F(PevraIpcServiceTest, ARaiseReachesThoseWhoListenForItsNameOnce)
{
    QStringList heard;
    // Nobody listens yet, and a later listener must not receive this raise.
    Raise("Door");
    for (const auto* name : {"Door", "Doorbell"})
        PevraIpcService().OnSignal(name, [&](const QString& signal) { heard << signal; });
    Settle();
    EXPECT_THAT(heard, ElementsAre());

    // Two raises before the listener gets its turn are heard as one.
    Raise("Door");
    Raise("Door");
    Settle();
    EXPECT_THAT(heard, ElementsAre("Door"));

    Raise("Door");
    Settle();
    EXPECT_THAT(heard, ElementsAre("Door", "Door"));
    EXPECT_FALSE(QFile::permissions(AppFolders::Runtime()) & (QFile::ExeGroup | QFile::ExeOther));
}

TEST_F(PevraIpcServiceTest, AFailingHandlerIsReportedAndEndsOnlyItsOwnListener)
{
    int calls = 0;
    PevraIpcService().OnSignal("Door", [](const QString&) { throw Exception("broken"); });
    PevraIpcService().OnSignal("Door", [&](const QString&) { ++calls; });
    for (int round = 0; round < 2; ++round) {
        Raise("Door");
        Settle();
    }
    EXPECT_EQ(calls, 2);
    // One report for two raises shows that the failing listener ended after the first.
    EXPECT_THAT(TakeUnhandledFailures(), ElementsAre("broken"));
}

} // namespace
} // namespace Pevra::Testing
