/*
 * Decodes raw fuzz bytes to text and turns a leaked secret into a crash. WatchLog puts a sink
 * behind the log, the sink hands each message's payload to ExpectNoneOf, and the first match
 * prints its reason to stderr and aborts.
 */
#include "Fuzzing.h"

#include "Pevra.Toolkit/Logger.h"

#include <spdlog/sinks/base_sink.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Pevra::Fuzzing {

namespace {

class WatchingSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit WatchingSink(QStringList planted) : _planted(std::move(planted)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        ExpectNoneOf(_planted, QString::fromUtf8(message.payload.data(), qsizetype(message.payload.size())),
                     "a log line");
    }

    void flush_() override {}

private:
    const QStringList _planted;
};

} // namespace

QString Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void WatchLog(const QStringList& planted)
{
    LogOutput::Redirect(std::make_shared<WatchingSink>(planted));
}

void ExpectNoneOf(const QStringList& planted, const QString& text, const char* where)
{
    for (const auto& secret : planted) {
        // The match is exact and respects case, so each escaped spelling must be listed; an empty
        // entry would match any text.
        if (text.contains(secret)) {
            std::fprintf(stderr, "The secret %s is in %s: %s\n", qPrintable(secret), where, qPrintable(text));
            std::abort();
        }
    }
}

} // namespace Pevra::Fuzzing
