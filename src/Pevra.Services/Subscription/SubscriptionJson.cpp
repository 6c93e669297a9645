#include "SubscriptionJson.h"

#include "Pevra.Services/JsonReaders.h"

namespace Pevra {

namespace {

template <typename Reader>
auto OptionalObject(const Json& object, Read::Key key, Reader read)
{
    return Read::IsObject(object, key) ? std::optional(read(Read::Object(object, key))) : std::nullopt;
}

SubscriptionPlan ReadPlan(const Json& plan)
{
    return {
        .Id = Read::Long(plan, "id"),
        .Amount = Read::Double(plan, "amount"),
        .AmountInCents = Read::Double(plan, "amount_in_cents"),
        .Interval = Read::String(plan, "interval"),
        .IsPaid = Read::Bool(plan, "is_paid"),
        .IsTrial = Read::Bool(plan, "is_trial"),
        .Name = Read::String(plan, "name"),
    };
}

BillingDescriptor ReadBilling(const Json& billing)
{
    return {
        .Amount = Read::Double(billing, "amount"),
        .Billable = Read::Bool(billing, "billable"),
        .IsBillable = Read::Bool(billing, "is_billable"),
        .NextBillingAt = Read::NullableDateTimeOffset(billing, "next_billing_at"),
        .NextBillingDate = Read::NullableDateTimeOffset(billing, "next_billing_date"),
        .PaymentAttempts = Read::Int(billing, "payment_attempts"),
        .Plan = OptionalObject(billing, "plan", ReadPlan),
        .Quantity = Read::Int(billing, "quantity"),
        .StartedAt = Read::NullableDateTimeOffset(billing, "started_at"),
    };
}

BillingDevice ReadDevice(const Json& device)
{
    return {
        .Description = Read::String(device, "description"),
        .PorchletId = Read::Long(device, "porchlet_id"),
        .IsActive = Read::Bool(device, "is_active"),
        .IsInTrial = Read::Bool(device, "is_in_trial"),
        .IsMissing = Read::Bool(device, "is_missing"),
        .TrialEndsAt = Read::NullableDateTimeOffset(device, "trial_ends_at"),
        .TrialEndsIn = Read::Int(device, "trial_ends_in"),
    };
}

} // namespace

SubscriptionStatus ReadSubscriptionStatus(const Json& status)
{
    return {
        .Id = Read::Long(status, "id"),
        .Billing = OptionalObject(status, "billing", ReadBilling),
        .Devices = Read::Objects(status, "devices", ReadDevice),
        .FriendlyState = Read::String(status, "friendly_state"),
        .State = Read::String(status, "state"),
        .Plans = Read::Objects(status, "plans", ReadPlan),
    };
}

SubscriptionNotification ReadSubscriptionNotification(const Json& notice)
{
    return {
        .Message = Read::String(notice, "message"),
        .NotificationType = Read::String(notice, "type"),
        .Url = Read::String(notice, "url"),
        .ActionLink = Read::String(notice, "action_link"),
    };
}

CreditCardToken ReadCreditCardToken(const Json& card)
{
    return {
        .Id = Read::Long(card, "id"),
        .CardType = Read::String(card, "cc_type"),
        .DisplayExpiry = Read::String(card, "display_expiry"),
        .DisplayNumber = Read::String(card, "display_number"),
        .IsActive = Read::Bool(card, "is_active"),
        .IsDefault = Read::Bool(card, "is_default"),
        .LastDigits = Read::String(card, "last_digits"),
        .Month = Read::String(card, "month"),
        .Year = Read::String(card, "year"),
    };
}

} // namespace Pevra
