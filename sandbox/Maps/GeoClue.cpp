/*
 * Answers the calls by which a program asks GeoClue for its position. The constructor publishes
 * one client and one location on the bus; CreateClient hands every caller that client, and its
 * Start emits LocationUpdated with the path where the coordinates are to be read.
 */
#include "GeoClue.h"

#include "Geocoder.h"
#include "Pevra.Toolkit/Exception.h"

namespace Pevra::Sandbox {

namespace {

constexpr auto Manager = "/org/freedesktop/GeoClue2/Manager";
constexpr auto Client = "/org/freedesktop/GeoClue2/Client/1";
constexpr auto ClientInterface = "org.freedesktop.GeoClue2.Client";
constexpr auto Location = "/org/freedesktop/GeoClue2/Client/1/Location/0";

} // namespace

GeoClue::GeoClue(World&)
{
    const auto& home = Geocoder::Streets().front();
    _bus.Publish(Location, "org.freedesktop.GeoClue2.Location",
                 {{"Latitude", home.Latitude}, {"Longitude", home.Longitude}});
    _bus.Publish(Client, ClientInterface, {{"DesktopId", ""}});

    _bus.AddMethod(Manager, "CreateClient", [](const QVariantList&) { return QVariantList{ObjectPath(Client)}; });
    _bus.AddMethod(Manager, "DeleteClient", [this](const QVariantList&) {
        ++ClientsDeleted;
        return QVariantList();
    });
    _bus.AddMethod(Client, "Start", [this](const QVariantList&) {
        // Read at each call, so a change takes effect at the next Start.
        if (!IsAllowed)
            throw Exception("Geolocation is disabled");
        // There is no earlier location to name, so the old path is "/".
        _bus.Emit(Client, ClientInterface, "LocationUpdated", {ObjectPath("/"), ObjectPath(Location)});
        return QVariantList();
    });
}

} // namespace Pevra::Sandbox
