/*
 * Gathers the partners offered during a call, keeps a row for each of their primary commands and
 * shows the rows of the selected partner with states read from the service. While the panel is
 * open, a timer sends the actions that its rows ask for and then selects the same partner again to
 * refresh the states. The rows stay in _commands, so a later selection finds the same objects.
 */
#include "PartnerPanelViewModel.h"

#include "Pevra.App/Common/PartnerAddress.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra {

namespace {

constexpr auto AlarmPartnerCode = "adt_pulse";
constexpr Duration ErrorShown = 2s;

// Authorization alone is not enough: at least one of the three addresses must be there. An
// authorized partner with only a StoreUri is offered, one with none of them is not.
bool IsOffered(const PevraPlusPartner& partner)
{
    return partner.IsAuthorized &&
           !(partner.OauthUrl.isEmpty() && partner.AppUri.isEmpty() && partner.StoreUri.isEmpty());
}

} // namespace

PartnerPanelViewModel::PartnerPanelViewModel(std::shared_ptr<IPevraPlusService> pevraPlusService,
                                             std::shared_ptr<IAdtService> adtService)
    : _pevraPlusService(std::move(pevraPlusService)), _adtService(std::move(adtService))
{}

Task<> PartnerPanelViewModel::CheckForIntegrations(Ding ding)
{
    AuthorizedPartners = Map(Filter(co_await _pevraPlusService->GetPartners(), IsOffered), PartnerModel::FromPartner);
    for (const auto& partner : AuthorizedPartners) {
        auto& model = partner->Model;
        if (model.Code == AlarmPartnerCode)
            model.ApiCommands = _adtService->PopulateApiCommands(model, ToText(ding.Id));
        for (const auto& status : Filter(model.ApiCommands, &PevraPlusPartnerCommand::PrimaryCommand))
            _commands[model.Id].push_back(std::make_shared<PartnerCommandModel>(status));
        if (partner->IsIntegrated(ding.PorchletId))
            HasIntegrations = true;
    }
}

void PartnerPanelViewModel::Stop()
{
    _pevraPlusTimer.Stop();
    Retire();
}

void PartnerPanelViewModel::_toggleIntegrations()
{
    _pevraPlusTimer.Stop();
    IntegrationsOpened = !IntegrationsOpened;
    PartnerSelected = !IntegrationsOpened;
}

Task<> PartnerPanelViewModel::_selectedPartnerChanged(std::shared_ptr<PartnerModel> partner)
{
    // A partner without commands gets an empty list here, which leads to its app below. The copy
    // keeps the loop independent of the map while it waits.
    const auto commands = _commands[partner->Model.Id];
    // Only a change of partner empties the rows, so that a refresh of the same one updates them in
    // place.
    if (SelectedPartner.Get() != partner)
        SelectedPartnerCommands.Clear();
    SelectedPartner = partner;
    PartnerSelected = true;
    const auto awaiting = Busy(AwaitingPartnerResponse);
    co_await Delay(150ms);

    if (commands.empty()) {
        if (!partner->Model.AppUri.isEmpty())
            PartnerAddress::Open(partner->Model.AppUri, partner->Model.AppUri);
        co_return;
    }
    for (const auto& command : commands)
        command->Show(co_await _adtService->ApiCommand(command->Status));
    // The user may have chosen another partner during the reads, and that one's rows must not be
    // replaced.
    if (SelectedPartner.Get() != partner)
        co_return;
    if (SelectedPartnerCommands.IsEmpty())
        SelectedPartnerCommands = commands;
    // The panel may have been closed meanwhile; then the timer stays stopped.
    if (IntegrationsOpened)
        _pevraPlusTimer.Start();
}

Task<> PartnerPanelViewModel::_sendRequestedActions()
{
    const auto requested = Filter(SelectedPartnerCommands, [](const auto& command) {
        return command->AwaitingResponse && !command->CommandSuccess;
    });
    // The order matters: the flag is set only when there is something to send, so an idle tick
    // leaves it clear. A tick during a send ends here.
    if (requested.empty() || std::exchange(_isSending, true))
        co_return;
    const std::shared_ptr partner = SelectedPartner.Get();
    for (const auto& command : requested) {
        const auto outcome = co_await _adtService->ApiCommand(command->Action);
        command->AwaitingResponse = false;
        if (outcome.CommandError) {
            // The error shows for ErrorShown before the next command goes out: if the first of two
            // fails, the second is sent 2 s later.
            const auto failing = Busy(command->CommandError);
            co_await Delay(ErrorShown);
        }
    }
    _isSending = false;
    // Selecting another partner a second time would open its app again.
    if (SelectedPartner.Get() == partner)
        co_await _selectedPartnerChanged(partner);
}

} // namespace Pevra

#include "moc_PartnerPanelViewModel.cpp"
