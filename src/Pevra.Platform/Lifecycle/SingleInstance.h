#pragma once

#include "Program.h"

#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Task.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace Pevra {

/// Keeps a program to one process for each user: a second one hands its arguments to the first.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const Program& program);
    ~SingleInstance() override;

    /// True when this process is now the one. False once the one that runs has taken the arguments; until then it
    /// blocks, so it belongs at the start of a program. Fails when that process does not answer.
    bool ClaimOrHandOver(const QStringList& arguments);

    /// Makes way for another process, before this one ends.
    void Release();

    static bool IsRunning(const Program& program);

    /// Completes when the program has taken the arguments, or turned out not to be running.
    static Task<> HandOver(const Program& program, const QStringList& arguments);

Q_SIGNALS:
    void argumentsReceived(const QStringList& arguments);

private:
    void _accept();
    static void _close(QLocalSocket* socket);

    Logger _log{"SingleInstance"};
    QString _socketPath;
    QLockFile _lock;
    QLocalServer _server;
};

} // namespace Pevra
