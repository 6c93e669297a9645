// What a process of the same user writes on the single-instance socket: a command line for the running program.

#include "Pevra.Platform/Lifecycle/HandOverMessage.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // The socket reads each part as it arrives.
        HandOverMessage::Reader reader;
        qsizetype start = 0;
        for (const auto end : {bytes.size() / 4, bytes.size() / 2, bytes.size()}) {
            if (const auto arguments = reader.Add(bytes.sliced(start, end - start)))
                HandOverMessage::Write(*arguments);
            start = end;
        }
    } catch (const std::exception&) {
        // The socket is closed.
    }
    return 0;
}
