// The path language of vector icons, as an icon reads and draws its path, and writes it back.

#include "Pevra.Controls/Utils/PathGeometryParser.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    try {
        if (const auto geometry = PathGeometryParser::Parse(Fuzzing::Text(data, size))) {
            ToPainterPath(*geometry);
            PathGeometryParser::Parse(PathGeometryParser::ParseBack(*geometry));
        }
    } catch (const PathFormatException&) {
        // An icon with a malformed path draws nothing.
    }
    return 0;
}
