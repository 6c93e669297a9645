#pragma once

#include "Pevra.App/Models/PartnerCommandModel.h"
#include "Pevra.App/Models/PartnerModel.h"
#include "Pevra.Contracts/IAdtService.h"
#include "Pevra.Contracts/IPevraPlusService.h"
#include "Pevra.Models/Ding.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// The partner commands of a call. Nothing that happens here holds up the call itself.
class PartnerPanelViewModel : public ObservableObject
{
    Q_OBJECT

public:
    static constexpr Duration PevraPlusCommandExecuteInterval = 2s;

    /// One of the partners may use the event's device.
    PEVRA_PROPERTY(bool, HasIntegrations)
    PEVRA_PROPERTY(bool, IntegrationsOpened)
    PEVRA_LIST(std::shared_ptr<PartnerModel>, AuthorizedPartners)
    PEVRA_OBJECT(PartnerModel, SelectedPartner)
    /// The panel shows the selected partner's commands in place of the partners.
    PEVRA_PROPERTY(bool, PartnerSelected)
    /// The states are being read.
    PEVRA_PROPERTY(bool, AwaitingPartnerResponse)
    PEVRA_LIST(std::shared_ptr<PartnerCommandModel>, SelectedPartnerCommands)
    PEVRA_COMMAND(ToggleIntegrations, _toggleIntegrations)
    PEVRA_COMMAND(SelectedPartnerChanged, _selectedPartnerChanged)

    PartnerPanelViewModel(std::shared_ptr<IPevraPlusService> pevraPlusService, std::shared_ptr<IAdtService> adtService);

    Task<> CheckForIntegrations(Ding ding);
    /// The call is over: nothing more is sent.
    void Stop();

private:
    void _toggleIntegrations();
    Task<> _selectedPartnerChanged(std::shared_ptr<PartnerModel> partner);
    Task<> _sendRequestedActions();

    const std::shared_ptr<IPevraPlusService> _pevraPlusService;
    const std::shared_ptr<IAdtService> _adtService;
    /// By partner. A row remembers an action that was asked for while the panel is closed.
    std::map<qint64, std::vector<std::shared_ptr<PartnerCommandModel>>> _commands;
    Timer _pevraPlusTimer{PevraPlusCommandExecuteInterval, [this] { return _sendRequestedActions(); }};
    bool _isSending = false;
};

} // namespace Pevra
