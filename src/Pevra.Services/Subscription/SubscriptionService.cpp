#include "SubscriptionService.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Logged.h"
#include "SubscriptionJson.h"

namespace Pevra {

namespace {

/// The account's devices that the billing service does not know yet, then those it knows and the account still has.
std::vector<BillingDevice> Merge(std::vector<BillingDevice> billed,
                                 const std::vector<std::shared_ptr<PevraDevice>>& devices)
{
    std::erase_if(billed, [&](const BillingDevice& entry) {
        return std::ranges::none_of(devices, [&](const auto& device) { return device->Id == entry.PorchletId; });
    });
    std::vector<BillingDevice> merged;
    for (const auto& device : devices) {
        if (DeviceKinds::IsChimeFamily(device->Kind))
            continue;
        if (const auto entry = std::ranges::find(billed, device->Id, &BillingDevice::PorchletId); entry != billed.end())
            entry->Kind = device->Kind;
        else
            merged.push_back({.Description = device->Description, .Kind = device->Kind, .PorchletId = device->Id});
    }
    merged.insert(merged.end(), billed.begin(), billed.end());
    return merged;
}

} // namespace

SubscriptionService::SubscriptionService(std::shared_ptr<IConfigurationService> configurationService,
                                         std::shared_ptr<ISessionService> sessionService,
                                         std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : PevraSubscriptionServiceBase("SubscriptionService", std::move(configurationService), std::move(sessionService)),
      _pevraDeviceService(std::move(pevraDeviceService))
{}

Task<std::optional<SubscriptionStatus>> SubscriptionService::Status()
{
    return Logged(*this, _log, "Unable to get subscription status", _status(), std::nullopt);
}

Task<bool> SubscriptionService::SelectPlan(qint64 planId)
{
    return Succeeds(_change("POST", "subscriptions/plan", {"subscription[plan_id]", planId}),
                    "Unable to select subscription plan");
}

Task<bool> SubscriptionService::SelectDevice(qint64 deviceId)
{
    return Succeeds(_change("POST", "subscriptions/device", {"subscription[porchlet_id]", deviceId}),
                    "Unable to select device");
}

Task<bool> SubscriptionService::RemoveDevice(qint64 deviceId)
{
    return Succeeds(_change("DELETE", "subscriptions/device", {"subscription[porchlet_id]", deviceId}),
                    "Unable to remove device");
}

Task<std::optional<SubscriptionStatus>> SubscriptionService::_status()
{
    const auto address = QueryString("subscriptions", {{"subscription[user_id]", Profile().Id}});
    auto status = ReadSubscriptionStatus(co_await RequestObject({"GET", address}));
    status.Devices = Merge(status.Devices, co_await _pevraDeviceService->List());
    co_return status;
}

Task<> SubscriptionService::_change(QByteArray method, QString path, RequestParam subject)
{
    co_await Write(method, path, {{"subscription[user_id]", Profile().Id}, subject});
}

} // namespace Pevra
