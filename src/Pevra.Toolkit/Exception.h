#pragma once

#include <QString>

#include <stdexcept>

namespace Pevra {

/// A failure with a message that may be logged or shown.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString MessageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace Pevra
