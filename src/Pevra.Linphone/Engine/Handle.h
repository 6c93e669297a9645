#pragma once

#include <memory>

namespace Pevra {

/// Owns one reference to an object of the library.
template <typename T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

template <typename T>
Handle<T> Own(T* object, void (*unref)(T*))
{
    return {object, unref};
}

} // namespace Pevra
