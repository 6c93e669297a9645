/*
 * Compares what three list item models show with tables of expected values: the text and icons of
 * an event, the picture of a device, and the initials of a device's name. Each test builds a model
 * directly from a plain value for every row of its table and reads the model's properties, so the
 * test bodies open no page and send no request.
 */
#include "Pevra.App/Models/HistoryEntryModel.h"
#include "Pevra.App/Models/LinkDeviceModel.h"
#include "Pevra.App/Models/LinkedPorchletModel.h"
#include "Pevra.Platform/PackagedAddress.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using ListItemTest = PevraTest;

TEST_F(ListItemTest, AnEventIsDescribedByItsKindAndItsRecording)
{
    // The last row has a kind that the model does not know, and it falls back to the text and icon
    // of an unanswered motion. An empty status gives no action icon.
    const struct
    {
        QString Kind;
        bool Answered;
        QString Status, Description, Icon, ActionIcon;
    } cases[] = {
        {"ding", true, "ready", "Answered call", "event_accepted_call", "event_status_ready"},
        {"ding", false, "processing", "Missed call", "event_missed_call", "event_status_processing"},
        {"motion", true, "lost", "Answered motion", "event_motion", "event_status_error"},
        {"on_demand", true, "", "Live view", "event_live_view", ""},
        {"earthquake", false, "", "Motion", "event_motion", ""},
    };
    for (const auto& expected : cases) {
        const auto entry = HistoryEntryModel::FromHistoryEntry(
            {.Answered = expected.Answered, .Kind = expected.Kind, .RecordingStatus = expected.Status});
        EXPECT_EQ(entry->Description.Get(), expected.Description);
        // The base name leaves out folder and extension, and an empty path gives an empty name,
        // which the rows without a status rely on.
        EXPECT_EQ(QFileInfo(entry->Icon).baseName(), expected.Icon);
        EXPECT_EQ(QFileInfo(entry->ActionIcon).baseName(), expected.ActionIcon);
        EXPECT_EQ(entry->IsReady.Get(), expected.Status == "ready");
    }
}

TEST_F(ListItemTest, EveryKindOfDeviceHasAPictureInAnyLetterCase)
{
    const std::pair<QString, QString> cases[] = {
        {"CHIME_MAX", "icon_chime"},
        {"porchlet", "icon_porchlet"},
        {"mounto_cam_v3", "icon_mountocam"},
        {"hwb_v2", "icon_doorbell_wired"},
        {"", "icon_doorbell"},
        // Only the kinds named have a picture of their own, not every kind that begins like them.
        {"hwb_v3", "icon_doorbell"},
        {"chime_pro", "icon_doorbell"},
    };
    for (const auto& [kind, picture] : cases) {
        const auto row = LinkedPorchletModel::FromLinkedPorchlet({{.Kind = kind}});
        EXPECT_EQ(QFileInfo(row->Icon).baseName(), picture);
        // The name alone would also match for a picture that was not packaged.
        EXPECT_TRUE(QFile::exists(PackagedAddress::FilePath(row->Icon))) << picture.toStdString();
        EXPECT_EQ(row->IsMountoCam.Get(), kind == "mounto_cam_v3");
    }
}

TEST_F(ListItemTest, ADeviceIsAbbreviatedToWholeInitials)
{
    // Four words still give three letters, and the comma and the double space add none. The bell
    // takes two UTF-16 units, so cutting after the first would leave half a character.
    const std::pair<QString, QString> cases[] = {
        {"front door,  north side", "FDN"}, {"porch", "P"}, {"", ""}, {"🔔 gate", "🔔G"}};
    for (const auto& [name, initials] : cases) {
        const auto device = std::make_shared<PevraDevice>();
        device->Description = name;
        EXPECT_EQ(LinkDeviceModel(device).Abbreviation.Get(), initials);
    }
}

} // namespace
} // namespace Pevra::Testing
