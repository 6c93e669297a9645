#pragma once

#include "Ding.h"

#include <QDateTime>

namespace Pevra {

struct Bandwidth
{
    float AudioIn = 0;
    float AudioOut = 0;
    float VideoIn = 0;
    float VideoOut = 0;
};

/// The report on one call. A moment that never came is a null date-time.
struct Statistics
{
    Pevra::Ding Ding;
    QDateTime AppOpenTime;
    QDateTime SipConnectionTime;
    QDateTime AnswerClickTime;
    QString Error;
    QDateTime HangupTime;
    /// "local", "declined", "background_timeout", "error" or "remote".
    QString HangUpReason;
    /// The message of the call's last change of state.
    QString HangUpCode;
    float Quality = 0;
    bool AlwaysWifi = false;
    Bandwidth AverageBandwidth;
    Bandwidth MinimumBandwidth;
    Bandwidth MaximumBandwidth;
};

} // namespace Pevra
