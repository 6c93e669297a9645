#include "RecordingLookup.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Frame.h"

namespace Pevra {

Task<std::shared_ptr<HistoryEntryModel>> RecordingLookup::Find(quint64 eventId)
{
    try {
        for (const auto& event : co_await _pevraDeviceService->History()) {
            if (event.Id == eventId)
                co_return HistoryEntryModel::FromHistoryEntry(event);
        }
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to look up event {0}", eventId);
    }
    co_return nullptr;
}

bool RecordingLookup::Open(const std::shared_ptr<HistoryEntryModel>& entry)
{
    if (!entry || !entry->IsReady)
        return false;
    _frame->Current()->Navigate(Pages::RecordingPage, entry);
    return true;
}

} // namespace Pevra
