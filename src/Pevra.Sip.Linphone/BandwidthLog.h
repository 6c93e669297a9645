#pragma once

#include "Pevra.Linphone/LinphoneTypes.h"
#include "Pevra.Models/Statistics.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

/// The bandwidth samples of one call, at most one in ten seconds.
class BandwidthLog
{
public:
    static constexpr Duration BandwidthIntervalMs = 10000ms;

    bool IsSampleDue() const;
    void Add(const LinphoneBandwidth& sample);

    /// Writes each direction's minimum, maximum and average over the samples in which it carried anything.
    void Summarize(Statistics& statistics) const;

private:
    std::vector<LinphoneBandwidth> _samples;
    Duration _sampledAt{};
};

} // namespace Pevra
