#pragma once

#include "BandwidthLog.h"

#include "Pevra.Linphone/ILinphoneService.h"

namespace Pevra {

/// The report on one session's call: its moments and outcome are noted as they happen, and the rest when it is sent.
class CallStatistics
{
public:
    /// A connect operation begins.
    void Begin(const Ding& ding, const QDateTime& appOpenTime);
    /// The component has answered a placing of the call, or failed it.
    void Placed() { _record.SipConnectionTime = Clock::Current().Now(); }
    void Answered() { _record.AnswerClickTime = Clock::Current().Now().toUTC(); }
    /// "declined", "local" or "background_timeout": this side ends the call.
    void EndedBy(const QString& reason) { _record.HangUpReason = reason; }
    void Failed(const QString& error);
    /// Every change of state that the session follows; the last one tells how the call ended.
    void Heard(const QString& message) { _record.HangUpCode = message; }
    /// Takes a bandwidth sample when one is due and the component has one.
    void Sample(const ILinphoneService& component);

    /// The record as it is sent, with the call's quality, its end and its bandwidth. A call that nobody on this side
    /// ended was ended by the far end.
    const Statistics& Complete(float quality);

private:
    Statistics _record;
    BandwidthLog _bandwidthLog;
};

} // namespace Pevra
