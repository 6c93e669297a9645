/*
 * Gets one position from GeoClue over the system bus. GetPosition has the manager create a client,
 * Locate sets it up, starts it and waits for its first location, and the client is deleted whether
 * or not that worked. An exception on the way, the timeout included, is logged and leaves the
 * result empty.
 */
#include "Geolocator.h"

#include "Bus.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>

namespace Pevra::Geolocator {

namespace {

/// Leaves the user time to answer the desktop's question about access.
constexpr Duration FixTimeout = 30s;
constexpr uint AccuracyExact = 8;

BusObject GeoClue(const QString& path, const QString& interface)
{
    return {QDBusConnection::SystemBus, "org.freedesktop.GeoClue2", path, "org.freedesktop.GeoClue2." + interface};
}

Task<QVariantList> SetProperty(const BusObject& object, const QString& name, const QVariant& value)
{
    // The Set method takes a variant, so the value is wrapped; unwrapped, it would go out under
    // its own type and not match the signature.
    return object.PropertiesInterface().Call("Set", {object.Interface, name, QVariant::fromValue(QDBusVariant(value))});
}

Task<Geopoint> Locate(BusObject client)
{
    const Deferred<QString> location;
    // Connected before Start, so that a location announced at once is not missed. The signal
    // carries the old path and then the new one, hence index 1.
    const BusSignal updates(client, "LocationUpdated", [location](const QVariantList& paths) {
        location.Resolve(paths.value(1).value<QDBusObjectPath>().path());
    });
    // Counts from here, so the setup calls below use up part of the time.
    Timer giveUp(FixTimeout, [location] { location.Reject(Exception("No position was found in time")); });
    giveUp.Start();

    co_await SetProperty(client, "DesktopId", QGuiApplication::desktopFileName());
    co_await SetProperty(client, "RequestedAccuracyLevel", AccuracyExact);
    co_await client.Call("Start");
    const auto fix = co_await GeoClue(co_await location.Wait(), "Location").Properties();
    co_return Geopoint{fix["Latitude"].toDouble(), fix["Longitude"].toDouble()};
}

} // namespace

Task<std::optional<Geopoint>> GetPosition()
{
    const auto manager = GeoClue("/org/freedesktop/GeoClue2/Manager", "Manager");
    // Declared outside the try block so that it can be deleted after a failure in Locate. It stays
    // invalid when CreateClient fails, and then there is nothing to delete.
    QVariant client;
    std::optional<Geopoint> position;
    try {
        client = (co_await manager.Call("CreateClient")).value(0);
        position = co_await Locate(GeoClue(client.value<QDBusObjectPath>().path(), "Client"));
    } catch (const std::exception& error) {
        Logger("Geolocator").Info(error, "The position is not available");
    }
    // Until then the desktop shows that the position is in use. Nothing depends on the answer.
    if (client.isValid())
        static_cast<void>(manager.Call("DeleteClient", {client}));
    co_return position;
}

} // namespace Pevra::Geolocator
