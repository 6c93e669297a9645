/*
 * Turns the event loop by hand, either ten times or until a condition holds.
 */
#include "Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Pevra::Testing {

namespace {

void HandleEvents()
{
    QCoreApplication::processEvents();
    // processEvents leaves objects passed to deleteLater for an outer event loop; this call
    // deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void Settle()
{
    constexpr int Turns = 10;
    for (int turn = 0; turn < Turns; ++turn)
        HandleEvents();
}

bool Eventually(const std::function<bool()>& condition, Duration patience)
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
        HandleEvents();
    }
    return true;
}

} // namespace Pevra::Testing
