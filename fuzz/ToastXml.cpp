// The toast XML that the cloud sends through the relay, with its texts, actions and event id.

#include "Pevra.Platform/Notifications/ToastNotification.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    try {
        ToastNotification::Parse(Fuzzing::Text(data, size)).EventId();
    } catch (const std::exception&) {
        // Not a toast.
    }
    return 0;
}
