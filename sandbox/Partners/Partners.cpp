/*
 * Plays the cloud's side of two partner services and the alarm company's own site. An account
 * first authorises a partner, which creates an entry in its Standing; integration then puts
 * devices into that entry, and the alarm commands work only while the alarm partner's entry
 * exists. For the alarm company, the listing gives the address of the consent page, and that page
 * holds the code which the authorization route expects. The API handlers find the Standing through
 * the authenticated account, and Of creates an empty one at first use.
 */
#include "Partners.h"

#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Format.h"
#include "sandbox/Accounts/Accounts.h"

namespace Pevra::Sandbox {

Partners::Partners(World& world)
    : Site(world.AddHost("/", Scheme::Http)), Store("https://store.porchglow.example/app"),
      _accounts(world.Get<Accounts>()), _devices(world.Get<Devices>())
{
    world.Api.Route("GET pevra_plus/partners", this, &Partners::_list);
    // Both verbs share a handler, which looks at the request's verb to tell adding from removing.
    for (const QString verb : {"POST", "DELETE"}) {
        world.Api.Route(verb + " pevra_plus/partners/{id}/authorization", this, &Partners::_authorize);
        world.Api.Route(verb + " pevra_plus/devices/partners/{id}/integration", this, &Partners::_integrate);
        world.Api.Route(verb + " pevra_plus/devices/{device}/partners/{id}/integration", this, &Partners::_integrate);
    }
    for (const QString verb : {"GET", "POST"})
        world.Api.Route(verb + " pevra_plus/adt_pulse/{subject}", this, &Partners::_command);

    Site.Route("GET consent", this, &Partners::_consentPage);
    Site.Route("GET pictures/{name}",
               [](const Request& request) { return Answer::Asset("Partners/" + request.Parameters["name"]); });
}

Json Partners::_describe(Id id, const Standing& standing) const
{
    const auto picture = [this](const QString& name) { return Site.Url("pictures/" + name + ".svg"); };
    // The entry's presence is what counts as authorised, even with no devices in it.
    // "integrated_devices" is left out without an entry and is an empty list for one without
    // devices.
    const auto linked = standing.Linked.find(id);
    const auto logo = picture(id == Alarm ? "alarm" : "lamp");
    Json partner{{"id", id}, {"icon_url", logo}, {"logo_url", logo}, {"authorized", linked != standing.Linked.end()}};
    if (linked != standing.Linked.end())
        partner["integrated_devices"] = Map(linked->second, [](qint64 device) { return Json{{"id", device}}; });

    if (id == App) {
        partner.update({{"name", "Porchglow"},
                        {"code", "porchglow"},
                        {"authorization_type", "app"},
                        {"app_uri", {{"windows", "com.porchglow.app://home"}}},
                        {"store_uri", Json::array({{{"windows", Store}}})}});
        return partner;
    }
    // The return address travels inside another address's query, so its own colons and slashes
    // must be encoded.
    const auto consent = Site.Url("consent?client_id=pevra&redirect_uri=") + QUrl::toPercentEncoding(Site.Url("done"));
    partner.update(
        {{"name", "Harbor Alarm"}, {"code", "adt_pulse"}, {"authorization_type", "oauth"}, {"oauth_url", consent}});
    // Position 1 gives "pictures/slide1.svg" on the partners' site, position 2
    // "pictures/slide2.svg".
    for (const int position : {1, 2})
        partner["slides_url"].push_back(
            {{"id", position}, {"position", position}, {"url", picture(Format("slide{0}", position))}});
    return partner;
}

Answer Partners::_list(const Request& request)
{
    const auto& standing = Of(_accounts.Authenticate(request));
    return Answer::Ok(Json::array({_describe(Alarm, standing), _describe(App, standing)}));
}

Answer Partners::_authorize(const Request& request)
{
    auto& linked = Of(_accounts.Authenticate(request)).Linked;
    const auto id = qint64(request.Id());
    if (id != Alarm && id != App)
        throw Refusal::NotFound();
    // Removing the entry also drops its devices, and removing one that is not there still
    // succeeds. A repeated POST keeps the devices, because try_emplace leaves an existing entry
    // alone.
    if (request.Verb == "DELETE")
        linked.erase(id);
    else if (request.Require("authorization_code") == (id == Alarm ? Code : QString()))
        linked.try_emplace(id);
    else
        throw Refusal(422, "The partner did not accept the authorisation.");
    return Answer::NoContent();
}

Answer Partners::_integrate(const Request& request)
{
    const Account& account = _accounts.Authenticate(request);
    request.Require("integration[metadata][location_id]");
    // An iterator into the stored map, not a copy: Of returns the same Standing each time, so the
    // end check and the changes below act on the account's own data.
    const auto linked = Of(account).Linked.find(qint64(request.Id()));
    if (linked == Of(account).Linked.end())
        throw Refusal(403, "The partner is not authorised.");

    // Without {device} in the path, all devices that pass the other two tests are meant. An
    // account that owns a doorbell and a chime thus links just the doorbell.
    const auto devices = Filter(_devices.Of(account), [&](const Device* device) {
        const bool isMeant = !request.Parameters.contains("device") || device->Id == qint64(request.Id("device"));
        return isMeant && device->OwnerId == account.Id && !device->IsChime();
    });
    // Also reached when the path names a chime or a device of another owner.
    if (devices.empty())
        throw Refusal::NotFound();
    for (const Device* device : devices) {
        if (request.Verb == "POST")
            linked->second.insert(device->Id);
        else
            linked->second.erase(device->Id);
    }
    return Answer::NoContent();
}

Answer Partners::_command(const Request& request)
{
    auto& standing = Of(_accounts.Authenticate(request));
    request.RequireFilled("ding_id");
    const auto subject = request.Parameters["subject"];
    if (!standing.Linked.contains(Alarm) || !QStringList{"system", "light", "lock"}.contains(subject))
        throw Refusal::NotFound();
    // POST switches on and GET only reads. Both answer with the state afterwards, such as "light":
    // true.
    if (request.Verb == "POST")
        standing.SwitchedOn.insert(subject);
    return Answer::Ok({{subject.toStdString(), standing.SwitchedOn.contains(subject)}});
}

Answer Partners::_consentPage(const Request& request) const
{
    auto page = Answer::Asset("Partners/consent.html");
    // The address comes from the query and lands in HTML, so it is escaped first.
    page.Body.replace("$redirect", request.RequireFilled("redirect_uri").toHtmlEscaped().toUtf8());
    page.Body.replace("$code", Code.toUtf8());
    return page;
}

} // namespace Pevra::Sandbox
