/*
 * Turns a past event into the texts and icons of a list row, and tests it against a filter. The
 * factory builds a row and passes it through Update, which stores the event and derives the kind,
 * the recording status and the time from it. A row can therefore be refreshed in place by calling
 * Update again. Filtering looks at the stored event and not at the displayed texts.
 */
#include "HistoryEntryModel.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

#include <QLocale>

namespace Pevra {

namespace {

constexpr auto CallKind = "ding";
constexpr auto MotionKind = "motion";
constexpr auto OnDemandKind = "on_demand";

constexpr auto AcceptedCallIcon = "/Assets/event_accepted_call.png";
constexpr auto MissedCallIcon = "/Assets/event_missed_call.png";
constexpr auto MotionIcon = "/Assets/event_motion.png";
constexpr auto OnDemandIcon = "/Assets/event_live_view.png";
constexpr auto RecordingReadyIcon = "/Assets/event_status_ready.png";
constexpr auto RecordingProcessingIcon = "/Assets/event_status_processing.png";
constexpr auto RecordingErrorIcon = "/Assets/event_status_error.png";

} // namespace

std::shared_ptr<HistoryEntryModel> HistoryEntryModel::FromHistoryEntry(const HistoryEntry& entry,
                                                                       const QString& porchletDescription)
{
    auto model = std::make_shared<HistoryEntryModel>();
    model->Update(entry);
    // Set here and not in Update, so a later Update keeps the device description that was chosen
    // when the row was built.
    model->PorchletDescription =
        porchletDescription.trimmed().isEmpty() ? entry.PorchletDescription : porchletDescription;
    return model;
}

void HistoryEntryModel::Update(const HistoryEntry& entry)
{
    // The three steps below read Model, so it has to be replaced first. They write separate
    // properties and do not depend on each other.
    Model = entry;
    _showKind();
    _showRecordingStatus();
    _showTime();
}

bool HistoryEntryModel::MatchesCriteria(FilterCriteria criteria) const
{
    switch (criteria) {
    case FilterCriteria::AllActivity:
        return true;
    case FilterCriteria::Calls:
        // Answered and missed calls both pass.
        return Model.Kind == CallKind;
    case FilterCriteria::Motion:
        return Model.Kind == MotionKind;
    case FilterCriteria::LiveView:
        return Model.Kind == OnDemandKind;
    }
    // Reached when the value is none of the enumerators, which ParseFilterCriteria allows: "9"
    // becomes a filter that no entry matches.
    return false;
}

void HistoryEntryModel::_showKind()
{
    const auto show = [this](const char* textKey, const char* icon) {
        Description = Resources::Text(textKey);
        Icon = icon;
    };
    // The answered call has to be tested before the plain call. A kind that is neither a call nor
    // on demand falls through to the motion texts, where being answered changes the words but not
    // the icon.
    if (Model.Kind == CallKind && Model.Answered)
        show("HistoryEntryModel_AcceptedCallDescription_Answered_Pevra", AcceptedCallIcon);
    else if (Model.Kind == CallKind)
        show("HistoryEntryModel_MissedCallDescription_Missed_Pevra", MissedCallIcon);
    else if (Model.Kind == OnDemandKind)
        show("HistoryEntryModel_OnDemandDescription_Live_View", OnDemandIcon);
    else if (Model.Answered)
        show("HistoryEntryModel_AcceptedMotionDescription_Answered_Motion", MotionIcon);
    else
        show("HistoryEntryModel_MissedMotionDescription_Motion", MotionIcon);
}

void HistoryEntryModel::_showRecordingStatus()
{
    const auto show = [this](const QString& description, const QString& icon) {
        ActionDescription = description;
        ActionIcon = icon;
    };
    // The status is compared letter for letter. One that is not empty, "ready" or "processing" is
    // shown as an error.
    IsReady = Model.RecordingStatus == "ready";
    if (Model.RecordingStatus.isEmpty())
        show({}, {});
    else if (IsReady)
        show(Resources::Text("HistoryEntryModel_Recording_Ready"), RecordingReadyIcon);
    else if (Model.RecordingStatus == "processing")
        show(Resources::Text("HistoryEntryModel_Recording_Processing"), RecordingProcessingIcon);
    else
        show(Resources::Text("HistoryEntryModel_Recording_Error"), RecordingErrorIcon);
}

void HistoryEntryModel::_showTime()
{
    const QLocale locale;
    // The limit is the first moment of the current day, so an event at exactly that moment is
    // already "today", and one a second earlier gets its date. An event dated ahead of the clock
    // also counts as today.
    const bool isToday = Model.Created >= Clock::Current().Now().date().startOfDay();
    const auto day = isToday ? Resources::Text("HistoryEntryModel_HistoryEntryModel_Today")
                             : locale.toString(Model.Created.date(), QLocale::ShortFormat);
    // The C locale's short time has seconds.
    const auto timeFormat = locale.timeFormat(QLocale::ShortFormat).remove(":ss");
    RelativeTime = day + ' ' + locale.toString(Model.Created.time(), timeFormat);
}

} // namespace Pevra

#include "moc_HistoryEntryModel.cpp"
