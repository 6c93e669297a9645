#pragma once

#include "Event.h"
#include "Pevra.Toolkit/Clock.h"
#include "sandbox/Devices/Devices.h"

#include <map>

namespace Pevra::Sandbox {

/// The cloud's events, and the routes of those in progress and their calls.
class Events : public Feature
{
public:
    explicit Events(World& world);

    /// Starts an event now, for everyone who has the device and has not turned such alerts off.
    Event& Raise(EventKind kind, qint64 deviceId = DemoDevice::FrontDoor);
    /// Puts an event into the history as the newest, and gives it an id unless it has one.
    Event& Add(Event event);
    /// Calls the observer with each event that starts, before any client can see it.
    void OnRaised(std::function<void(Event&)> observer) { _observers.push_back(std::move(observer)); }

    static bool IsActive(const Event& event);
    /// Authenticates the request and gives the event in its path; 404 unless it is the caller's to see.
    Event& Visible(const Request& request);

    /// By id, which is the order in which they happened. It begins as the demo account's history.
    std::map<quint64, Event> All;
    /// Where the calls of the events that start from now on are answered.
    std::vector<CallEndpoint> Endpoints;
    /// How long an event stays in progress when nobody hangs up or keeps it alive.
    Duration Lifetime = 60s;

private:
    Event& _start(Event event);
    Json _describe(const Event& event);
    Answer _active(const Request& request);
    Answer _requestLiveView(const Request& request);
    Answer _keepAlive(const Request& request);
    Answer _takeReport(const Request& request);

    Accounts& _accounts;
    Devices& _devices;
    std::vector<std::function<void(Event&)>> _observers;
    /// Beyond what a double can hold, so that a client that loses digits is found out.
    quint64 _nextId = 6'300'000'000'000'000'001;
};

} // namespace Pevra::Sandbox
