#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.App/Models/LinkedPorchletModel.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// The name, volume, address and links of a chime. There is nothing to press: what the user has changed is sent every
/// five seconds, and when the page is left.
class ChimeSettingsViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    /// While it is blank, the chime keeps the name that the cloud has.
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(double, Volume)
    PEVRA_PROPERTY(QString, Address)
    PEVRA_LIST(std::shared_ptr<LinkedPorchletModel>, LinkedPorchlets)
    /// The links are loading.
    PEVRA_PROPERTY(bool, IsProcessing)
    PEVRA_COMMAND(ChangeLocation, _changeLocation)
    PEVRA_COMMAND(TestSound, _testSound)
    PEVRA_COMMAND(Remove, _remove)

    std::shared_ptr<PevraDevice> Model;

    ChimeSettingsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                           std::shared_ptr<IChimeService> chimeService);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    struct Changes
    {
        bool Name = false;
        bool Volume = false;
        bool Alerts = false;

        bool Any() const { return Name || Volume || Alerts; }
    };

    void _changeLocation();
    Task<> _testSound();
    Task<> _remove();

    Task<> _loadLinks();
    void _onEdited(const char* property, bool& change);
    void _announceName(const QString& name);
    /// Sends the pending changes.
    Task<> _handleUserActivity();
    Task<> _sendNameAndVolume();

    Logger _log{"ChimeSettingsViewModel"};
    const std::shared_ptr<IChimeService> _chimeService;
    Changes _pending;
    bool _isSending = false;
    QString _acceptedName;
    Timer _timer{5s, [this] { return _handleUserActivity(); }};
};

} // namespace Pevra
