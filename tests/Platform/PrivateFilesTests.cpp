/*
 * Starts from folders and files that group and others may read, has the platform code write over
 * and beside them, and then checks that nobody but the owner has a permission left. LeaveOpen
 * builds the lax starting state, and OpenToOthers lists whatever is still open, before the writes
 * as a control and after them as the result. The fixture's umask matters throughout, because it
 * lets new files be readable by all unless their writer narrows them.
 */
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/SettingsContainer.h"
#include "Pevra.Toolkit/Logger.h"
#include "Support/PevraTest.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace Pevra::Testing {
namespace {

// The owner's bits are left out on purpose: modes 0700 and 0600 give zero against this mask, while
// 0644 does not.
constexpr auto Others =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

/// Everything below the folder, itself included, that others may use.
QStringList OpenToOthers(const QString& folder)
{
    QStringList open;
    // The iterator gives only what lies below the folder, so the folder itself is tested first.
    if (QFile::permissions(folder) & Others)
        open << folder;
    // Without Hidden, entries whose names start with a dot would escape the check. Without
    // NoDotAndDotDot, the parent folder would be judged too.
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        if (const auto path = entries.next(); QFile::permissions(path) & Others)
            open << path;
    }
    return open;
}

// The umask belongs to the whole process, so the destructor must put the old one back for the
// tests that follow. With 022 a file asked for as 0666 comes out as 0644.
class PrivateFilesTest : public PevraTest
{
protected:
    // As most desktops have it: what is not made private is readable by all.
    PrivateFilesTest() : _umask(umask(S_IWGRP | S_IWOTH)) {}
    ~PrivateFilesTest() override { umask(_umask); }

    /// A folder and a file as an older version, or another program, may have left them.
    static void LeaveOpen(const QString& folder, const QString& file)
    {
        const auto lax = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                         QFile::ReadOther | QFile::ExeOther;
        // Only the last folder gets its mode set here; parents that mkpath has to make take theirs
        // from the umask. A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(QDir().mkpath(folder) && QFile::setPermissions(folder, lax));
        QFile existing(folder + '/' + file);
        ASSERT_TRUE(existing.open(QFile::WriteOnly) && existing.write("before\n") > 0);
        existing.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

private:
    const mode_t _umask;
};

TEST_F(PrivateFilesTest, FoldersThatExistAlreadyAndEveryFileWeWriteAreTheUsersAlone)
{
    const auto data = Home.filePath("data/pevra");
    const auto config = Home.filePath("config/pevra");
    LeaveOpen(data, "errors.log");
    LeaveOpen(config + "/PevraLabs", "Session");
    // If nothing were open at the start, the empty lists at the end would prove nothing.
    ASSERT_FALSE(OpenToOthers(data).isEmpty());

    // One log exists already with lax permissions and the other is new, so both ways of opening an
    // error file are covered. The two settings below pair up likewise: Session exists, Environment
    // does not.
    LogOutput::AddErrorFile(AppFolders::Data() + "/errors.log");
    LogOutput::AddErrorFile(AppFolders::Data() + "/tasks-errors.log");
    Logger("Test").Error("written to the error files");
    CrashReporter::Configure("test", [](const std::exception&, const QString&) { return QString(); });
    CrashReporter::TrackEvent("written to the reports");
    Files::Replace(AppFolders::Data() + "/tile.xml", "<tile/>");
    SettingsContainer("PevraLabs").Write("Session", "{}");
    SettingsContainer("PevraLabs").Write("Environment", R"("Production")");
    AppFolders::Config();

    // A file that was never written cannot be open to others, so its presence is checked before
    // its permissions count.
    for (const auto* name : {"errors.log", "tasks-errors.log", "reports.log", "tile.xml"})
        EXPECT_TRUE(QFile::exists(data + '/' + name)) << name;
    // Comparing with an empty list, not asking isEmpty, makes a failure print the paths at fault.
    EXPECT_EQ(OpenToOthers(data), QStringList());
    EXPECT_EQ(OpenToOthers(config), QStringList());
}

} // namespace
} // namespace Pevra::Testing
