/*
 * A thread keeps raising an atomic peak to the bytes now in use until the destructor stops and
 * joins it.
 */
#include "HeapPeak.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace Pevra::Testing {

namespace {

qint64 Held()
{
#if __has_feature(address_sanitizer)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const auto use = mallinfo2();
    // Blocks that the allocator maps separately are not in uordblks, so hblkhd is added.
    return qint64(use.uordblks + use.hblkhd);
#endif
}

} // namespace

HeapPeak::HeapPeak()
    : _start(Held()), _peak(_start), _watcher([this] {
          while (!_isDone) {
              // A failed exchange reloads peak, so the loop tries again while held is still
              // larger.
              for (auto held = Held(), peak = _peak.load(); held > peak && !_peak.compare_exchange_weak(peak, held);) {
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
      })
{}

HeapPeak::~HeapPeak()
{
    _isDone = true;
    _watcher.join();
}

} // namespace Pevra::Testing
