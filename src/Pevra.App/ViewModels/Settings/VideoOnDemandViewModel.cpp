/*
 * Asks a device for a live view and waits for its call. Initialize keeps the device, collapses the
 * sidebar and executes Start, which listens for incoming events before it sends the request. The
 * wait ends when an event arrives, when the request times out or when the page is cleaned up, and
 * each of these goes through _stopWaiting.
 */
#include "VideoOnDemandViewModel.h"

#include "Pevra.App/Models/CollapseSidebarRequest.h"
#include "Pevra.Platform/HttpMessages.h"

namespace Pevra {

VideoOnDemandViewModel::VideoOnDemandViewModel(std::shared_ptr<Messenger> messenger,
                                               std::shared_ptr<IFrameLocator> frame,
                                               std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                                               std::shared_ptr<LiveViewRequest> request)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _incomingDingAgent(std::move(incomingDingAgent)),
      _request(std::move(request))
{
    // Connected once for the life of the page, unlike the event handler, which _stopWaiting
    // removes and each start connects again.
    connect(_request.get(), &LiveViewRequest::timedOut, this, &VideoOnDemandViewModel::_onTimedOut);
}

void VideoOnDemandViewModel::Initialize(const std::any& parameter)
{
    _model = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value_or(nullptr);
    if (!_model)
        return;
    DeviceName = _model->Description;
    _messenger->Send(CollapseSidebarRequest{.Collapse = true});
    Start.Execute();
}

void VideoOnDemandViewModel::Cleanup()
{
    _stopWaiting();
    _messenger->Send(CollapseSidebarRequest{.Resume = true});
    PevraViewModelBase::Cleanup();
}

Task<> VideoOnDemandViewModel::_start()
{
    // Start also serves as the retry, so what an earlier failure left behind is cleared first.
    IsError = false;
    IsUnreachable = false;
    IsTimedOut = false;
    IsConnecting = true;
    // Connecting before the request is sent means that a quick call is not missed. After a failed
    // request the handler is still connected, and the unique connection keeps a retry from adding
    // it twice.
    connect(_incomingDingAgent.get(), &IIncomingDingAgent::HandlingDing, this, &VideoOnDemandViewModel::_onHandlingDing,
            Qt::UniqueConnection);
    // The device may have heard the request although its answer was lost, so its call is still listened for.
    try {
        co_await _request->Send(_model->Id);
    } catch (const TransportException&) {
        // The page says so itself, once.
        _fail();
        IsUnreachable = true;
    } catch (const std::exception&) {
        // The exception travels on because a refusal is explained in a dialog of its own; no
        // reason flag is set for it here.
        _fail();
        throw;
    }
}

void VideoOnDemandViewModel::_stopWaiting()
{
    _request->StopWaiting();
    // Removes all of the agent's connections to this object, so later events pass it by until the
    // next start.
    _incomingDingAgent->disconnect(this);
}

void VideoOnDemandViewModel::_fail()
{
    IsConnecting = false;
    IsError = true;
}

void VideoOnDemandViewModel::_onHandlingDing(const std::shared_ptr<DingHandlingEventArgs>& args)
{
    // Whatever the event, the call page is about to take the screen.
    _stopWaiting();
    if (args->Ding.PorchletId != _model->Id)
        return;
    IsConnecting = false;
    // The arguments are shared, so the mark is visible to whoever else holds them, such as the
    // call page's side.
    args->Ding.OnDemand = true;
}

void VideoOnDemandViewModel::_onTimedOut()
{
    _stopWaiting();
    _fail();
    IsTimedOut = true;
    Spawn(LiveViewRequest::ShowUnavailable());
}

} // namespace Pevra

#include "moc_VideoOnDemandViewModel.cpp"
