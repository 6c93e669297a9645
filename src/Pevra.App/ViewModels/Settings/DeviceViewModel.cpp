#include "DeviceViewModel.h"

#include "Pevra.App/Common/IconSets.h"
#include "Pevra.App/Models/DeviceIcons.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Platform/Voice/VoiceCommandDefinitionManager.h"

namespace Pevra {

namespace {

/// At this charge and below, a live view would drain the battery.
constexpr qint64 LowBatteryPercent = 15;
constexpr auto VoiceCommandSetName = "PevraCommandSet_en-us";

} // namespace

DeviceViewModel::DeviceViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                 std::shared_ptr<IConfigurationService> configurationService,
                                 std::shared_ptr<ILinkModelService> linkModelService,
                                 std::shared_ptr<ISessionService> sessionService,
                                 std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                                 std::shared_ptr<DeviceNavigation> deviceNavigation)
    : PevraAdaptiveViewModelBase(std::move(messenger), std::move(frame), std::move(configurationService)),
      _linkModelService(std::move(linkModelService)), _sessionService(std::move(sessionService)),
      _pevraDeviceService(std::move(pevraDeviceService)), _deviceNavigation(std::move(deviceNavigation))
{}

void DeviceViewModel::Initialize(const std::any& parameter)
{
    _show(ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value());
    _messenger->Register<std::shared_ptr<PevraDevice>>(this, [this](const auto& device) {
        // The save of another device may finish after its page was left.
        if (device->Id == _model->Id)
            _show(device);
    });
    Spawn(_followLink(ILinkModelService::FindPage(Pages::DeviceHistoryPage, Links.Items())));
}

Task<> DeviceViewModel::_followLink(std::shared_ptr<LinkModel> link)
{
    co_await _linkModelService->Follow(Links.Items(), link, _model);
    // The device's own page is where its other pages were opened from, so going back returns there.
    if (link->Page && link->Page != Pages::DeviceHistoryPage && !link->NavigateFromRoot && link->IsSelectable() &&
        link->PopupMessage->isEmpty())
        _frame->Current()->SetWayBack(Pages::DeviceHistoryPage, _model);
}

void DeviceViewModel::_show(std::shared_ptr<PevraDevice> device)
{
    ResetSidebar();
    _model = std::move(device);
    DeviceName = _model->Description;
    DeviceId = QString::number(_model->Id);
    IconPath = DeviceIcons::PathOf(_model->Kind.toLower());
    _showLinks();
    _showBattery();
    Spawn(_refreshVoiceCommands());
}

void DeviceViewModel::_showLinks()
{
    const auto& all = _model->IsOwner ? _deviceNavigation->Links : _deviceNavigation->SharedLinks;
    ILinkModelService::FindPage(Pages::DeviceHistoryPage, all)->IconKey = DeviceIcons::KeyOf(_model->Kind.toLower());
    ILinkModelService::FindPage(Pages::VideoOnDemandPage, all)->PopupMessage =
        _model->BatteryLife <= LowBatteryPercent
            ? Resources::Text(
                  "DeviceViewModel_Initialize_Your_Pevra_device_needs_a_break__Live_view_is_temporarily_unavailable")
            : QString();

    const auto profile = _sessionService->Profile();
    auto links = Filter(all, [&](const auto& link) {
        if (link->Page == Pages::VideoOnDemandPage)
            return _model->Settings.EnableVod;
        if (link->Page == Pages::PevraPlusWelcomePage)
            return profile && profile->PevraPlusEnabled;
        const bool isHardWired = DeviceKinds::IsHardWiredModel(_model->Kind.toLower());
        return link->Id.Get() !=
               (isHardWired ? DeviceNavigation::MotionSettingsLink : DeviceNavigation::PevraHwbMotionZonesLink);
    });
    if (links != Links.Items())
        Links = std::move(links);
}

void DeviceViewModel::_showBattery()
{
    if (_model->ExternalConnection) {
        BatteryPercent = Resources::Text("DevicePage_Hardwired") + ' ';
        BatteryIcon = IconSets::Batteries.back();
    } else if (DeviceKinds::IsHardWiredModel(_model->Kind)) {
        BatteryPercent = QString();
        BatteryIcon = QString();
    } else {
        BatteryPercent = Format("{0}%", _model->BatteryLife);
        BatteryIcon = IconSets::Batteries[qRound(std::clamp(_model->BatteryLife / 11.0, 0.0, 10.0))];
    }
}

Task<> DeviceViewModel::_refreshVoiceCommands()
{
    QStringList names;
    for (const auto& device : co_await _pevraDeviceService->List())
        names << device->Description;
    if (names.isEmpty() || !VoiceCommandDefinitionManager::IsInstalled(VoiceCommandSetName))
        co_return;
    try {
        VoiceCommandDefinitionManager::SetPhraseList(VoiceCommandSetName, "device", names);
    } catch (const std::exception& error) {
        CrashReporter::TrackEvent(Format("Exception Updating Cortana Phrase List- {0}", error.what()));
    }
}

} // namespace Pevra

#include "moc_DeviceViewModel.cpp"
