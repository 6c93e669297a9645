#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace Pevra::Testing {

/// A shape of hostile input, built at a size that the test chooses.
template <typename Input>
struct InputShape
{
    const char* Name;
    std::function<Input(int size)> Make;
    int Size;
};

/// Makes `open`, `piece` as many times as asked, and `close`.
template <typename Text>
auto RepeatedPieces(const char* open, const QString& piece, const char* close)
{
    return [=](int count) { return Text(open) + Text(piece.toUtf8()).repeated(count) + Text(close); };
}

/// Makes `open`, the pieces that `format` makes of each number up to the count asked, and `close`.
template <typename Text>
auto NumberedPieces(const char* open, const QString& format, const char* close)
{
    return [=](int count) {
        QString pieces;
        for (int index = 0; index < count; ++index)
            pieces += format.arg(index);
        return Text(open) + Text(pieces.toUtf8()) + Text(close);
    };
}

/// Seconds that one `read` takes: the fastest of a few timings, each repeating it for some milliseconds, so that
/// neither a busy machine nor the grain of the clock decides.
double SecondsPerRead(const std::function<void()>& read);

/// Checks that `read` takes time proportional to each shape's size, or to n log n: the shape is built at its size and
/// at eight times that, and the larger may take at most 24 times as long, where a quadratic reader takes 64 times.
template <typename Input>
void ExpectTimeProportionalToSize(const std::vector<InputShape<Input>>& shapes,
                                  const std::function<void(const Input&)>& read)
{
    constexpr int factor = 8;
    for (const auto& [name, make, size] : shapes) {
        const auto small = make(size);
        const auto large = make(factor * size);
        const auto growth = SecondsPerRead([&] { read(large); }) / SecondsPerRead([&] { read(small); });
        EXPECT_LT(growth, 3 * factor) << name;
    }
}

} // namespace Pevra::Testing
