/*
 * Turns a recognised sentence into navigation. The rule that matched decides between the recent
 * activity, a live view and a recording; for the last two, the device is picked by comparing the
 * account's device names with the sentence. Exceptions from any of these steps end in Go, where
 * they are logged.
 */
#include "VoiceCommandActivator.h"

#include "SpokenName.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/PackagedAddress.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Platform/Voice/VoiceCommandDefinitionManager.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

VoiceCommandActivator::VoiceCommandActivator(std::shared_ptr<IFrameLocator> frame,
                                             std::shared_ptr<ISessionService> sessionService,
                                             std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                                             std::shared_ptr<IPevraStringFunctions> pevraStringFunctions,
                                             std::shared_ptr<RecordingActivator> recordings)
    : _frame(std::move(frame)), _sessionService(std::move(sessionService)),
      _pevraDeviceService(std::move(pevraDeviceService)), _pevraStringFunctions(std::move(pevraStringFunctions)),
      _recordings(std::move(recordings))
{}

void VoiceCommandActivator::Install() const
{
    VoiceCommandDefinitionManager::InstallCommandDefinitions(
        PackagedAddress::FilePath("ms-appx:///CortanaCommands.xml"));
    _log.Info("Cortana set up...");
}

Task<> VoiceCommandActivator::Go(SpeechRecognitionResult result)
{
    try {
        // Gives an empty string when no rule matched, which is then treated as an error.
        const auto command = result.RulePath.value(0);
        _log.Info("Voice command: {0}, text: '{1}'", command, result.Text);
        if (command.isEmpty())
            throw Exception("The sentence is no command");
        co_await _carryOut(command, result.Text);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception in voice command");
    }
}

Task<> VoiceCommandActivator::_carryOut(QString command, QString text)
{
    const bool isActivity = command == "pevraRecentActivity";
    const bool isLiveView = command == "openLiveView";
    // Unknown commands are turned away before the window is activated. Recordings match by prefix,
    // so several rules whose names begin with "openRecording" can share this path.
    if (!isActivity && !isLiveView && !command.startsWith("openRecording")) {
        _log.Error("Command not found: {0}, text: '{1}'", command, text);
        co_return;
    }

    // Comes before the login check, so a user who is signed out still sees the window come up.
    ApplicationView::Current().Activate();
    if (!_sessionService->IsLoggedIn())
        co_return;
    if (isActivity)
        _frame->Home();
    else if (const auto device = co_await _deviceNamedIn(text))
        co_await (isLiveView ? _openLiveView(device) : _openRecording(device));
}

// Picks the device whose whole name occurs in the sentence and is closest to it, or null if there
// is none. "Show me the front door" is reduced to "front door": a device called "Door" is 6 edits
// away and one called "Front door" 0, so the latter wins.
Task<std::shared_ptr<PevraDevice>> VoiceCommandActivator::_deviceNamedIn(QString text)
{
    const auto spokenName = SpokenName(text);
    std::shared_ptr<PevraDevice> chosen;
    int bestDistance = std::numeric_limits<int>::max();
    for (const auto& device : co_await _pevraDeviceService->List()) {
        const auto name = device->Description.toLower();
        // Every string contains the empty one, so a device without a description would otherwise
        // always be a candidate.
        if (name.isEmpty() || !spokenName.contains(name))
            continue;
        const int distance = _pevraStringFunctions->DamerauLevenshteinDistance(name.trimmed(), spokenName);
        // At equal distance the later device in the list wins.
        if (distance <= bestDistance) {
            bestDistance = distance;
            chosen = device;
        }
        // Nothing can be closer than an exact match, so the first one ends the search.
        if (distance == 0)
            break;
    }
    co_return chosen;
}

Task<> VoiceCommandActivator::_openLiveView(std::shared_ptr<PevraDevice> device)
{
    // Hard-wired models can always show a live view; other kinds need video on demand enabled in
    // their settings.
    if (DeviceKinds::IsHardWiredModel(device->Kind) || device->Settings.EnableVod)
        _frame->Current()->Navigate(Pages::VideoOnDemandPage, device);
    else
        co_await ShowMessage(Resources::Text("AppBootStrapperLive_View_Not_Available_for") + ' ' + device->Description);
}

Task<> VoiceCommandActivator::_openRecording(std::shared_ptr<PevraDevice> device)
{
    // Takes the first entry of this device, so "latest" relies on the history being ordered from
    // newest to oldest.
    const auto latest = FindFirst(co_await _pevraDeviceService->History(),
                                  [&](const HistoryEntry& entry) { return entry.PorchletId == device->Id; });
    // Only that one entry is considered: if it is not ready, the user gets the message even when
    // older recordings exist.
    if (latest && latest->RecordingStatus == "ready" && latest->Id != 0)
        co_await _recordings->Open(*latest);
    else
        co_await ShowMessage(Resources::Text("AppBootStrapperNo_Recordings_found_for") + ' ' + device->Description);
}

} // namespace Pevra
