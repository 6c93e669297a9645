// A command line, as the launcher, a toast's action or a second start hands it over. Arguments are separated by zero
// bytes.

#include "Pevra.Platform/Lifecycle/Activation.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    const auto arguments = Fuzzing::Text(data, size).split(QChar(0));
    Activation::InformationAskedFor(arguments);
    try {
        Activation::FromArguments(arguments);
    } catch (const std::exception&) {
        // The user is told what is wrong with the command line.
    }
    return 0;
}
