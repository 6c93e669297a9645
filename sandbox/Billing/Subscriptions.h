#pragma once

#include "PaymentService.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Sandbox {

/// The billing API: each account's plan, the devices under it and its cards. Every account starts on a trial.
class Subscriptions : public Feature
{
public:
    enum PlanId : qint64 { Trial = 1, Monthly, Yearly };

    struct Subscription
    {
        qint64 Plan = Trial;
        std::set<qint64> ActiveDevices;
        /// By id.
        std::map<qint64, PaymentService::Card> Cards;
        qint64 DefaultCard = 0;
    };

    explicit Subscriptions(World& world);

    Subscription& Of(const Account& account) { return _subscriptions[account.Id]; }

    /// The page that the notice of a trial pops up, if any.
    QString NoticeUrl;

private:
    /// Checks the headers, and the user id in the field of that name.
    Account& _authenticate(const Request& request, const QString& userField = "subscription[user_id]");

    Answer _status(const Request& request);
    Answer _notice(const Request& request);
    Answer _selectPlan(const Request& request);
    Answer _switchDevice(const Request& request);
    Answer _listCards(const Request& request);
    Answer _addCard(const Request& request);
    Answer _changeCard(const Request& request);

    Accounts& _accounts;
    Devices& _devices;
    PaymentService& _payments;
    std::map<qint64, Subscription> _subscriptions;
    qint64 _nextCardId = 501;
};

} // namespace Pevra::Sandbox
