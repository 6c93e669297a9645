/*
 * Hands out one shared network manager, made on first use, and replaces it on Renew. A replaced
 * manager waits in Retired until its last reply is destroyed. The shared state has no lock, so
 * calls belong on one thread.
 */
#include "NetworkManagers.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <set>

namespace Pevra {

namespace {

struct Managers
{
    QNetworkAccessManager* Current = nullptr;
    /// Those with exchanges still under way.
    std::set<QNetworkAccessManager*> Retired;
};

Managers& All()
{
    // They must end while the application object is still whole.
    static auto* const managers = [] {
        qAddPostRoutine([] {
            auto& all = All();
            delete std::exchange(all.Current, nullptr);
            // Deleting a manager destroys its replies, which can call `leave`. The set has been
            // emptied by then, so that finds nothing to erase and schedules no second deletion.
            for (auto* retired : std::exchange(all.Retired, {}))
                delete retired;
        });
        return new Managers;
    }();
    return *managers;
}

void Retire(QNetworkAccessManager* manager)
{
    All().Retired.insert(manager);
    const auto leave = [manager] {
        if (All().Retired.erase(manager) > 0)
            manager->deleteLater();
    };
    const auto exchanges = manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    if (exchanges.isEmpty())
        return leave();
    const auto left = std::make_shared<qsizetype>(exchanges.size());
    for (auto* exchange : exchanges) {
        // Waits for destruction, not for the finish, since a finished reply may still be read.
        QObject::connect(exchange, &QObject::destroyed, manager, [left, leave] {
            if (--*left == 0)
                leave();
        });
    }
}

} // namespace

QNetworkAccessManager& NetworkManagers::Current()
{
    auto& all = All();
    if (!all.Current)
        all.Current = new QNetworkAccessManager;
    return *all.Current;
}

void NetworkManagers::Renew()
{
    if (auto* old = std::exchange(All().Current, nullptr))
        Retire(old);
}

} // namespace Pevra
