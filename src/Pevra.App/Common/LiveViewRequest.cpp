/*
 * Asks the cloud for a live view, then has events polled every second instead of every ten until
 * StopWaiting is called; if 30 seconds pass first, timedOut is raised. The timer starts only once
 * the cloud has answered, so the request's own duration does not count.
 */
#include "LiveViewRequest.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

LiveViewRequest::LiveViewRequest(std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                                 std::shared_ptr<IDingService> dingService)
    : _incomingDingAgent(std::move(incomingDingAgent)), _dingService(std::move(dingService))
{}

Task<> LiveViewRequest::Send(qint64 deviceId)
{
    _isWaiting = true;
    co_await _dingService->InitiateVideoOnDemand(deviceId);
    // StopWaiting may have run during the await; going on would quicken the poll again for a
    // request that is over.
    if (!_isWaiting)
        co_return;
    _incomingDingAgent->ChangeDingCheckInterval(VodDingInterval);
    _timer.Start();
}

void LiveViewRequest::StopWaiting()
{
    _isWaiting = false;
    _timer.Stop();
    _incomingDingAgent->ChangeDingCheckInterval(StandardDingInterval);
}

Task<> LiveViewRequest::ShowUnavailable()
{
    co_await MessageDialog{
        .Content = Resources::Text("VideoOnDemandViewModel_OnTick_We_were_unable_to_connect_to_your_Pevra_Device"),
        .Title = Resources::Text("VideoOnDemandViewModel_OnTick_Live_View_Unavailable")}
        .Show();
}

void LiveViewRequest::_onTick()
{
    // The quick poll outlasts the time-out and ends only with StopWaiting.
    _timer.Stop();
    Q_EMIT timedOut();
}

} // namespace Pevra

#include "moc_LiveViewRequest.cpp"
