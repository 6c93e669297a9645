#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace Pevra {

struct SubscriptionPlan
{
    qint64 Id = 0;
    double Amount = 0;
    double AmountInCents = 0;
    /// "lifetime" for a plan that is paid once.
    QString Interval;
    bool IsPaid = false;
    bool IsTrial = false;
    QString Name;
};

struct BillingDescriptor
{
    double Amount = 0;
    bool Billable = false;
    bool IsBillable = false;
    std::optional<QDateTime> NextBillingAt;
    std::optional<QDateTime> NextBillingDate;
    int PaymentAttempts = 0;
    std::optional<SubscriptionPlan> Plan;
    int Quantity = 0;
    std::optional<QDateTime> StartedAt;
};

struct BillingDevice
{
    QString Description;
    QString Kind;
    qint64 PorchletId = 0;
    /// The plan covers the device.
    bool IsActive = false;
    bool IsInTrial = false;
    bool IsMissing = false;
    std::optional<QDateTime> TrialEndsAt;
    int TrialEndsIn = 0;
};

/// The account's cloud-recording subscription.
struct SubscriptionStatus
{
    qint64 Id = 0;
    std::optional<BillingDescriptor> Billing;
    std::vector<BillingDevice> Devices;
    /// The state as it is shown to the user.
    QString FriendlyState;
    QString State;
    /// The plans on offer.
    std::vector<SubscriptionPlan> Plans;
};

} // namespace Pevra
