/*
 * Sends the log to a sink that formats each message into a line and keeps it in memory; the
 * destructor redirects the log to a new stderr sink.
 */
#include "LogCapture.h"

#include "Pevra.Toolkit/Logger.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Pevra::Testing {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    QStringList Lines()
    {
        // base_sink holds this mutex while it calls sink_it_, so a thread that logs can't change
        // the list during the copy.
        const std::lock_guard lock(mutex_);
        return _lines;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        _lines << QString::fromStdString(
            fmt::format("{} {}: {}", to_string_view(message.level), message.logger_name, message.payload));
    }

    void flush_() override {}

private:
    QStringList _lines;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>())
{
    LogOutput::Redirect(_sink);
}

LogCapture::~LogCapture()
{
    LogOutput::Redirect(std::make_shared<spdlog::sinks::stderr_sink_mt>());
}

QStringList LogCapture::Lines() const
{
    return _sink->Lines();
}

int LogCapture::Count(const QString& text) const
{
    return static_cast<int>(Lines().filter(text).size());
}

} // namespace Pevra::Testing
