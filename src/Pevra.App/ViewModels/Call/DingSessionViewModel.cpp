#include "DingSessionViewModel.h"

#include "Pevra.App/IncomingDingHandler.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/DialogQueue.h"
#include "Pevra.Toolkit/Deferred.h"

namespace Pevra {

namespace {

constexpr double LowQuality = 2;

/// Below 0, the library has not measured the call yet.
bool IsLow(double quality)
{
    return quality >= 0 && quality < LowQuality;
}

struct SwitchTexts
{
    bool CanUse = true;
    bool IsOn = false;
    const char* Caption;
    const char* State;
};

SwitchTexts TextsOf(SoundPath path, bool isMicrophone)
{
    const char* name = isMicrophone ? "DingSessionPage_Microphone" : "DingSessionPage_Speaker";
    const char* missing = isMicrophone ? "DingSessionPage_NoMicrophone" : "DingSessionPage_NoSpeaker";
    switch (path) {
    case SoundPath::Carried:
        return {true, true, name, "DingSessionPage_On"};
    case SoundPath::NoServer:
        return {false, false, missing, "DingSessionPage_SoundNotRunning"};
    case SoundPath::NoDevice:
        return {false, false, missing,
                isMicrophone ? "DingSessionPage_NoMicrophoneConnected" : "DingSessionPage_NoSpeakerConnected"};
    case SoundPath::NotOffered:
        return {false, false, "DingSessionPage_NoSound",
                isMicrophone ? "DingSessionPage_DeviceTakesNoSound" : "DingSessionPage_DeviceSendsNoSound"};
    default:
        return {true, false, name, "DingSessionPage_Muted"};
    }
}

} // namespace

DingSessionViewModel::DingSessionViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                                           std::shared_ptr<ISipService> sipService,
                                           std::shared_ptr<IPushNotificationService> pushNotificationService,
                                           std::shared_ptr<IUserHardwareService> userHardwareService,
                                           std::shared_ptr<PartnerPanelViewModel> partners)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _incomingDingAgent(std::move(incomingDingAgent)),
      _sipService(std::move(sipService)), _pushNotificationService(std::move(pushNotificationService)),
      _userHardwareService(std::move(userHardwareService))
{
    Partners = std::move(partners);
}

void DingSessionViewModel::Initialize(const std::any& parameter)
{
    std::tie(_ding, _sipSession) = std::any_cast<DingSessionParameter>(parameter);
    _dialogsHeld = DialogQueue::Current().Hold();
    Spawn(_initialize());
}

void DingSessionViewModel::Cleanup()
{
    _stopTimers();
    _dialogsHeld.reset();
    Spawn(EndAllCalls());
    PevraViewModelBase::Cleanup();
}

Task<> DingSessionViewModel::_initialize()
{
    co_await _incomingDingAgent->Stop();
    ConnectionPending = true;
    _log.Info("Ding Handled {0}", _ding.PorchletDescription);
    Connect(_sipSession.get(), &ISipSession::OnDisconnected, this, &DingSessionViewModel::_exit);
    connect(_sipSession.get(), &ISipSession::MediaChanged, this, &DingSessionViewModel::_copyMuteStates);
    _log.Info("Ding Session Added {0}", _ding.PorchletDescription);

    IsMotion = _ding.Motion;
    IsOnDemand = _ding.OnDemand;
    IsCall = !_ding.Motion && !_ding.OnDemand;
    DeviceName = _ding.PorchletDescription;

    auto& view = ApplicationView::Current();
    if (!_ding.OnDemand)
        view.RequestAttention();
    _qualityTimer.Start();
    if (_userHardwareService->IsPhone())
        _inactivity.Start(PhoneCallTimeoutLength, nullptr);
    else
        _inactivity.Start(CallTimeoutLength, view.Window());

    Spawn(Partners->CheckForIntegrations(_ding));
    co_await _showCall();
}

Task<> DingSessionViewModel::_showCall()
{
    // The screen has always waited this long before it hands the picture over and sets the sound; the wait once let
    // the page be laid out first. Every call starts silent and unseen meanwhile, a screen that is left at once never
    // gets either, and the doorbell's first picture comes later than this (some 250 ms after the push), so the
    // picture loses no time to it.
    co_await Delay(100ms);
    if (_hasExited)
        co_return;
    co_await _sipSession->SetVideoPlayback(qobject_cast<VideoSink*>(_mediaElement));
    co_await _sipSession->AutoAccept();
    // A very quick answer is not taken back.
    if (IsAccepted)
        co_return;
    co_await _sipSession->MuteMic();
    co_await (_ding.OnDemand ? _sipSession->ForceEnableSpeaker() : _sipSession->MuteSpeaker());
    _copyMuteStates();
    IsAccepted = _sipSession->IsAccepted();
}

Task<> DingSessionViewModel::_accept()
{
    _inactivity.Stop();
    IsAccepted = true;
    co_await _pushNotificationService->DismissToastNotification(_ding.Id);
    co_await _sipSession->AcceptCall(_ding);
    if (_sipSession->IsMicMuted())
        co_await _sipSession->ToggleMicMute();
    if (_sipSession->IsSpeakerMuted())
        co_await _sipSession->ToggleSpeakerMute();
    _copyMuteStates();
}

Task<> DingSessionViewModel::_deny()
{
    co_await _pushNotificationService->DismissToastNotification(_ding.Id);
    co_await _hangup();
}

Task<> DingSessionViewModel::_hangup()
{
    const auto finishing = KeepAlive();
    _isEnding = true;
    co_await _sipService->HangupCall(_ding, _sipSession, {});
    co_await _exit();
}

Task<> DingSessionViewModel::_toggleMicMute()
{
    co_await _sipSession->ToggleMicMute();
    _copyMuteStates();
}

Task<> DingSessionViewModel::_toggleSpeakerMute()
{
    co_await _sipSession->ToggleSpeakerMute();
    _copyMuteStates();
}

void DingSessionViewModel::_copyMuteStates()
{
    const auto media = _sipSession->Media();
    IsConnected = media.IsConnected;
    HasVideo = !media.IsConnected || media.HasVideo;
    const auto microphone = TextsOf(media.Microphone, true);
    IsMicMuted = !microphone.IsOn;
    CanUseMic = microphone.CanUse;
    MicCaption = microphone.Caption;
    MicState = microphone.State;
    const auto speaker = TextsOf(media.Speaker, false);
    IsSpeakerMuted = !speaker.IsOn;
    CanUseSpeaker = speaker.CanUse;
    SpeakerCaption = speaker.Caption;
    SpeakerState = speaker.State;
}

Task<> DingSessionViewModel::_toggleZoom()
{
    // The picture has always zoomed this long after the press; the wait once let the view be laid out anew first.
    // Ours needs no layout for it, so the wait only paces the change.
    co_await Delay(300ms);
    IsZoomedIn = !IsZoomedIn;
}

Task<> DingSessionViewModel::_checkQuality()
{
    const double previous = CurrentCallQuality;
    const double quality = co_await _sipService->GetCurrentCallQuality(_sipSession);
    _log.Info("Current Call Quality :{0}", quality);
    CurrentCallQuality = quality;
    CallQualityIsLow = IsLow(quality) && IsLow(previous) && !std::exchange(_lowQualityAlertShown, true);

    const bool isGone = quality < 0 && previous < 0 && !co_await _sipService->IsInCall();
    if (isGone || _frame->Current()->CurrentPageType() != Pages::DingSessionPage)
        co_await Dismiss(false);
}

Task<> DingSessionViewModel::Dismiss(bool timeOut)
{
    const auto finishing = KeepAlive();
    if (!std::exchange(_isEnding, true)) {
        if (timeOut)
            co_await _sipSession->BackgroundTimeout(_ding.SipTo, _ding.Id);
        else if (_sipSession->IsAccepted())
            co_await _sipService->HangupCall(_ding, _sipSession, {});
        else
            co_await _sipSession->DeclineCall(_ding.SipTo, _ding.Id);
    }
    co_await _exit();
}

void DingSessionViewModel::_stopTimers()
{
    _inactivity.Stop();
    _qualityTimer.Stop();
    Partners->Stop();
}

/// Every end of a call leads here, most of them by several roads and some long after the next call has begun.
Task<> DingSessionViewModel::_exit()
{
    if (std::exchange(_hasExited, true))
        co_return;
    const auto finishing = KeepAlive();
    _stopTimers();
    // The session may be in the middle of raising its notification, or the frame of a navigation.
    co_await NextTurn();

    _sipSession->SetIsLonelySession(true);
    co_await _sipSession->CleanUp();

    const bool hasSuccessor = IsRetired() && _frame->Root()->CurrentPageType() == Pages::DingSessionPage;
    if (hasSuccessor)
        co_return;
    // The agent begins with a request to the cloud, for which a finished call's screen need not stay up.
    Spawn(_incomingDingAgent->Start());
    _frame->Home();
}

} // namespace Pevra

#include "moc_DingSessionViewModel.cpp"
