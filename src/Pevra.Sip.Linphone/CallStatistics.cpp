#include "CallStatistics.h"

namespace Pevra {

void CallStatistics::Begin(const Ding& ding, const QDateTime& appOpenTime)
{
    _record.Ding = ding;
    _record.AppOpenTime = appOpenTime;
}

void CallStatistics::Failed(const QString& error)
{
    _record.HangUpReason = "error";
    _record.Error = error;
}

void CallStatistics::Sample(const ILinphoneService& component)
{
    if (!_bandwidthLog.IsSampleDue())
        return;
    if (const auto sample = component.GetCallStats())
        _bandwidthLog.Add(*sample);
}

const Statistics& CallStatistics::Complete(float quality)
{
    _record.Quality = quality;
    _record.HangupTime = Clock::Current().Now().toUTC();
    if (_record.HangUpReason.isEmpty())
        _record.HangUpReason = "remote";
    _bandwidthLog.Summarize(_record);
    return _record;
}

} // namespace Pevra
