#pragma once

#include "Pevra.App/Common/LiveViewRequest.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "ZoneEditorViewModelBase.h"

namespace Pevra {

/// Edits the drawn zones of a hard-wired doorbell. The drawing happens in a packaged web page, which lies over a
/// silent live view of the device; the zones can be edited and saved whether or not that view ever comes.
class MotionZones2ViewModel : public ZoneEditorViewModelBase
{
    Q_OBJECT

public:
    /// The address of the drawing page; empty until the cloud has taken the request for the live view.
    PEVRA_PROPERTY(QString, MotionZonesUri)
    /// The zones as they were last handed to the drawing page or received from it.
    PEVRA_PROPERTY(QString, ZoneData)
    PEVRA_PROPERTY(bool, IsConnecting, true)
    /// The live view has not come.
    PEVRA_PROPERTY(bool, IsError)
    /// The video sink that the markup gives for the live view.
    PEVRA_PROPERTY(QObject*, MediaElement)

    PEVRA_COMMAND(Load, _load)
    /// The drawing page is ready for its data.
    PEVRA_COMMAND(NavigationCompleted, _navigationCompleted)
    /// Takes a notification of the drawing page.
    PEVRA_COMMAND(ScriptNotify, _scriptNotify)
    /// Saves the edits in ZoneData.
    PEVRA_COMMAND(Save, _save)

    MotionZones2ViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                          std::shared_ptr<IPevraDeviceService> pevraDeviceService,
                          std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
                          std::shared_ptr<IDingService> dingService,
                          std::shared_ptr<IUserHardwareService> userHardwareService);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

Q_SIGNALS:
    /// A function of the drawing page is to be called with these texts as its arguments.
    void scriptRequested(const QString& name, const QStringList& texts = {});

private:
    Task<> _load();
    Task<> _onHandlingDing(std::shared_ptr<DingHandlingEventArgs> args);
    Task<> _onTimedOut();
    Task<> _dismiss();

    void _navigationCompleted();
    void _scriptNotify(const QString& value);
    Task<> _save();

    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
    const std::shared_ptr<IUserHardwareService> _userHardwareService;
    LiveViewRequest _liveView;
    /// The event that was taken over, with its session.
    std::shared_ptr<DingHandlingEventArgs> _call;
};

} // namespace Pevra
