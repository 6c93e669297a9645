/*
 * Opens a recording's page, either from an event's id or from a history entry that the caller
 * already has. The id is first looked up in the fetched history, and both ways then pass through
 * the same checks in Open. The result tells whether the page was opened.
 */
#include "RecordingActivator.h"

#include "Pevra.App/Models/HistoryEntryModel.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

RecordingActivator::RecordingActivator(std::shared_ptr<IFrameLocator> frame,
                                       std::shared_ptr<ISessionService> sessionService,
                                       std::shared_ptr<ISipService> sipService,
                                       std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : _frame(std::move(frame)), _sessionService(std::move(sessionService)), _sipService(std::move(sipService)),
      _pevraDeviceService(std::move(pevraDeviceService))
{}

Task<bool> RecordingActivator::OpenEvent(quint64 eventId)
{
    // Saves fetching the history when nobody is signed in; Open checks again afterwards.
    if (!_sessionService->IsLoggedIn())
        co_return false;
    try {
        const auto history = co_await _pevraDeviceService->History();
        // Open is awaited inside the try, so its exceptions too are logged here and become false.
        if (const auto entry = FindFirst(history, [&](const HistoryEntry& event) { return event.Id == eventId; }))
            co_return co_await Open(*entry);
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to look up event {0}", eventId);
    }
    co_return false;
}

// Has no catch of its own, so a direct caller gets any exception. The entry is taken by value
// because it must outlive the suspension below.
Task<bool> RecordingActivator::Open(HistoryEntry entry)
{
    // Asked only now: a call may have begun, or the user logged out, while the history was fetched.
    if (const auto session = co_await _sipService->CurrentSession(); session && session->IsActive()) {
        _log.Info("Cannot load recording - There is an active sip session");
        co_return false;
    }
    if (!_sessionService->IsLoggedIn() || entry.RecordingStatus != "ready")
        co_return false;
    _frame->Current()->Navigate(Pages::RecordingPage, HistoryEntryModel::FromHistoryEntry(entry));
    co_return true;
}

} // namespace Pevra
