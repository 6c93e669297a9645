#pragma once

#include "Exception.h"
#include "Format.h"

#include <memory>

namespace spdlog {
class logger;
namespace sinks {
class sink;
} // namespace sinks
} // namespace spdlog

namespace Pevra {

/// A named logger with "{0}" placeholders. It masks secrets, and any thread may use it.
class Logger
{
public:
    explicit Logger(const QString& name);

    template <typename... Arguments>
    void Info(const QString& format, const Arguments&... arguments) const
    {
        _write(Level::Info, Format(format, arguments...));
    }

    template <typename... Arguments>
    void Info(const std::exception& error, const QString& format, const Arguments&... arguments) const
    {
        _write(Level::Info, Format(format, arguments...), &error);
    }

    template <typename... Arguments>
    void Warn(const QString& format, const Arguments&... arguments) const
    {
        _write(Level::Warn, Format(format, arguments...));
    }

    template <typename... Arguments>
    void Error(const QString& format, const Arguments&... arguments) const
    {
        _write(Level::Error, Format(format, arguments...));
    }

    template <typename... Arguments>
    void Error(const std::exception& error, const QString& format, const Arguments&... arguments) const
    {
        _write(Level::Error, Format(format, arguments...), &error);
    }

private:
    enum class Level { Info, Warn, Error };

    void _write(Level level, const QString& message, const std::exception* error = nullptr) const;

    std::shared_ptr<spdlog::logger> _logger;
};

/// Where the lines of all loggers go. To begin with, every level goes to standard error.
namespace LogOutput {

/// From now on errors also go to this file, which is bounded in size.
void AddErrorFile(const QString& path);
/// Replaces all outputs by one.
void Redirect(std::shared_ptr<spdlog::sinks::sink> sink);

} // namespace LogOutput

} // namespace Pevra
