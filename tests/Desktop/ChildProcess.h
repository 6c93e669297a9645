#pragma once

#include "Support/Waiting.h"

#include <QProcess>

namespace Pevra::Testing {

/// A real process, which ends with this object at the latest. Waiting for it keeps the sandbox answering.
class ChildProcess
{
public:
    explicit ChildProcess(const QString& program, const QStringList& arguments = {})
    {
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(program, arguments);
    }

    ~ChildProcess() { _process.close(); }

    /// Waits for its end, and gives its exit status; -1 when it crashed or goes on.
    int Finish()
    {
        const bool hasEnded = Eventually([this] { return _process.state() == QProcess::NotRunning; });
        return hasEnded && _process.error() == QProcess::UnknownError ? _process.exitCode() : -1;
    }

    QString Output() { return _output += _process.readAll(); }

    [[nodiscard]] bool Prints(const QString& text, int times = 1)
    {
        return Eventually([&] { return Output().count(text) >= times; });
    }

private:
    QProcess _process;
    QByteArray _output;
};

} // namespace Pevra::Testing
