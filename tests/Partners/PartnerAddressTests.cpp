#include "Pevra.App/Common/PartnerAddress.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using PartnerAddressTest = PevraTest;

TEST_F(PartnerAddressTest, OnlySecureWebPagesAndThePartnersOwnAppAreOpened)
{
    constexpr auto App = "porchglow://home";
    const std::tuple<QString, QString, bool> cases[]{
        {"https://store.example/porchglow", App, true},
        {"HTTPS://Store.Example/porchglow", App, true},
        {"  https://store.example/porchglow\n", App, true},
        {"porchglow://home", App, true},
        {"PorchGlow://home/door?id=7", App, true},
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
        {"otherapp://home", App, false},
        // A cloud that names a general scheme as the app's does not make it one.
        {"file:///etc/passwd", "file:///", false},
        {"http://store.example", "http://store.example", false},
        {"pevra://app/myplan", "pevra://app", false},
        {"smb://server/share", "smb://server", false},
    };
    for (const auto& [address, app, mayOpen] : cases)
        EXPECT_EQ(PartnerAddress::MayOpen(address, app), mayOpen) << address.toStdString();

    EXPECT_FALSE(PartnerAddress::Open("file:///etc/passwd", App));
    EXPECT_EQ(Log.Count("Not opening the partner's address file:///etc/passwd"), 1);
}

} // namespace
} // namespace Pevra::Testing
