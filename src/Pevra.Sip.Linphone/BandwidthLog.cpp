#include "BandwidthLog.h"

#include "Pevra.Toolkit/Collections.h"

#include <numeric>

namespace Pevra {

bool BandwidthLog::IsSampleDue() const
{
    return _samples.empty() || Clock::Current().Elapsed() - _sampledAt >= BandwidthIntervalMs;
}

void BandwidthLog::Add(const LinphoneBandwidth& sample)
{
    _samples.push_back(sample);
    _sampledAt = Clock::Current().Elapsed();
}

void BandwidthLog::Summarize(Statistics& statistics) const
{
    for (const auto& [sampled, reported] : {std::pair{&LinphoneBandwidth::AudioIn, &Bandwidth::AudioIn},
                                            {&LinphoneBandwidth::AudioOut, &Bandwidth::AudioOut},
                                            {&LinphoneBandwidth::VideoIn, &Bandwidth::VideoIn},
                                            {&LinphoneBandwidth::VideoOut, &Bandwidth::VideoOut}}) {
        const auto values = Filter(Map(_samples, sampled), [](float value) { return value > 0; });
        if (values.empty())
            continue;
        statistics.MinimumBandwidth.*reported = std::ranges::min(values);
        statistics.MaximumBandwidth.*reported = std::ranges::max(values);
        statistics.AverageBandwidth.*reported =
            static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()));
    }
}

} // namespace Pevra
