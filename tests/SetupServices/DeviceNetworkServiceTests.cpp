/*
 * Checks how the device's XML documents are read and written. `DeviceAnswers` sets what the device
 * replies, a call through `Service` follows, and the test then looks at the result, the request in
 * the device's journal and the log. Reading is lenient about details but yields an empty list or
 * no configuration for a document it cannot use, and the failure goes to the log, not to the
 * caller. The log is checked as closely as the results, because requests and replies carry
 * passwords and keys.
 */
#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Services/Setup/DeviceDocuments.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/CloudTest.h"
#include "Support/TimeGrowth.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>

namespace Pevra::Testing {

using testing::ElementsAre;

class DeviceNetworkServiceTest : public CloudTest
{
protected:
    // Answers all requests alike until it is called again. The text goes out as UTF-8, whatever
    // encoding its XML declaration names.
    void DeviceAnswers(const QString& body, int status = 200)
    {
        Cloud.Device.Always("*", Answer::Text(body.toUtf8(), status, "text/xml"));
    }

    std::shared_ptr<IDeviceNetworkService> Service = Get<IDeviceNetworkService>();
};

TEST_F(DeviceNetworkServiceTest, ListsTheFirstAccessPointOfEachNameByStrength)
{
    // The status is 500, yet the body is read. In the second entry, blanks and a plus sign around
    // the number are accepted, the first index counts and the nested strength is ignored.
    DeviceAnswers(
        "<?xml version='1.0' encoding='utf-16'?><ap_list>"
        "<ap><index>1</index><ssid>Home</ssid><rssi>60</rssi></ap>"
        "<ap><rssi> +40 </rssi><ssid>home</ssid><index>2</index><index>9</index><extra><rssi>x</rssi></extra></ap>"
        "<ap><index>3</index><ssid>Home</ssid><rssi>10</rssi></ap>"
        "<ap><index>4</index><ssid/><rssi>75</rssi></ap>"
        "<ap><index>5</index><rssi>60</rssi></ap>"
        "<ap><index>6</index><ssid>\x01 🏡 &amp;\uFFFF</ssid><rssi>-5</rssi><nw_type>infra</nw_type>"
        "<security>wep</security><channel>11</channel></ap></ap_list>",
        500);

    const auto networks = Await(Service->Networks());

    // Strengths are -5, 40, 60, 60 and 75, lowest first, and the tie of 1 and 5 keeps the
    // document's order. Entry 3 is dropped although it is stronger, because "Home" was already
    // listed; "home" is another name, and so are an empty and an absent one.
    ASSERT_THAT(Map(networks, &WirelessNetwork::Index), ElementsAre(6, 2, 1, 5, 4));
    // Characters that XML does not allow are removed, while the leading blank stays part of the
    // name.
    EXPECT_EQ(networks[0].Ssid, " 🏡 &");
    EXPECT_EQ(networks[0].NwType, "infra");
    EXPECT_EQ(networks[0].Security, "wep");
    EXPECT_EQ(networks[0].Channel, 11);
    EXPECT_EQ(Cloud.Device.LastRequest().Target, "/gainspan/system/prov/ap_list");
}

TEST_F(DeviceNetworkServiceTest, AListOfTensOfThousandsOfAccessPointsIsSortedInSeconds)
{
    // Each was inserted in its place, which took time with the square of their number: 118 s for 40,000.
    QString list = "<ap_list>";
    // Strengths fall as the index rises, so sorting has to reverse the whole list. The last entry,
    // 19,999, has strength 20,000 - 19,999 = 1 and must come first.
    for (int index = 0; index < 20'000; ++index)
        list += Format("<ap><index>{0}</index><ssid>n{0}</ssid><rssi>{1}</rssi></ap>", index, 20'000 - index);
    DeviceAnswers(list + "</ap_list>");
    QElapsedTimer timer;
    timer.start();

    const auto networks = Await(Service->Networks());

    EXPECT_LT(timer.elapsed(), 10'000);
    ASSERT_EQ(networks.size(), 20'000);
    EXPECT_EQ(networks.front().Index, 19'999);
}

TEST_F(DeviceNetworkServiceTest, ADocumentIsReadInTimeProportionalToItsSizeWhateverItsShape)
{
    const auto numbered = NumberedPieces<QString>;
    const auto repeated = RepeatedPieces<QString>;
    // An opening tag with 64 attributes, left unclosed here; the shape below that uses it adds the
    // closing bracket and the content.
    const auto crowded = NumberedPieces<QString>("<ap", " a%1='x'", "")(64);
    // Each shape strains another part of the reader: attributes, namespaces, nesting, length of
    // text or number of elements. "Deep" repeats a nest of only 30 levels, so it grows in size but
    // not in depth.
    const std::vector<InputShape<QString>> shapes{
        {"many attributes", numbered("<ap_list", " a%1='x'", "/>"), 2'000},
        {"many attributes of a namespace", numbered("<ap_list xmlns:p='u'", " p:a%1='x'", "/>"), 2'000},
        {"namespaces nested", numbered("<ap_list xmlns:p='u'>", "<x xmlns:p%1='u%1' p:a='x'>", "</ap_list>"), 300},
        {"crowded elements", repeated("<ap_list>", crowded + "><ssid>n</ssid></ap>", "</ap_list>"), 100},
        {"deep", repeated("<ap_list>", QString("<x>").repeated(30) + QString("</x>").repeated(30), "</ap_list>"), 100},
        {"wide", repeated("<ap_list>", "<ap><index>1</index><ssid>n</ssid></ap>", "</ap_list>"), 1'000},
        {"a long text", repeated("<ap_list><ap><ssid>", "n", "</ssid></ap></ap_list>"), 20'000},
        {"huge", repeated("<ap_list>", "<ap><index>1</index><ssid>n</ssid></ap>", "</ap_list>"), 60'000},
    };
    // Only the time is judged, so the result is dropped and a refusal counts like a success.
    ExpectTimeProportionalToSize<QString>(shapes, [](const QString& xml) {
        try {
            DeviceDocuments::Read<WirelessNetworks>(xml);
        } catch (const Exception&) {
            // Refused.
        }
    });
}

TEST_F(DeviceNetworkServiceTest, AnUnusableAnswerGivesNothingAndReadsNoLocalFile)
{
    // Holds a text that can be recognised, so an external entity that was resolved would give
    // itself away in the log.
    const QString file = Cloud.WriteFile("private.txt", "top secret");
    // "%1" is the root that the operation expects.
    const QStringList answers{
        "",
        "\x7F rubbish <<<",
        "<%1><mac_addr>1</mac_addr><ap><ssid>cut off",
        "<html><ap/></html>",
        "<%1 xmlns='urn:other'><ap/></%1>",
        "<%1 xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:nil='true'><ap/></%1>",
        "<%1><ap><channel/></ap><client><wireless><channel>six</channel></wireless></client></%1>",
        "<%1><ap><index>4294967296</index></ap><client><wireless><channel>4294967296</channel></wireless></client></%1>",
        "<!DOCTYPE %1 [<!ENTITY x SYSTEM 'file://" + file +
            "'>]><%1><mac_addr>&x;</mac_addr><ap><ssid>&x;</ssid></ap></%1>",
        "<!DOCTYPE %1 [<!ENTITY x 'grows'>]><%1><mac_addr>&x;</mac_addr><ap><ssid>&x;</ssid></ap></%1>",
        "<%1>" + QString("<deep>").repeated(50'000),
    };
    // Each answer is tried under both root names, as the two operations expect different ones.
    // 4294967296 is 2^32, one more than 32 bits can hold.
    for (const QString& answer : answers) {
        SCOPED_TRACE(answer.left(80).toStdString());
        DeviceAnswers(QString(answer).replace("%1", "ap_list"));
        EXPECT_TRUE(Await(Service->Networks()).empty());
        DeviceAnswers(QString(answer).replace("%1", "network"));
        EXPECT_FALSE(Await(Service->NetworkConfiguration()));
    }
    DeviceAnswers("<ap_list/>");
    EXPECT_TRUE(Await(Service->Networks()).empty());

    // One entry for each answer, plus one for `<ap_list/>`: a well-formed list without access
    // points is logged as a failure too. The configuration's failures do not use this message.
    EXPECT_EQ(Log.Count("Exception returning wireless networks from device"), answers.size() + 1);
    EXPECT_FALSE(Log.Contains("top secret"));
}

TEST_F(DeviceNetworkServiceTest, ASilentDeviceEndsEveryOperation)
{
    // The limit is shared by the whole process, so it is put back when the test ends, even if it
    // ends early.
    const QScopedValueRollback<Duration> impatient(HttpClient::StallTimeout, 50ms);
    Cloud.Device.Always("*", Answer::Hang());

    EXPECT_TRUE(Await(Service->Networks()).empty());
    EXPECT_FALSE(Await(Service->NetworkConfiguration()));
    // With an argument the call writes a configuration instead of reading one, as the log entry
    // below shows.
    EXPECT_FALSE(Await(Service->NetworkConfiguration({})));
    EXPECT_TRUE(Log.Contains("Error writing configuration to device"));
}

TEST_F(DeviceNetworkServiceTest, WritesTheDocumentAsTheDeviceNeedsItAndLogsNoSecret)
{
    const NetworkWirelessSettings wireless{
        .Ssid = "<A & \"B\"> 🏡", .Channel = 6, .Security = "wpa", .Password = "hunter<2>"};
    DeviceConfiguration configuration{"7", NetworkClientSettings{"key4711", wireless, NetworkIpSettings{"dhcp", ""}},
                                      "client", "usr"};
    // An echo with three kinds of secret, to see that what the device sends back is masked as
    // well.
    DeviceAnswers(
        "<echo><password>hunter2</password><eap_password>hunter3</eap_password><secret_key>key4711</secret_key></echo>");

    EXPECT_TRUE(Await(Service->NetworkConfiguration(configuration)));

    const auto request = Cloud.Device.LastRequest("POST gainspan/system/config/network");
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=UTF-8");
    // The declaration says utf-16 although the bytes are UTF-8, as the header states. Fields that
    // are not set are left out, but one set to an empty text is written as an empty element. The
    // literal has plain line feeds, hence the replacement by the CRLF the document uses.
    EXPECT_EQ(request.Body, QByteArray(R"(<?xml version="1.0" encoding="utf-16"?>
<network xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <object_id>7</object_id>
  <client>
    <secret_key>key4711</secret_key>
    <wireless>
      <ssid>&lt;A &amp; "B"&gt; 🏡</ssid>
      <channel>6</channel>
      <security>wpa</security>
      <password>hunter&lt;2&gt;</password>
    </wireless>
    <ip>
      <ip_type>dhcp</ip_type>
      <ip_addr />
    </ip>
  </client>
  <mode>client</mode>
  <app_mode>usr</app_mode>
</network>)")
                                .replace("\n", "\r\n"));

    // The echo is no configuration, so the result is ignored; the call is there to have the reply
    // logged.
    Await(Service->NetworkConfiguration());
    EXPECT_TRUE(Log.Contains("Device returns 200: <echo><password>***<"));
    EXPECT_FALSE(Log.Contains("hunter"));
    EXPECT_FALSE(Log.Contains("key4711"));

    // For a write the status does count, unlike for the list above.
    DeviceAnswers("", 400);
    EXPECT_FALSE(Await(Service->NetworkConfiguration(configuration)));

    Cloud.Device.ClearJournal();
    // XML 1.0 cannot carry this control character, so the write has to fail before anything is
    // sent; the cleared journal proves it.
    configuration.Client->Wireless->Password = "bell\x07";
    EXPECT_FALSE(Await(Service->NetworkConfiguration(configuration)));
    EXPECT_EQ(Cloud.Device.Count(), 0);
}

} // namespace Pevra::Testing
