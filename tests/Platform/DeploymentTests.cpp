/*
 * Writes deployment files into the test's folders and checks what Deployment::Load makes of them.
 * The file in the configuration folder is used unless PEVRA_DEPLOYMENT names another, and a faulty
 * one raises an exception that Complaint turns into text. Load has to read the file anew when
 * called again, since the tests replace it between calls.
 */
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Files.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

class DeploymentTest : public PevraTest
{
protected:
    // The environment belongs to the whole process, so a name left behind would steer later tests
    // to a file of this one.
    ~DeploymentTest() override { qunsetenv("PEVRA_DEPLOYMENT"); }

    static QString Complaint()
    {
        try {
            Deployment::Load();
        } catch (const Exception& error) {
            return MessageOf(error);
        }
        return "(none)";
    }

    const QString File = AppFolders::Config() + "/deployment.json";
};

TEST_F(DeploymentTest, TheNamedFileComesBeforeTheConfigurationFoldersAndOnlyOneKeyIsRequired)
{
    Files::Replace(File, R"({"clientsApi": {"productionHost": "api.example"}})");
    const auto least = Deployment::Load();
    EXPECT_EQ(least.ClientsApi.ProductionHost, "api.example");
    EXPECT_EQ(least.PushRelay, "");
    EXPECT_EQ(least.DeviceHost, "192.168.240.1");

    // The first file stays in place, so reading "a" instead of "api.example" proves that the named
    // one wins. The values differ from one another, which makes two swapped keys show in the
    // joined text.
    Files::Replace(Home.filePath("other.json"), R"({
        "clientsApi": {"productionHost": "a", "developmentHost": "b:8080"},
        "billingApi": {"productionHost": "c", "stagingHost": "d"},
        "payments": {"url": "https://e/", "liveKey": "f", "testKey": "g"},
        "web": {"site": "https://h", "support": "https://i", "staticContent": "https://j", "cloudStorage": "https://k/s"},
        "maps": {"geocoder": "https://l", "tiles": "https://m/{z}/{x}/{y}.png", "key": "n"},
        "pushRelay": "http://o", "deviceHost": "127.0.0.1:9", "wifiSettingsCommand": ["p", "q"], "formFactor": "phone"
    })");
    qputenv("PEVRA_DEPLOYMENT", Home.filePath("other.json").toLocal8Bit());
    const auto all = Deployment::Load();
    const QStringList values{all.ClientsApi.ProductionHost,
                             all.ClientsApi.DevelopmentHost,
                             all.BillingApi.ProductionHost,
                             all.BillingApi.StagingHost,
                             all.Payments.Url,
                             all.Payments.LiveKey,
                             all.Payments.TestKey,
                             all.Web.Site,
                             all.Web.Support,
                             all.Web.StaticContent,
                             all.Web.CloudStorage,
                             all.Maps.Geocoder,
                             all.Maps.Tiles,
                             all.Maps.Key,
                             all.PushRelay,
                             all.DeviceHost,
                             all.WifiSettingsCommand.join('|'),
                             all.FormFactor};
    // The payments address loses its closing slash, while the path /s of the cloud storage is
    // kept.
    EXPECT_EQ(values.join(' '), "a b:8080 c d https://e f g https://h https://i https://j https://k/s https://l "
                                "https://m/{z}/{x}/{y}.png n http://o 127.0.0.1:9 p|q phone");
}

TEST_F(DeploymentTest, AFaultyFileIsNamedWithTheKey)
{
    EXPECT_TRUE(Complaint().startsWith(File + ": the deployment file is missing")) << Complaint().toStdString();

    // Left open after a comma, so that a case adds its own key and the closing brace. The required
    // key is present, which leaves the added one as the reason for the complaint.
    const QByteArray valid = R"({"clientsApi": {"productionHost": "api"}, )";
    const std::pair<QByteArray, QString> cases[] = {
        {"{", "clientsApi.productionHost"},
        {"{}", "clientsApi.productionHost"},
        {R"({"clientsApi": "api"})", "clientsApi"},
        {R"({"clientsApi": {"productionHost": "https://api"}})", "clientsApi.productionHost"},
        {valid + R"("payments": {"liveKey": 5}})", "payments.liveKey"},
        {valid + R"("pushRelay": "push.example"})", "pushRelay"},
        {valid + R"("wifiSettingsCommand": "editor"})", "wifiSettingsCommand"},
        {valid + R"("extraCaFile": "deployment.json"})", "extraCaFile"},
        {valid + R"("formFactor": "watch"})", "formFactor"},
    };
    for (const auto& [text, key] : cases) {
        Files::Replace(File, text);
        const auto complaint = Complaint();
        // The quotes around the key keep "clientsApi.productionHost" from passing where
        // "clientsApi" is expected, as for a section that is a text instead of an object.
        EXPECT_TRUE(complaint.startsWith(File) && complaint.contains('"' + key + '"')) << complaint.toStdString();
    }
}

} // namespace
} // namespace Pevra::Testing
