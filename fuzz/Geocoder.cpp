// The geocoder's answers to a search and to the look-up of a point. The first byte chooses which.

#include "Pevra.Platform/MapService.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    if (size == 0)
        return 0;
    const auto answer = Fuzzing::Text(data + 1, size - 1);
    try {
        if (data[0] % 2 == 0)
            MapService::SearchAnswer(answer);
        else
            MapService::ReverseAnswer(answer);
    } catch (const std::exception&) {
        // The search finds nothing.
    }
    return 0;
}
