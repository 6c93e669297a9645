#pragma once

#include "Pevra.App/Models/HistoryEntryModel.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Opens the recording that a launch names by its event.
class RecordingLookup : public Owner
{
public:
    RecordingLookup(std::shared_ptr<IFrameLocator> frame, std::shared_ptr<IPevraDeviceService> pevraDeviceService)
        : _frame(std::move(frame)), _pevraDeviceService(std::move(pevraDeviceService))
    {}

    /// The event among the recent ones; none when it is not there or they cannot be read.
    Task<std::shared_ptr<HistoryEntryModel>> Find(quint64 eventId);

    /// Shows the recording in the current frame; false, and nothing happens, without an entry whose recording is ready.
    bool Open(const std::shared_ptr<HistoryEntryModel>& entry);

private:
    Logger _log{"RecordingLookup"};
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
