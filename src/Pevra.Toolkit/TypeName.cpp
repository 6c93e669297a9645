/*
 * Asks the C++ ABI's demangler for a type's readable name and falls back on the raw name when it
 * gives none.
 */
#include "TypeName.h"

#include <cxxabi.h>

#include <memory>

namespace Pevra {

QString TypeName(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : type.name());
}

} // namespace Pevra
