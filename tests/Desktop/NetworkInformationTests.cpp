/*
 * Takes a sandboxed NetworkManager from absent to home network, foreign network and disconnected,
 * and checks the reported profile or internet access at each stage.
 */
#include "Pevra.Platform/NetworkInformation.h"
#include "Support/CloudTest.h"
#include "sandbox/Network/NetworkManager.h"

namespace Pevra::Testing {
namespace {

using NetworkInformationTest = CloudTest;

TEST_F(NetworkInformationTest, FollowsNetworkManagerAndAssumesTheInternetWithoutIt)
{
    const auto profile = [] { return Await(NetworkInformation::GetInternetConnectionProfile()); };
    // Asked before the manager starts, because its absence is the case under test.
    EXPECT_TRUE(Await(NetworkInformation::HasInternetAccess()));

    auto& manager = Cloud.Get<Sandbox::NetworkManager>();
    manager.Start();
    EXPECT_EQ(profile().value().ProfileName, Sandbox::NetworkManager::HomeNetwork);
    EXPECT_TRUE(Await(NetworkInformation::HasInternetAccess()));

    manager.Join("Pevra-Café");
    EXPECT_EQ(profile().value().Ssid, "Pevra-Café");
    // Being on a network is not enough: the profile is there, but internet access is not.
    EXPECT_FALSE(Await(NetworkInformation::HasInternetAccess()));

    manager.Disconnect();
    EXPECT_FALSE(profile().has_value());
}

} // namespace
} // namespace Pevra::Testing
