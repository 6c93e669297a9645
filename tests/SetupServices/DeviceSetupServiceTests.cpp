/*
 * Takes a set-up attempt through its phases against the sandboxed cloud and device. `BeginSetup`
 * opens a record in the cloud and keeps it in `Attempt->Descriptor`, `ApplySettings` hands the
 * settings to the device, `CompleteSetup` reports the outcome, and `IsValid` asks whether the
 * record was accepted. The later phases need that record, so `BeginSetup` must have succeeded
 * first. `Attempt` is shared by all of them and also receives results such as the status and the
 * device's id.
 */
#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/CloudTest.h"
#include "sandbox/Devices/Devices.h"
#include "sandbox/Setup/NewDevice.h"

namespace Pevra::Testing {

class DeviceSetupServiceTest : public CloudTest
{
protected:
    DeviceSetupServiceTest() { SignIn(); }

    /// The form of the latest request, after the session's fields.
    QString FormSent() const
    {
        // A form without the session's fields is returned with a remark in front, so the
        // comparison fails and shows the whole form.
        const auto form = QString::fromUtf8(Cloud.Api.LastRequest().Body);
        const QString session = "auth_token=" + Token + "&api_version=9";
        return form.startsWith(session) ? form.sliced(session.size()) : "without the session: " + form;
    }

    /// Takes the attempt through all three phases.
    bool Provision()
    {
        Cloud.Run({"join-wifi", "doorbell"});
        // Read while the device's network is joined. Completion later sends the MAC address from
        // it as the device's id.
        Attempt->NetworkConfiguration = Await(Get<IDeviceNetworkService>()->NetworkConfiguration());
        // These two phases succeed even with a wrong key or password; only the last answer tells
        // the cases apart.
        EXPECT_TRUE(Await(Service->ApplySettings(Attempt)));
        EXPECT_TRUE(Await(Service->CompleteSetup(Attempt)));
        return Await(Service->IsValid(Attempt));
    }

    Sandbox::NewDevice& NewDevice = Cloud.Get<Sandbox::NewDevice>();
    std::shared_ptr<IDeviceSetupService> Service = Get<IDeviceSetupService>();
    // The network's values are, in order, its index, name, strength, type, security and channel.
    // The gateway is set, but the address is not marked as static; a test that needs that sets it.
    std::shared_ptr<SetupAttempt> Attempt = std::make_shared<SetupAttempt>(SetupAttempt{
        .ChimeType = ChimeType::NotSetEuPowerKit,
        .Attempts = 1,
        .Name = "Porch",
        .Address = "Elm",
        .Longitude = -1.5,
        .Latitude = 52.25,
        .WirelessNetwork = WirelessNetwork{4, "Old Router", 69, "infra", "wep", 3},
        .WifiPassword = Sandbox::NewDevice::WifiPassword,
        .WepIndex = 1,
        .WepMode = "open",
        .Gateway = "10.0.0.1",
    });
};

TEST_F(DeviceSetupServiceTest, OpensTheRecordAndKeepsItInTheAttempt)
{
    const auto record = Await(Service->BeginSetup(Attempt));

    EXPECT_EQ(FormSent(),
              "&setup[metadata][first_time]=1&setup[porchlet_description]=Porch&setup[porchlet_latitude]=52.25"
              "&setup[porchlet_longitude]=-1.5&setup[porchlet_address]=Elm&setup[metadata][hwb_chime_type]=-2");
    ASSERT_TRUE(record && Attempt->Descriptor);
    EXPECT_EQ(Attempt->Descriptor->Id, record->Id);
    EXPECT_EQ(record->UserId, Demo.Id);
    EXPECT_EQ(record->PorchletDescription, "Porch");
    // A field missing from the answer stays unset and does not turn into false.
    EXPECT_EQ(record->PorchletOutdated, std::nullopt);
    EXPECT_TRUE(record->Created.isValid());
    EXPECT_FALSE(Log.Contains(record->PorchletSecretKey));

    // Only the first attempt is reported as a first time, so the flag goes from "1" to "0".
    Attempt->Attempts = 2;
    EXPECT_EQ(Await(Service->BeginSetup(Attempt))->MetadataFirstTime, "0");
}

TEST_F(DeviceSetupServiceTest, OnlyAMalformedAnswerAndAMissingPlaceFail)
{
    // An error status gives an empty result, whereas a successful answer without the expected
    // fields is a failure the caller has to handle.
    Cloud.Api.Once("*", Answer::Error(500));
    EXPECT_FALSE(Await(Service->BeginSetup(Attempt)));
    Cloud.Api.Once("*", Answer::Ok({{"id", 1}}));
    EXPECT_NE(FailureOf(Service->BeginSetup(Attempt)), "(no failure)");

    // Cleared so that the count below covers only the calls without a latitude or a record.
    Cloud.Api.ClearJournal();
    Attempt->Latitude.reset();
    EXPECT_EQ(FailureOf(Service->BeginSetup(Attempt)), "The set-up attempt has no latitude.");
    // No record was ever opened, so these phases answer false without contacting the cloud or the
    // device, and the retry merely leaves a log entry.
    EXPECT_FALSE(Await(Service->ApplySettings(Attempt)));
    EXPECT_FALSE(Await(Service->CompleteSetup(Attempt)));
    EXPECT_FALSE(Await(Service->IsValid(Attempt)));
    Await(Service->Retry(Attempt));
    EXPECT_EQ(Cloud.Api.Count() + Cloud.Device.Count(), 0);
    EXPECT_TRUE(Log.Contains("Unable to log setup attempt as retry"));
}

TEST_F(DeviceSetupServiceTest, TheRecordBecomesValidOnlyWithTheRightKeyAndPassword)
{
    const auto record = Await(Service->BeginSetup(Attempt));
    const auto macAddress = NewDevice.MacAddress();

    Attempt->Descriptor->PorchletSecretKey = "another";
    EXPECT_FALSE(Provision());
    // The right key is back before the index is changed, so the second refusal is due to the index
    // alone.
    Attempt->Descriptor = record;
    Attempt->WepIndex = 2;
    EXPECT_FALSE(Provision());
    EXPECT_EQ(Attempt->Status, "completed");
    // The device gets the key index in front of the password, here 2 where the network wants 1.
    // The phases have run, which makes the status "completed" but not yet valid.
    EXPECT_EQ(NewDevice.Accepted()["client/wireless/password"], "2:sunflower");
    EXPECT_EQ(NewDevice.Accepted()["client/ip/gateway"], "10.0.0.1");

    Await(Service->Retry(Attempt));
    EXPECT_EQ(Cloud.Api.Count(Format("PUT setups/{0}/retry", record->Id)), 1);
    Attempt->WepIndex = 1;
    NewDevice.IsOutdated = true;
    ASSERT_TRUE(Provision());
    EXPECT_TRUE(Attempt->IsUpdatingFirmware);
    EXPECT_EQ(Cloud.Get<Sandbox::Devices>().Get(Attempt->DeviceId).DeviceId, macAddress);

    // The status is compared without regard to case. The answer names no device, so the id falls
    // back to 0, while the firmware flag keeps its earlier value.
    Cloud.Api.Once("*", Answer::Ok({{"status", "VaLiD"}}));
    EXPECT_TRUE(Await(Service->IsValid(Attempt)));
    EXPECT_EQ(Attempt->DeviceId, 0);
    EXPECT_TRUE(Attempt->IsUpdatingFirmware);
}

TEST_F(DeviceSetupServiceTest, CompletionReportsTheNetworkWithoutItsPassword)
{
    Await(Service->BeginSetup(Attempt));
    Attempt->NetworkConfiguration = NetworkConfiguration{.MacAddress = "0a0b", .LastError = "none"};
    Attempt->WirelessNetwork->Ssid = "Attic";
    // Index 0 stands for no choice and is sent as an empty field.
    Attempt->WepIndex = 0;
    Attempt->IsStaticIp = true;

    EXPECT_TRUE(Await(Service->CompleteSetup(Attempt)));

    // The whole form is compared, so a password added to it would fail here. With a static
    // address, the parts that are not set are still sent, but empty.
    EXPECT_EQ(FormSent(), "&porchlet_device_id=0a0b&metadata[network_config_ssid]=Attic&metadata[last_error]=none"
                          "&metadata[network_config_rssi]=69&metadata[network_config_security]=wep"
                          "&metadata[network_config_network_type]=infra&metadata[network_config_channel]=3"
                          "&metadata[network_config_wep_mode]=open&metadata[network_config_wep_index]="
                          "&metadata[ip_config_type]=static&metadata[ip_config_addr]=&metadata[ip_config_subnetmask]="
                          "&metadata[ip_config_gateway]=10.0.0.1&metadata[ip_config_dns_addr]=");
}

} // namespace Pevra::Testing
