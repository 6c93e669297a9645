#pragma once

#include <QStringList>

#include <memory>

namespace Pevra::Testing {

/// Collects what is logged while it lives, as lines of the form "info DingService: Unable to get active dings".
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList Lines() const;
    /// How many lines contain the text.
    int Count(const QString& text) const;
    bool Contains(const QString& text) const { return Count(text) > 0; }

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

} // namespace Pevra::Testing
