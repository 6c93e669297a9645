/*
 * Times a call by repeating it for at least 20 ms in each of three trials and keeping the lowest
 * average.
 */
#include "TimeGrowth.h"

#include <QElapsedTimer>

namespace Pevra::Testing {

double SecondsPerRead(const std::function<void()>& read)
{
    constexpr qint64 trialNanoseconds = 20'000'000;
    double fastest = std::numeric_limits<double>::max();
    for (int trial = 0; trial < 3; ++trial) {
        QElapsedTimer timer;
        timer.start();
        int reads = 0;
        // The body runs first, so reads is at least 1 when it divides.
        do {
            read();
            ++reads;
        } while (timer.nsecsElapsed() < trialNanoseconds);
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e9 / reads);
    }
    return fastest;
}

} // namespace Pevra::Testing
