/*
 * Takes the user to the page that fits their subscription. Without a profile that is the login
 * page; otherwise a wait page shows while the status is fetched, and then the plan's page or the
 * offer replaces it. If no status comes, the user is led back to where they were, or home.
 */
#include "CloudRecordingActivator.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Frame.h"

namespace Pevra {

namespace {

// A missing billing part or plan counts as no plan. A plan named "lifetime" counts even when it is
// not marked as paid.
bool HasPlan(const SubscriptionStatus& status)
{
    if (!status.Billing || !status.Billing->Plan)
        return false;
    return status.Billing->Plan->IsPaid || status.Billing->Plan->Name == "lifetime";
}

} // namespace

CloudRecordingActivator::CloudRecordingActivator(std::shared_ptr<IFrameLocator> frame,
                                                 std::shared_ptr<ISubscriptionService> subscriptionService,
                                                 std::shared_ptr<ISessionService> sessionService)
    : _frame(std::move(frame)), _subscriptionService(std::move(subscriptionService)),
      _sessionService(std::move(sessionService))
{}

Task<> CloudRecordingActivator::Go(QString)
{
    if (!_sessionService->Profile()) {
        _frame->Current()->Navigate(Pages::LoginPage);
        co_return;
    }

    // The plan's pages start a fresh history, so the menu has to be there to lead away from them.
    if (_frame->Current() == _frame->Root())
        _frame->Home();
    _frame->Current()->Navigate(Pages::WaitPage);
    const auto status = co_await _readStatus();

    // The user may have moved on during the request. The wait page doubles as the sign that they
    // have not; if it is gone, the result is dropped rather than pulling them away.
    const bool isStillWaiting = _frame->Current()->CurrentPageType() == Pages::WaitPage;
    if (!isStillWaiting)
        co_return;
    if (status) {
        _frame->Current()->Navigate(HasPlan(*status) ? Pages::CloudRecordingPage : Pages::BeginSubscriptionPage,
                                    std::make_shared<SubscriptionStatus>(*status));
        // Must follow the navigation, so that Back cannot lead to the wait page.
        _frame->ClearCurrentFrameHistory();
    } else if (_frame->Current()->CanGoBack()) {
        _frame->GoBack();
    } else {
        _frame->Home();
    }
}

Task<std::optional<SubscriptionStatus>> CloudRecordingActivator::_readStatus()
{
    try {
        if (const std::optional<SubscriptionStatus> status = co_await _subscriptionService->Status())
            co_return status;
        // Caught just below, so a missing status is logged and handled like a failed request.
        throw Exception("The billing service gave no status");
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to get subscription status");
        co_return std::nullopt;
    }
}

} // namespace Pevra
