/*
 * Runs the frame around the pages: the profile, the menu, the modal and the link that belongs to
 * the open page. Initialize sets up what is known locally; _load then subscribes to the messenger,
 * opens the first link if no page is open and reads the devices. The devices are kept as links in
 * the submenu of the shared MainNavigation, and _showLinks derives the visible menu from them and
 * the profile. Devices that come by message take the same path as those that were read.
 */
#include "MainViewModel.h"

#include "Pevra.App/Models/LinkDeviceModel.h"
#include "Pevra.App/Models/NetworkConnectivityModel.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

namespace {

constexpr std::array PlanPages{Pages::CloudRecordingPage, Pages::BeginSubscriptionPage, Pages::BillingPlanPage,
                               Pages::PaymentMethodsPage, Pages::CreditCardPage};

// The cast is unchecked, so this is only for links of the submenu, which _showDevice creates as
// LinkDeviceModel. A link of the main menu must not be passed.
const PevraDevice& DeviceOf(const std::shared_ptr<LinkModel>& link)
{
    return *static_cast<const LinkDeviceModel&>(*link).Device;
}

} // namespace

MainViewModel::MainViewModel(
    std::shared_ptr<Messenger> messenger, std::shared_ptr<IConfigurationService> configurationService,
    std::shared_ptr<IFrameLocator> frame, std::shared_ptr<ILinkModelService> linkModelService,
    std::shared_ptr<ISessionService> sessionService, std::shared_ptr<IAppMetadataService> appMetadataService,
    std::shared_ptr<IUserHardwareService> userHardwareService, std::shared_ptr<IDeviceSetupWorkflow> workflow,
    std::shared_ptr<IPevraDeviceService> pevraDeviceService, std::shared_ptr<MainNavigation> mainNavigation)
    : PevraAdaptiveViewModelBase(std::move(messenger), std::move(frame), std::move(configurationService)),
      _linkModelService(std::move(linkModelService)), _sessionService(std::move(sessionService)),
      _appMetadataService(std::move(appMetadataService)), _userHardwareService(std::move(userHardwareService)),
      _workflow(std::move(workflow)), _pevraDeviceService(std::move(pevraDeviceService)),
      _mainNavigation(std::move(mainNavigation))
{}

void MainViewModel::Initialize(const std::any&)
{
    // All that needs no cloud is there with the first frame.
    _frame->ClearAllHistory();
    ResetSidebar();
    AppVersion = Format("v{0}/{1}", _appMetadataService->Version(), _userHardwareService->Architecture());
    // The navigation is shared and can outlive this view model, so devices and selections from an
    // earlier showing are removed first.
    _mainNavigation->Submenu->Items.Clear();
    for (const auto& link : _mainNavigation->Links)
        link->IsSelected = false;
    if (const auto profile = _sessionService->Profile())
        _showProfile(*profile);
    else
        IsLoggedOut = true;
}

void MainViewModel::Cleanup()
{
    // The submenu can outlive this object, and the handler connected in _listen captures it.
    _mainNavigation->Submenu->disconnect(this);
    PevraAdaptiveViewModelBase::Cleanup();
}

Task<> MainViewModel::_load()
{
    if (!_sessionService->IsLoggedIn())
        co_return;
    // The result is used without a check: the links must contain the device setup page.
    ILinkModelService::FindPage(Pages::DeviceSetupStartPage, _mainNavigation->Links)->NavigateFromRoot =
        _userHardwareService->IsPhone();
    // Comes before the first page is opened, so that what this page sends while it loads is heard.
    _listen();

    // A launch that came for a page of its own has opened it already.
    if (!_frame->Current()->CurrentPage())
        co_await _linkModelService->Follow(_mainNavigation->Links, _mainNavigation->Links.front());

    // The menu waits for the devices, so that its links do not move under the pointer; it comes even if they do not,
    // and after a while without them.
    _linksWithoutDevices.Start();
    // Runs however the read ends, by an exception too. For an account without devices no
    // _showDevice call builds the menu, so this one does.
    const auto showLinks = qScopeGuard([this] {
        _linksWithoutDevices.Stop();
        _showLinks();
    });
    for (const auto& device : co_await _pevraDeviceService->List())
        _showDevice(device);
}

Task<> MainViewModel::_followLink(std::shared_ptr<LinkModel> link)
{
    return _linkModelService->Follow(Links.Items(), std::move(link));
}

void MainViewModel::_login()
{
    _frame->Root()->Navigate(Pages::LoginPage);
}

void MainViewModel::_dismissModal()
{
    ShowModal = false;
    // A page that is merely hidden would go on running, and perhaps playing.
    if (auto* modal = _frame->Modal())
        modal->Navigate(Pages::WaitPage);
}

Task<> MainViewModel::FrameNavigated()
{
    co_await PevraAdaptiveViewModelBase::FrameNavigated();
    // The workflow is asked only on a phone; elsewhere the menu is not hidden.
    IsMenuHidden = _userHardwareService->IsPhone() && co_await _workflow->IsInSetup();
}

// Plan pages belong to the plan link, chime settings to the chime's own link in the submenu, and
// other pages are left to the base. The result is null when the menu has no such link, as for the
// plan of a user who owns none of the devices.
std::shared_ptr<LinkModel> MainViewModel::LinkFor(PageType page, const std::any& parameter) const
{
    // The plan pages open inside, though the menu's link to the plan leads to the web site.
    if (std::ranges::find(PlanPages, page) != PlanPages.end())
        return FindFirst(Links.Items(),
                         [](const auto& link) { return link->Name.Get() == Resources::Text("PevraMenu_My_Plan"); })
            .value_or(nullptr);
    // A parameter of another type gives no chime and so no link. The match is by Id, because
    // _showDevice replaces links and the objects may differ.
    if (page == Pages::ChimeSettingsPage) {
        const auto chime = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value_or(nullptr);
        const auto& devices = _mainNavigation->Submenu->Items;
        return chime ? FindFirst(devices, [&](const auto& link) { return DeviceOf(link).Id == chime->Id; })
                           .value_or(nullptr)
                     : nullptr;
    }
    return PevraAdaptiveViewModelBase::LinkFor(page, parameter);
}

void MainViewModel::_listen()
{
    _messenger->Register<Profile>(this, [this](const auto& profile) { _showProfile(profile); });
    // Any such message updates the flag, but only a loss of connection brings the menu forward.
    _messenger->Register<NetworkConnectivityModel>(this, [this](const auto& network) {
        HasInternetConnection = network.HasInternetConnection;
        // Offline, the request for the devices may take until its time-out.
        if (!HasInternetConnection)
            _showLinks();
    });
    _messenger->Register<std::shared_ptr<PevraDevice>>(this, [this](const auto& device) { _showDevice(device); });
    _messenger->Register<SubscriptionNotification>(this, [this](const auto& notice) { _showNotice(notice); });
    connect(_mainNavigation->Submenu.get(), &LinkMenuModel::Opened, this, [this] { SetMenuOpen(true); });
}

void MainViewModel::_showProfile(const Profile& profile)
{
    // Trimming removes the joining space when one part is missing: an empty first name and "Doe"
    // give "Doe".
    Name = (profile.FirstName + ' ' + profile.LastName).trimmed();
    Email = profile.Email;
    // Only stored here; the menu takes it up the next time _showLinks runs.
    _hasPartners = profile.PevraPlusEnabled;
}

void MainViewModel::_showLinks()
{
    const auto& devices = _mainNavigation->Submenu->Items;
    // Links are left out by their displayed text, so these resources must be the ones that name
    // the links.
    QStringList leftOut{Resources::Text("PevraMenu_Pevra_Neighborhood")};
    if (!_hasPartners)
        leftOut << Resources::Text("PevraMenu_Pevra_Plus");
    if (devices.IsEmpty())
        leftOut << Resources::Text("PevraMenu_My_Devices");
    // This also holds when there are no devices at all. With two devices that others own, the
    // devices link shows and the plan link does not.
    if (std::ranges::none_of(devices, [](const auto& link) { return DeviceOf(link).IsOwner; }))
        leftOut << Resources::Text("PevraMenu_My_Plan");

    auto links = Filter(_mainNavigation->Links, [&](const auto& link) { return !leftOut.contains(link->Name.Get()); });
    // The method runs again for each device, so five devices read mean at least six calls with the
    // guard in _load. An unchanged menu is not assigned again.
    if (links != Links.Items())
        Links = std::move(links);
}

void MainViewModel::_showDevice(const std::shared_ptr<PevraDevice>& device)
{
    auto& items = _mainNavigation->Submenu->Items;
    const auto link = std::make_shared<LinkDeviceModel>(device);
    // A new device goes to the end, a known one keeps its place: of links A, B and C, a newer B is
    // found at 1, removed and inserted at 1 again.
    int place = items.Count();
    if (const auto known = FindFirst(items, [&](const auto& item) { return DeviceOf(item).Id == device->Id; })) {
        // The new link starts without the old one's state, so the selection is carried over before
        // the old link goes.
        link->IsSelected = (*known)->IsSelected;
        place = items.IndexOf(*known);
        items.RemoveAt(place);
    }
    items.Insert(place, {link});
    _showLinks();
}

void MainViewModel::_showNotice(const SubscriptionNotification& notice)
{
    auto* modal = _frame->Modal();
    // The notice opens only if it is meant as a popup and the modal frame exists.
    if (!notice.IsPopupNotification || !modal)
        return;
    // Navigates before showing, so that the modal does not appear with the wait page that
    // _dismissModal left in it.
    modal->Navigate(Pages::WebViewPage, notice.Url);
    ShowModal = true;
}

} // namespace Pevra

#include "moc_MainViewModel.cpp"
