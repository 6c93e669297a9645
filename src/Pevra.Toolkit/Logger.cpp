#include "Logger.h"

#include "Secrets.h"

#include <QFile>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <sys/stat.h>

namespace Pevra {

namespace {

constexpr std::size_t ErrorFileSize = 512 * 1024;
constexpr std::size_t OlderErrorFiles = 1;

const std::shared_ptr<spdlog::sinks::dist_sink_mt>& Outputs()
{
    static const auto outputs = std::make_shared<spdlog::sinks::dist_sink_mt>(
        std::vector<spdlog::sink_ptr>{std::make_shared<spdlog::sinks::stderr_sink_mt>()});
    return outputs;
}

} // namespace

Logger::Logger(const QString& name) : _logger(std::make_shared<spdlog::logger>(name.toStdString(), Outputs()))
{
    _logger->flush_on(spdlog::level::err);
}

void Logger::_write(Level level, const QString& message, const std::exception* error) const
{
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto line = error ? message + ": " + MessageOf(*error) : message;
    // A line may quote a whole answer: its beginning says enough, and masking it all would hold the thread.
    _logger->log(levels[qToUnderlying(level)], "{}", MaskedBeginning(line).toStdString());
}

void LogOutput::AddErrorFile(const QString& path)
{
    try {
        // Errors quote what the user did, so each file, the older ones included, is the user's alone.
        spdlog::file_event_handlers privately;
        privately.after_open = [](const auto&, std::FILE* stream) { fchmod(fileno(stream), S_IRUSR | S_IWUSR); };
        const auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            QFile::encodeName(path).toStdString(), ErrorFileSize, OlderErrorFiles, false, privately);
        file->set_level(spdlog::level::err);
        Outputs()->add_sink(file);
    } catch (const spdlog::spdlog_ex& error) {
        Logger("LogOutput").Error(error, "Errors are not written to a file");
    }
}

void LogOutput::Redirect(std::shared_ptr<spdlog::sinks::sink> sink)
{
    Outputs()->set_sinks({std::move(sink)});
}

} // namespace Pevra
