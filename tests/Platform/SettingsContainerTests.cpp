/*
 * Checks how settings are kept on disk: one file for each key, closed to other readers, and
 * replaced as a whole. The first test looks at the container's folder directly, and the second has
 * a child process killed in the middle of a write and reads the key back in the parent.
 */
#include "Pevra.Platform/SettingsContainer.h"
#include "Support/PevraTest.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pevra::Testing {
namespace {

using SettingsContainerTest = PevraTest;

TEST_F(SettingsContainerTest, EachKeyIsAPrivateFileInsideTheContainer)
{
    const SettingsContainer container("Box");
    container.Write("Name", "é");
    // A key that looks like a path must not climb out. Had it been written to config/pevra/Out,
    // the folder below would hold one file, not two.
    container.Write("../Out", "x");

    const QDir folder(Home.filePath("config/pevra/Box"));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2);
    EXPECT_EQ(SettingsContainer("Box").Read("Name"), "é");
    const auto others = QFile::ReadGroup | QFile::ReadOther;
    EXPECT_FALSE(QFile::permissions(folder.path()) & others);
    EXPECT_FALSE(QFile::permissions(folder.filePath("Name")) & others);
}

TEST_F(SettingsContainerTest, AProcessKilledWhileItWritesLeavesTheOldValue)
{
    const SettingsContainer container("Box");
    container.Write("Key", "old");
    // At one byte or more for each character this is at least 100,000 bytes, twice the limit set
    // below, so the write cannot finish.
    const QString longValue(100'000, 'x');

    // Limits and signal handlers belong to a process, so the child can spoil its own and leave the
    // test's alone.
    const auto child = fork();
    if (child == 0) {
        // The system kills the process when its file reaches this size.
        const rlimit halfWay{50'000, 50'000};
        // The default action of SIGXFSZ also dumps core; a limit of zero keeps that file from
        // being written.
        const rlimit noDump{0, 0};
        setrlimit(RLIMIT_FSIZE, &halfWay);
        setrlimit(RLIMIT_CORE, &noDump);
        // Were the signal ignored, the write would merely fail with an error and the process would
        // live on.
        std::signal(SIGXFSZ, SIG_DFL);
        container.Write("Key", longValue);
        // Reached only if the write was not cut short. It skips the exit handlers inherited from
        // the test process, and the normal exit then fails the assertion on the signal.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);

    // The old value means something only if the child really died at the size limit.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    EXPECT_EQ(container.Read("Key"), "old");
}

} // namespace
} // namespace Pevra::Testing
