/*
 * Remembers a notification channel for each sign-in and sends toasts there when events are raised.
 * Registration stores the channel under the sign-in's token; _announce later resolves each token
 * to its account again and publishes through the relay if the event's audience contains that
 * account. A token that no longer finds an account is passed over, but its channel stays in the
 * map.
 */
#include "PushRegistrations.h"

#include "Pevra.Toolkit/Format.h"

namespace Pevra::Sandbox {

namespace {

QString ToastOf(const Event& event, const Device& device)
{
    // The event's id appears twice, as the launch argument and as a parameter. The description is
    // escaped because it becomes part of the XML.
    return Format(R"(<toast launch="{0}">)"
                  R"(<visual><binding><text>{1}</text><text>{2}</text><param>{0}</param></binding></visual>)"
                  R"(<actions><action content="View" arguments="view"/>)"
                  R"(<action content="Dismiss" arguments="dismiss" activationType="background"/></actions>)"
                  R"(</toast>)",
                  event.Id, event.Kind == EventKind::Motion ? "Motion detected" : "Someone is at the door",
                  device.Description.toHtmlEscaped());
}

} // namespace

PushRegistrations::PushRegistrations(World& world)
    : _accounts(world.Get<Accounts>()), _devices(world.Get<Devices>()), _relay(world.Get<PushRelay>())
{
    world.Api.Route("PUT device", this, &PushRegistrations::_register);
    world.Get<Events>().OnRaised([this](const Event& event) { _announce(event); });
}

Answer PushRegistrations::_register(const Request& request)
{
    const auto token = request.Require("auth_token");
    if (!_accounts.FindByToken(token))
        throw Refusal(401, "You need to log in before continuing.");
    request.Require("device[metadata][app_version]");
    // Registering again with the same token replaces the channel.
    Channels[token] = request.RequireFilled("device[push_notification_token]");
    return Answer::NoContent();
}

void PushRegistrations::_announce(const Event& event)
{
    // Whoever asks for a live view knows of it.
    if (event.Kind == EventKind::LiveView)
        return;
    for (const auto& [token, channel] : Channels) {
        // Goes by sign-in, not by account: an account with two registered tokens gets the toast on
        // both channels.
        if (const Account* account = _accounts.FindByToken(token); account && event.Audience.contains(account->Id))
            _relay.Publish(channel, ToastOf(event, _devices.Get(event.DeviceId)));
    }
}

} // namespace Pevra::Sandbox
