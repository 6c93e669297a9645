#pragma once

#include "Pevra.App/Common/LiveViewRequest.h"
#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

/// The waiting room of a live view. The device's call arrives like any other event and opens the call page; this only
/// asks for it and marks it as wanted, so that it starts with sound. Without a device nothing is asked for.
class VideoOnDemandViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(bool, IsConnecting)
    PEVRA_PROPERTY(bool, IsError)
    /// Why it failed: the cloud was out of reach, or the device never called. A refusal says why in its own dialog.
    PEVRA_PROPERTY(bool, IsUnreachable)
    PEVRA_PROPERTY(bool, IsTimedOut)
    /// Asks for the live view, also after a failure.
    PEVRA_COMMAND(Start, _start)

    VideoOnDemandViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                           std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                           std::shared_ptr<LiveViewRequest> request);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    Task<> _start();
    void _stopWaiting();
    void _fail();
    void _onHandlingDing(const std::shared_ptr<DingHandlingEventArgs>& args);
    void _onTimedOut();

    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
    const std::shared_ptr<LiveViewRequest> _request;
    std::shared_ptr<PevraDevice> _model;
};

} // namespace Pevra
