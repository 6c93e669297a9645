// A command line, as the launcher, a toast's action, a speech tool or a second start hands it over, and the spoken
// sentence that it may carry, matched against the installed commands. Arguments are separated by zero bytes.

#include "Pevra.Platform/Lifecycle/Activation.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/Voice/VoiceCommandSet.h"
#include "Support/Fuzzing.h"

namespace {

std::vector<Pevra::VoiceCommandSet> InstalledCommands()
{
    auto sets = Pevra::VoiceCommandSet::Parse(Pevra::Files::Read(PEVRA_VOICE_COMMANDS).value());
    for (auto& set : sets)
        set.PhraseLists["device"] = QStringList{"Front Door", "Back Yard", "Garage (left)"};
    return sets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    static const auto commands = InstalledCommands();
    const auto arguments = Fuzzing::Text(data, size).split(QChar(0));
    Activation::InformationAskedFor(arguments);
    try {
        const auto activation = Activation::FromArguments(arguments);
        if (activation.Kind == ActivationKind::VoiceCommand) {
            for (const auto& set : commands)
                set.Match(activation.Argument);
        }
    } catch (const std::exception&) {
        // The user is told what is wrong with the command line.
    }
    return 0;
}
