#pragma once

#include "FilterCriteria.h"
#include "Pevra.Models/HistoryEntry.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A past event as the activity lists show it.
class HistoryEntryModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Description)
    PEVRA_PROPERTY(QString, PorchletDescription)
    PEVRA_PROPERTY(QString, Icon)
    /// The state of the recording as a picture and in words; both are empty without a recording.
    PEVRA_PROPERTY(QString, ActionIcon)
    PEVRA_PROPERTY(QString, ActionDescription)
    /// The recording can be played.
    PEVRA_PROPERTY(bool, IsReady)
    PEVRA_PROPERTY(QString, RelativeTime)
    PEVRA_PROPERTY(bool, IsSelected)

    HistoryEntry Model;

    /// A device description that is not blank replaces the one that the event carries.
    static std::shared_ptr<HistoryEntryModel> FromHistoryEntry(const HistoryEntry& entry,
                                                               const QString& porchletDescription = {});

    /// Shows the event as it stands now: it may have been answered or recorded since, and "today" may be over.
    void Update(const HistoryEntry& entry);

    bool MatchesCriteria(FilterCriteria criteria) const;

private:
    void _showKind();
    void _showRecordingStatus();
    void _showTime();
};

} // namespace Pevra
