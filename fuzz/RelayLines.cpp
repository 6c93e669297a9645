// A line of the push relay's stream, and the toast, tile or other message that it carries.

#include "Pevra.Platform/Notifications/PushNotificationChannel.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    const auto line = RelaySubscription::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!line || !line->IsMessage)
        return 0;
    try {
        if (const auto toast = PushNotificationChannel::Read(line->Body, line->Tag).Toast)
            toast->EventId();
    } catch (const std::exception&) {
        // The channel drops it, and logs why.
    }
    return 0;
}
