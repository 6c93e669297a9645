#include "MotionZones2ViewModel.h"

#include "Pevra.App/Models/CollapseSidebarRequest.h"
#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Exception.h"
#include "ZonePageJson.h"

namespace Pevra {

namespace {

constexpr QLatin1StringView ZoneDataPrefix("zoneData:");
/// Drawn zones have no range to choose.
constexpr qint64 FullSensitivity = 10;

MotionZoneLocalStrings LocalStrings()
{
    return {.introTextLine1 = Resources::Text("MotionZones2_introTextLine1Pointer"),
            .introTextLine2 = Resources::Text("MotionZones2_introTextLine2"),
            .introTextZoneSaved = Resources::Text("MotionZones2_introTextZoneSaved"),
            .activeLabel = Resources::Text("MotionZones2_activeLabel"),
            .btnSave = Resources::Text("MotionZones2_btnSave"),
            .btnClearZone = Resources::Text("MotionZones2_btnClearZone")};
}

} // namespace

MotionZones2ViewModel::MotionZones2ViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                             std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                                             std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                                             std::shared_ptr<IDingService> dingService,
                                             std::shared_ptr<IUserHardwareService> userHardwareService)
    : ZoneEditorViewModelBase(std::move(messenger), std::move(frame), std::move(pevraDeviceService)),
      _incomingDingAgent(incomingDingAgent), _userHardwareService(std::move(userHardwareService)),
      _liveView(incomingDingAgent, std::move(dingService))
{
    Save.EnableWhen([this] { return !IsSaving; }, IsSaving);
    Connect(&_liveView, &LiveViewRequest::timedOut, this, &MotionZones2ViewModel::_onTimedOut);
}

void MotionZones2ViewModel::Initialize(const std::any& parameter)
{
    ZoneEditorViewModelBase::Initialize(parameter);
    Connect(_incomingDingAgent.get(), &IIncomingDingAgent::HandlingDing, this, &MotionZones2ViewModel::_onHandlingDing);
    _messenger->Send(CollapseSidebarRequest{.Collapse = true});
}

void MotionZones2ViewModel::Cleanup()
{
    _incomingDingAgent->disconnect(this);
    _liveView.StopWaiting();
    Spawn(_dismiss());
    _messenger->Send(CollapseSidebarRequest{.Resume = true});
    ZoneEditorViewModelBase::Cleanup();
}

Task<> MotionZones2ViewModel::_load()
{
    IsError = false;
    IsConnecting = !_call;
    try {
        co_await _liveView.Send(_device->Id);
    } catch (const std::exception&) {
        IsConnecting = false;
        IsError = true;
        throw;
    }
    MotionZonesUri =
        Format("ms-appx-web:///Assets/Pages/MotionZones2.html?md={0}&as={0}", _userHardwareService->IsPhone());
}

Task<> MotionZones2ViewModel::_onHandlingDing(std::shared_ptr<DingHandlingEventArgs> args)
{
    // Another device's event opens the call page as anywhere else.
    if (args->Ding.PorchletId != _device->Id)
        co_return;
    args->Handled = true;
    IsConnecting = false;
    IsError = false;
    args->Ding.OnDemand = true;
    _call = args;

    const auto session = args->SipSession;
    co_await session->SetVideoPlayback(qobject_cast<VideoSink*>(MediaElement.Get()));
    co_await session->AutoAccept();
    co_await session->MuteMic();
    co_await session->MuteSpeaker();
}

Task<> MotionZones2ViewModel::_onTimedOut()
{
    if (_call)
        co_return;
    _liveView.StopWaiting();
    IsConnecting = false;
    IsError = true;
    co_await LiveViewRequest::ShowUnavailable();
}

Task<> MotionZones2ViewModel::_dismiss()
{
    const auto call = std::exchange(_call, nullptr);
    if (!call)
        co_return;
    const auto finishing = KeepAlive();
    const auto session = call->SipSession;
    if (!session->IsAccepted())
        co_await session->DeclineCall(call->Ding.SipTo, call->Ding.Id);
    else if (session->State() == SipSessionState::Connected)
        co_await session->Hangup();
    co_await session->CleanUp();
}

void MotionZones2ViewModel::_navigationCompleted()
{
    if (const auto& zoneSet = _device->Settings.MotionZones) {
        ZoneData = ZonePageJson::Write(zoneSet->Zones);
        Q_EMIT scriptRequested("convertPointsFromApi", {ZoneData});
        if (std::ranges::any_of(zoneSet->Zones, &MotionZone::ZoneDrawn))
            Q_EMIT scriptRequested("hideIntroText");
    }
    Q_EMIT scriptRequested("loadLocalStrings", {ZonePageJson::Write(LocalStrings())});
}

void MotionZones2ViewModel::_scriptNotify(const QString& value)
{
    if (!value.startsWith(ZoneDataPrefix))
        return;
    ZoneData = value.mid(ZoneDataPrefix.size());
    Save.Execute();
}

Task<> MotionZones2ViewModel::_save()
{
    if (!_device->Settings.MotionZones)
        throw Exception(Resources::Text("MotionZones2_No_zones"));
    const MotionZones zoneSet{.ActiveMotionFilter = "1",
                              .Sensitivity = FullSensitivity,
                              .Zones = ZonePageJson::Edited(_device->Settings.MotionZones->Zones, ZoneData)};
    co_await SaveAndConfirm([zoneSet](PevraDevice& device) {
        device.Settings.PirSensitivity = FullSensitivity;
        device.Settings.MotionZones = zoneSet;
    });
    Q_EMIT scriptRequested("showZoneSaved");
}

} // namespace Pevra

#include "moc_MotionZones2ViewModel.cpp"
