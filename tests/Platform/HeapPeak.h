#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace Pevra::Testing {

/// The most that the process's heap held at once beyond what it held when this was made, looked at every millisecond
/// on a thread of its own. Memory that the allocator keeps after it is freed does not count.
class HeapPeak
{
public:
    HeapPeak();
    ~HeapPeak();
    Q_DISABLE_COPY_MOVE(HeapPeak)

    qint64 Growth() const { return _peak - _start; }

private:
    const qint64 _start;
    std::atomic<qint64> _peak;
    std::atomic<bool> _isDone = false;
    std::thread _watcher;
};

} // namespace Pevra::Testing
