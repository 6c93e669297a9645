#include "SpokenName.h"

namespace Pevra {

QString SpokenName(const QString& sentence)
{
    // Removed in this order, so a longer one comes before those that it contains.
    constexpr const char* Fillers[]{"live view", "live stream ", "show me the ", "go to my ", "go to the ",
                                    "show me ",  "show my ",     "show the ",    "show ",     "open the ",
                                    "open my ",  "open ",        "play me the ", "play my ",  "play the ",
                                    "from my ",  "from the",     "on my ",       "on the",    "the "};

    auto name = sentence.toLower().replace(" pevra app ", " ");
    name = name.remove("pevra app ").trimmed();
    name = name.remove(" pevra app").trimmed();
    for (const auto* filler : Fillers)
        name.remove(filler);
    return name.trimmed();
}

} // namespace Pevra
