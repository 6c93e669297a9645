/*
 * Checks which addresses the program agrees to open. PartnerAddress::MayOpen judges an address
 * together with the app address named for the partner, and Open refuses and logs what may not be
 * opened. Launcher::Launch is given no app to compare with, but also takes mail drafts. Both tests
 * walk a table of addresses with the expected answer and then check the log.
 */
#include "Pevra.App/Common/PartnerAddress.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Launcher.h"
#include "ScreenSupport/ScreenTest.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using namespace Qt::StringLiterals;

using PartnerAddressTest = PevraTest;

TEST_F(PartnerAddressTest, OnlySecureWebPagesOnPublicHostsAndThePartnersOwnAppAreOpened)
{
    constexpr auto App = "com.porchglow.app://home";
    // Case and surrounding white space do not matter, but a space or tab inside does. A host's
    // spelling does not hide its number: 127.1, 0x7f.0.0.1, 0177.0.0.1 and 2130706433 (127 *
    // 16777216 + 1) all mean this machine, as do full-width digits and the IPv6 forms that wrap an
    // IPv4 number. A user part before the @ is refused even when empty. In the last rows the app
    // has the same scheme as the address and the answer is still no, so a match alone is not
    // enough.
    const std::tuple<QString, QString, bool> cases[]{
        {"https://store.example/porchglow", App, true},
        {"HTTPS://Store.Example/porchglow", App, true},
        {"  https://store.example/porchglow\n", App, true},
        {"https://93.184.216.34/app", App, true},
        {"https://[2606:4700::1111]/app", App, true},
        {"com.porchglow.app://home", App, true},
        {"Com.PorchGlow.App://home/door?id=7", App, true},
        {"https://", App, false},
        {"https:///etc/passwd", App, false},
        {"http://store.example/porchglow", App, false},
        {"file:///etc/passwd", App, false},
        {"FILE:///home/user/.ssh/id_ed25519", App, false},
        {" file:///etc/passwd", App, false},
        {"javascript:alert(1)", App, false},
        {"JavaScript:alert(1)", App, false},
        {"data:text/html;base64,PHNjcmlwdD4=", App, false},
        {"/etc/passwd", App, false},
        {"store.example/porchglow", App, false},
        {"//store.example/porchglow", App, false},
        {"", App, false},
        {"https://store.example/a b", App, false},
        {"org.other.app://home", App, false},
        // Someone else's page behind a name that looks like ours, and this machine or its network in any form.
        {"https://pevra.example@evil.example/", App, false},
        {"https://:@evil.example/", App, false},
        {"https://localhost:631/admin", App, false},
        {"https://printer.local/", App, false},
        {"https://intranet/", App, false},
        {"https://127.0.0.1:8080/", App, false},
        {"https://127.1/", App, false},
        {"https://2130706433/", App, false},
        {"https://0x7f.0.0.1/", App, false},
        {"https://[::1]/", App, false},
        {"https://[::ffff:127.0.0.1]/", App, false},
        {"https://192.168.240.1/", App, false},
        {"https://10.0.0.1/", App, false},
        {"https://169.254.169.254/latest/meta-data", App, false},
        {"https://[fe80::1]/", App, false},
        {"https://localhost6.localdomain6/", App, false},
        {u"https://\uff11\uff12\uff17\uff0e\uff10\uff0e\uff10\uff0e\uff11/"_s, App, false},
        {u"https://127\u30020\u30020\u30021/"_s, App, false},
        {"https://127.0.0.1./", App, false},
        {"https://0177.0.0.1/", App, false},
        {"https://[::ffff:7f00:1]/", App, false},
        {"https://[::127.0.0.1]/", App, false},
        {"https://127.0.0.1\\.store.example/", App, false},
        {"https://loc\talhost/", App, false},
        // A cloud that names a general scheme, another program's own or one of ours as the app's does not make it one.
        {"file:///etc/passwd", "file:///", false},
        {"http://store.example", "http://store.example", false},
        {"pevra://app/myplan", "pevra://app", false},
        {"smb://server/share", "smb://server", false},
        {"steam://run/1", "steam://run", false},
        {"vscode://file/etc/passwd", "vscode://file", false},
        {"sip:a@b.example", "sip:a@b.example", false},
        {"magnet:?xt=urn:btih:0", "magnet:?xt=urn:btih:0", false},
        {"webcal://evil.example/c.ics", "webcal://evil.example", false},
        {"ms-settings:network-wifi", "ms-settings:network-wifi", false},
        {"mailto:a@b.example?attach=/etc/passwd", "mailto:a@b.example", false},
    };
    for (const auto& [address, app, mayOpen] : cases)
        EXPECT_EQ(PartnerAddress::MayOpen(address, app), mayOpen) << address.toStdString();

    // The table above has already passed this address to MayOpen, so a count of 1 also shows that
    // asking alone does not log this line.
    EXPECT_FALSE(PartnerAddress::Open("file:///etc/passwd", App));
    EXPECT_EQ(Log.Count("Not opening the partner's address file:///etc/passwd"), 1);
}

using LauncherTest = CloudTest;

TEST_F(LauncherTest, TakesOnlyWhatTheApplicationMeansToOpen)
{
    const auto& web = Deployment::Current().Web;
    // A mail draft may carry a subject and a body but no attach field. The partner's app address,
    // which MayOpen accepts when it is named as the app, is refused here.
    const std::pair<QUrl, bool> cases[]{
        {QUrl(web.Site + "/store"), true},
        {QUrl(web.Support), true},
        {QUrl::fromEncoded("mailto:?subject=Door&body=A%20clip"), true},
        {QUrl("https://store.example/"), true},
        {QUrl("mailto:?subject=Door&attach=/home/user/.ssh/id_ed25519"), false},
        {QUrl("https://127.0.0.1:1/"), false},
        {QUrl("https://user@store.example/"), false},
        {QUrl("file:///etc/passwd"), false},
        {QUrl("com.porchglow.app://home"), false},
    };
    // Has to exist before the loop, as it collects the addresses that Launch lets through.
    LaunchedAddresses launched;
    for (const auto& [address, opens] : cases)
        EXPECT_EQ(Launcher::Launch(address), opens) << address.toString().toStdString();
    // Of the nine rows four open and five are refused, so a new row changes one of these two
    // totals.
    EXPECT_EQ(launched.All.size(), 4);
    EXPECT_EQ(Log.Count("Not opening"), 5);
}

} // namespace
} // namespace Pevra::Testing
