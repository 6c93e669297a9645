/*
 * The tests run the chime service against a simulated cloud and look at both sides of a call: the
 * exact request that went out and the state that a later listing reads back. SentBy turns a
 * request into one line of text, while Summaries turns a listing into tuples to compare with
 * Linked and Linkable. The cloud keeps what a call changed, so the steps within a test build on
 * each other. Where answers are scripted through Cloud.Api to be odd or to fail, the lists shrink
 * or come back empty, while a failed write is logged and also throws.
 */
#include "DeviceServicesTest.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra::Testing {

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using ChimeServiceTest = DeviceServicesTest;

/// The id of each entry, whether it is linked, and its two alerts.
auto Summaries(Task<std::vector<LinkedPevraDevice>> list)
{
    return Map(Await(std::move(list)), [](const LinkedPevraDevice& entry) {
        return std::tuple(entry.Id, entry.IsLinked, entry.CallAlerts, entry.MotionAlerts);
    });
}

auto Linked(qint64 id, bool callAlerts, bool motionAlerts)
{
    return std::tuple(id, true, callAlerts, motionAlerts);
}

// An entry that is only offered is expected with both alerts off, so a comparison also fails if an
// alert is set without a link.
auto Linkable(qint64 id)
{
    return std::tuple(id, false, false, false);
}

TEST_F(ChimeServiceTest, AChimeIsSoundedChangedAndRemoved)
{
    // The leading space parts the target from the body in the text that SentBy gives. This service
    // puts api_version before auth_token, the reverse of the device and event services, and the
    // exact comparison depends on that order.
    const QString session = " api_version=9&auth_token=hush";

    EXPECT_EQ(SentBy(Chimes->PlaySound(104)), "POST chimes/104/play_sound" + session);
    EXPECT_EQ(SentBy(Chimes->Update(104, "Hall", 5)),
              "PUT chimes/104" + session + "&chime[description]=Hall&chime[settings][volume]=5");
    // The longitude is passed before the latitude but sent after it: -11.5 must arrive as the
    // longitude and 48.137 as the latitude. The space in the address becomes a plus.
    EXPECT_EQ(SentBy(Chimes->Address(104, "Elm St", -11.5, 48.137)),
              "PUT chimes/104" + session + "&chime[latitude]=48.137&chime[longitude]=-11.5&chime[address]=Elm+St");
    const auto chime = Listed(DemoDevice::Hallway);
    EXPECT_THAT(std::tie(chime->Description, chime->Settings.Volume, chime->Latitude), FieldsAre("Hall", 5, 48.137));

    // Removing the chime must also undo its link to the front door, which the demo data starts
    // with; otherwise the last listing would still show it.
    EXPECT_EQ(SentBy(Chimes->Remove(104)), "DELETE chimes/104" + session);
    EXPECT_FALSE(Listed(DemoDevice::Hallway));
    EXPECT_THAT(Summaries(Chimes->LinkedChimes(DemoDevice::FrontDoor)), ElementsAre());
}

TEST_F(ChimeServiceTest, ALinkIsSeenFromBothSidesAheadOfWhatCouldBeLinked)
{
    // Creating and changing a link share this target and session, so the two requests differ only
    // in the verb and the alert values.
    const QString link = " chimes/104/porchlets/103/chime_porchlet_link api_version=9&auth_token=hush";
    EXPECT_THAT(Summaries(Chimes->LinkedChimes(DemoDevice::Backyard)), ElementsAre(Linkable(DemoDevice::Hallway)));

    // The kind given as the last argument does not appear in the request.
    EXPECT_EQ(SentBy(Chimes->Link(104, 103, true, false, "mounto_cam")),
              "POST" + link + "&chime_porchlet_link[call_alerts]=true&chime_porchlet_link[motion_alerts]=false");
    EXPECT_THAT(Summaries(Chimes->LinkedChimes(DemoDevice::Backyard)),
                ElementsAre(Linked(DemoDevice::Hallway, true, false)));

    EXPECT_EQ(SentBy(Chimes->UpdateLink(104, 103, false, true, "mounto_cam")),
              "PUT" + link + "&chime_porchlet_link[call_alerts]=false&chime_porchlet_link[motion_alerts]=true");
    // Linked entries come first, and the devices that could still be linked follow with their
    // alerts off.
    EXPECT_THAT(Summaries(Chimes->LinkedPorchlets(DemoDevice::Hallway)),
                ElementsAre(Linked(DemoDevice::FrontDoor, true, false), Linked(DemoDevice::Backyard, false, true),
                            Linkable(DemoDevice::SideGate), Linkable(DemoDevice::NeighboursPorch)));

    EXPECT_EQ(Cloud.Api.LastRequest("GET porchlets/{id}/linked_chimes").Target,
              "/clients_api/porchlets/103/linked_chimes?api_version=9&auth_token=hush");
    // Without a pattern LastRequest gives the newest request of all, so this also shows that
    // nothing is requested after the links.
    EXPECT_EQ(Cloud.Api.LastRequest().Target, "/clients_api/chimes/104/linked_porchlets?api_version=9&auth_token=hush");
}

TEST_F(ChimeServiceTest, EntriesNameTheirOwnersAndOnlyOwnChimesAreOffered)
{
    // Of these three chimes only one may be offered: 2 is not owned, and 3 comes twice, where the
    // first entry wins, as the expected CHIME_MAX shows.
    Cloud.Api.Once("GET pevra_devices", Answer::Text(R"({"porchlets": [], "authorized_porchlets": [], "mounto_cams": [],
        "chimes": [{"id": 2, "kind": "chime", "owned": false},
                   {"id": 3, "kind": "CHIME_MAX", "owned": true, "device_id": "c3", "description": "Attic",
                    "owner": {"id": 8, "email": "me@b.example", "first_name": "Mia", "last_name": "Ek"}},
                   {"id": 3, "kind": "chime", "owned": true}]})"));
    // The second link is sparse on purpose: its id is text and still read as 4, and an owner that
    // is not an object leaves the owner fields at 0 or empty.
    Cloud.Api.Once("GET porchlets/7/linked_chimes", Answer::Text(R"({"linked_chimes": [
        {"id": 1, "kind": "chime", "device_id": "c1", "description": "Hall",
         "owner": {"id": 9, "email": "a@b.example", "first_name": "Ann", "last_name": "Bell"}},
        {"id": "4", "owner": "nobody", "call_alerts": null}]})"));

    const auto entries = Map(Await(Chimes->LinkedChimes(7)), [](const LinkedPevraDevice& entry) {
        return std::tuple(entry.Id, entry.Kind, entry.DeviceId, entry.Description, entry.OwnerId, entry.OwnerEmail,
                          entry.OwnerFirstName, entry.OwnerLastName);
    });

    EXPECT_THAT(entries, ElementsAre(FieldsAre(1, "chime", "c1", "Hall", 9, "a@b.example", "Ann", "Bell"),
                                     FieldsAre(4, "", "", "", 0, "", "", ""),
                                     FieldsAre(3, "CHIME_MAX", "c3", "Attic", 8, "me@b.example", "Mia", "Ek")));
}

TEST_F(ChimeServiceTest, TheListsNeverFail)
{
    // The pattern covers the links of chimes and of porchlets alike, and each call replaces the
    // answer set before.
    const auto linksAre = [this](const Answer& answer) { Cloud.Api.Always("GET {kind}/{id}/linked_{others}", answer); };

    // An answer without the expected array counts as no links for a chime list, which still offers
    // the hallway chime, but as a failure for a porchlet list.
    linksAre(Answer::Text("{}"));
    EXPECT_THAT(Summaries(Chimes->LinkedChimes(DemoDevice::FrontDoor)), ElementsAre(Linkable(DemoDevice::Hallway)));
    EXPECT_THAT(Summaries(Chimes->LinkedPorchlets(DemoDevice::Hallway)), ElementsAre());

    for (const auto& answer :
         {Answer::Error(500), Answer::Text(R"({"linked_chimes": [1], "linked_porchlets": [1]})")}) {
        linksAre(answer);
        EXPECT_THAT(Summaries(Chimes->LinkedChimes(DemoDevice::FrontDoor)), ElementsAre());
        EXPECT_THAT(Summaries(Chimes->LinkedPorchlets(DemoDevice::Hallway)), ElementsAre());
    }
    EXPECT_EQ(Log.Count("error ChimeService: Exception getting linked chimes"), 2);
    // The chime list failed on the error and on the malformed entries, which makes 2; the porchlet
    // list failed on the empty object as well, which makes 3.
    EXPECT_EQ(Log.Count("error ChimeService: Exception returning linked porchlets"), 3);

    // Restore brings back the demo cloud's own links. With only the device list failing, the links
    // are kept and just the offered entries are missing.
    Cloud.Api.Restore();
    Cloud.Api.Always("GET pevra_devices", Answer::Error(500));
    EXPECT_THAT(Summaries(Chimes->LinkedPorchlets(DemoDevice::Hallway)),
                ElementsAre(Linked(DemoDevice::FrontDoor, true, false)));
}

TEST_F(ChimeServiceTest, AFailedWriteIsLoggedAndFails)
{
    Cloud.Api.Always("*", Answer::Error(503, "Busy"));
    const auto expectFailure = [this](Task<> write, const QString& message) {
        // The count is compared with the one before the call, since Link and UpdateLink log the
        // same message and a fixed count of 1 would not hold for the second.
        const int before = Log.Count("error ChimeService: " + message);
        EXPECT_EQ(FailureOf<PevraApiException>(std::move(write)), "Busy");
        EXPECT_EQ(Log.Count("error ChimeService: " + message), before + 1) << qPrintable(message);
    };

    expectFailure(Chimes->PlaySound(1), "Exception playing Chime test sound");
    expectFailure(Chimes->Update(1, "Hall", 5), "Exception updating chime settings");
    expectFailure(Chimes->Address(1, "Elm St", 0, 0), "Exception updating chime address");
    expectFailure(Chimes->Remove(1), "Exception removing chime");
    expectFailure(Chimes->Link(1, 2, true, true, ""), "Exception linking chime");
    expectFailure(Chimes->UpdateLink(1, 2, true, true, ""), "Exception linking chime");
}

} // namespace

} // namespace Pevra::Testing
