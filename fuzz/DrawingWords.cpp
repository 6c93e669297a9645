// A partner's drawing, whose words are read out for assistive tools.

#include "Pevra.App/Controls/Partners/DrawingWords.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto words = Pevra::DrawingWords(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (words.size() > 500)
        __builtin_trap();
    return 0;
}
