// The rewrite of the ids of every clients-API answer, and the parsing of what it gives.

#include "Pevra.Services/AnswerIds.h"
#include "Pevra.Toolkit/Json.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto rewritten = Pevra::WithIdsAsText(Pevra::Fuzzing::Text(data, size));
    Pevra::ParseJson(rewritten);
    return 0;
}
