#include "DeviceSetupWorkflow.h"

#include "Pages.h"
#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Platform/DialogQueue.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Spawn.h"

#include <algorithm>
#include <array>
#include <span>

namespace Pevra {

namespace {

using namespace Pages;

constexpr std::array DoorbellSteps{DeviceNamePage,    DeviceLocationPage, SetupStepOnePage, WifiInstructionPage,
                                   SetupProgressPage, NetworkSetupPage,   WifiPasswordPage, ApplyNetworkSettingsPage,
                                   SetupAddUserPage,  SetupCompletePage};

constexpr std::array ChimeSteps{ChimeSetupStartPage,      DeviceNamePage,      DeviceLocationPage,
                                ChimeSetupPulsePage,      WifiInstructionPage, SetupProgressPage,
                                NetworkSetupPage,         WifiPasswordPage,    ApplyNetworkSettingsPage,
                                ChimeLinkedPorchletsPage, SetupCompletePage};

constexpr std::array HardWiredSteps{
    SelectHwbPowerKitPage,    PhysicalInstallPage, SelectChimeTypePage, DeviceNamePage,   DeviceLocationPage,
    SetupStepOnePage,         WifiInstructionPage, SetupProgressPage,   NetworkSetupPage, WifiPasswordPage,
    ApplyNetworkSettingsPage, SetupAddUserPage,    SetupCompletePage};

constexpr std::array OtherSetupPages{DeviceSetupStartPage, AdvancedNetworkPage};

/// Steps of the wizard that a device's settings show as well.
constexpr std::array SettingsPagesToo{DeviceLocationPage, ChimeLinkedPorchletsPage};

/// These move on by themselves, so going back to one would only lead forward again.
constexpr std::array WaitingPages{SetupProgressPage};

/// After these the device is in the account: going back would only set it up again.
constexpr std::array AddedPages{ApplyNetworkSettingsPage, ChimeLinkedPorchletsPage, SetupAddUserPage};

/// The first page that talks to the device over its own network.
constexpr auto OnDeviceNetwork = WifiInstructionPage;

struct Road
{
    SetupType Kind;
    std::span<const PageType> Steps;
    PageType RestartPoint;
    PageType StartOverAt;
};

constexpr std::array Roads{
    Road{SetupType::Doorbell, DoorbellSteps, SetupStepOnePage, RetrySetupPage},
    Road{SetupType::MountoCam, DoorbellSteps, SetupStepOnePage, RetrySetupPage},
    Road{SetupType::Chime, ChimeSteps, ChimeSetupResetPage, ChimeSetupResetPage},
    Road{SetupType::HWBV_1, HardWiredSteps, SetupStepOnePage, RetrySetupPage},
};

const Road& RoadOf(SetupType kind)
{
    const auto road = std::ranges::find(Roads, kind, &Road::Kind);
    if (road == Roads.end())
        throw Exception(Format("No workflow for set-up type {0}", kind));
    return *road;
}

bool Contains(std::span<const PageType> pages, PageType page)
{
    return std::ranges::find(pages, page) != pages.end();
}

Exception NotFound(PageType page)
{
    return Exception("Not found in workflow: " + page.ToString());
}

Task<> WithdrawOnceOnline(MessageDialog advice)
{
    if (co_await NetworkInformation::HasInternetAccess())
        DialogQueue::Current().Withdraw(advice);
}

/// A user who leaves on the device's own Wi-Fi would find the cloud, and so their devices, out of reach. Once the
/// computer is back on the internet the advice is out of date, and goes.
Task<> AdviseRejoiningHome()
{
    const MessageDialog advice{.Content = Resources::Text("DeviceSetupWorkflow_RejoinHomeWifi"),
                               .Commands = {Resources::Text("PevraCodeString_OK")}};
    NetworkInformation network;
    QObject::connect(&network, &NetworkInformation::networkStatusChanged, &network,
                     [advice] { Spawn(WithdrawOnceOnline(advice)); });
    if (!co_await NetworkInformation::HasInternetAccess())
        co_await advice.Show();
}

bool ShowsSetup(const Frame& frame)
{
    const auto page = frame.CurrentPageType();
    // The settings open these with the device itself, and a press while its address is edited must still ring.
    if (Contains(SettingsPagesToo, page))
        return std::any_cast<std::shared_ptr<SetupAttempt>>(&frame.CurrentParameter()) != nullptr;
    const auto leadsThere = [page](const Road& road) {
        return Contains(road.Steps, page) || road.RestartPoint == page || road.StartOverAt == page;
    };
    return std::ranges::any_of(Roads, leadsThere) || Contains(OtherSetupPages, page);
}

Task<> AdviseOnceLeft(std::shared_ptr<IFrameLocator> frame)
{
    // The page that follows shows once the navigation under way is done.
    co_await NextTurn();
    // Without a frame the window is gone, and nobody is there to be told.
    if (const auto* shown = frame->Current(); shown && !ShowsSetup(*shown))
        co_await AdviseRejoiningHome();
}

} // namespace

void DeviceSetupWorkflow::Start(SetupType setupType)
{
    _log.Info("** Workflow start");
    const auto attempt = std::make_shared<SetupAttempt>(
        SetupAttempt{.SetupType = setupType, .StartTime = Clock::Current().Now(), .Attempts = 1});
    _frame->Current()->Navigate(RoadOf(setupType).Steps.front(), attempt);
}

void DeviceSetupWorkflow::MoveNext(PageType page, std::shared_ptr<SetupAttempt> attempt)
{
    const auto steps = RoadOf(attempt->SetupType).Steps;
    auto step = std::ranges::find(steps, page);
    if (step == steps.end())
        throw NotFound(page);
    if (++step == steps.end()) {
        _log.Info("** Workflow complete - going home");
        _frame->Home();
        return;
    }
    _log.Info("** Workflow navigate: {0}", step->ToString());
    _frame->Current()->Navigate(*step, attempt);
    if (Contains(AddedPages, page))
        _frame->Current()->SetWayBack();
    else if (Contains(WaitingPages, page))
        _frame->Current()->ForgetSince(page);
}

void DeviceSetupWorkflow::MoveBack(PageType page, std::shared_ptr<SetupAttempt> attempt)
{
    const auto steps = RoadOf(attempt->SetupType).Steps;
    auto step = std::ranges::find(steps, page);
    if (step == steps.end() || step == steps.begin())
        throw NotFound(page);
    --step;
    _log.Info("** Workflow navigate: {0}", step->ToString());
    _frame->Current()->Navigate(*step, attempt);
    // Otherwise the back button would return to `page`, which sends the user here again, for ever.
    _frame->Current()->ForgetSince(*step);
}

void DeviceSetupWorkflow::SettingsTaken(std::shared_ptr<SetupAttempt>)
{
    _frame->Current()->ForgetSince(OnDeviceNetwork);
}

void DeviceSetupWorkflow::StartOver(std::shared_ptr<SetupAttempt> attempt)
{
    _log.Info("** Workflow Start Over");
    ++attempt->Attempts;
    _frame->Current()->Navigate(RoadOf(attempt->SetupType).StartOverAt, attempt);
}

void DeviceSetupWorkflow::PageLeft(std::shared_ptr<SetupAttempt>)
{
    Spawn(AdviseOnceLeft(_frame));
}

void DeviceSetupWorkflow::Abort(std::shared_ptr<SetupAttempt>)
{
    _log.Info("** Workflow abort");
    _frame->Home();
}

void DeviceSetupWorkflow::Complete(std::shared_ptr<SetupAttempt>)
{
    _frame->Home();
}

void DeviceSetupWorkflow::GoToRestartPoint(std::shared_ptr<SetupAttempt> attempt)
{
    _log.Info("** Workflow restart point");
    _frame->Current()->Navigate(RoadOf(attempt->SetupType).RestartPoint, attempt);
}

void DeviceSetupWorkflow::GoToWiFiSetupScreen(std::shared_ptr<SetupAttempt> attempt)
{
    _log.Info("** Workflow restart at AP point");
    _frame->Current()->Navigate(WifiInstructionPage, attempt);
}

Task<bool> DeviceSetupWorkflow::IsInSetup()
{
    const auto* frame = _frame->Current();
    if (!frame)
        co_return false;
    co_return ShowsSetup(*frame);
}

double DeviceSetupWorkflow::Progress(PageType page, SetupType setupType) const
{
    const auto steps = RoadOf(setupType).Steps;
    const auto step = std::ranges::find(steps, page);
    return step == steps.end() ? 0 : static_cast<double>(step - steps.begin() + 1) / static_cast<double>(steps.size());
}

} // namespace Pevra
