#pragma once

#include "sandbox/Devices/Devices.h"

namespace Pevra::Sandbox {

/// Two partner services: an alarm company that asks for consent on a page of its own, and one that is an app.
class Partners : public Feature
{
public:
    enum Id : qint64 { Alarm = 8001, App };

    /// What one account has with the partners.
    struct Standing
    {
        /// The authorised partners, each with the devices that it may use.
        std::map<qint64, std::set<qint64>> Linked;
        /// Those of the alarm company's "system", "light" and "lock" that are on.
        std::set<QString> SwitchedOn;
    };

    explicit Partners(World& world);

    Standing& Of(const Account& account) { return _standings[account.Id]; }

    /// The partners' own site, with the consent page and the pictures. It is plain HTTP, because the browser
    /// engine trusts only the system's authorities.
    Host& Site;
    /// The app partner's page in its store, on the same site over HTTPS, since no other store address is opened.
    const QString Store;
    /// What the consent page hands out.
    const QString Code = "c0de-7f3a=";

private:
    Json _describe(Id id, const Standing& standing) const;
    Answer _list(const Request& request);
    Answer _authorize(const Request& request);
    Answer _integrate(const Request& request);
    Answer _command(const Request& request);
    Answer _consentPage(const Request& request) const;

    Accounts& _accounts;
    Devices& _devices;
    std::map<qint64, Standing> _standings;
};

} // namespace Pevra::Sandbox
