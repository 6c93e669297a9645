#include "ChimeLinkedPorchletsViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra {

ChimeLinkedPorchletsViewModel::ChimeLinkedPorchletsViewModel(std::shared_ptr<Messenger> messenger,
                                                             std::shared_ptr<IFrameLocator> frame,
                                                             std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                             std::shared_ptr<IChimeService> chimeService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _chimeService(std::move(chimeService))
{
    Save.EnableWhen([this] { return !IsProcessing && !IsSaving; }, IsProcessing, IsSaving);
}

void ChimeLinkedPorchletsViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    DeviceSetupMode = Model != nullptr;
    UpdateSettingsMode = Model == nullptr;
    _chimeId = Model ? Model->DeviceId : ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value()->Id;
    Spawn(_load());
}

Task<> ChimeLinkedPorchletsViewModel::_load()
{
    const auto loading = Busy(IsProcessing);
    LinkedPorchlets = Map(co_await _chimeService->LinkedPorchlets(_chimeId), LinkedPorchletModel::FromLinkedPorchlet);
}

Task<> ChimeLinkedPorchletsViewModel::_save()
{
    const auto finishing = KeepAlive();
    const auto saving = Busy(IsSaving);
    QStringList unlinked;
    for (const auto& row : LinkedPorchlets) {
        if (!DeviceSetupMode)
            co_await row->Save(_chimeService, _chimeId, row->Model);
        else if (!co_await _linkNewChime(row))
            unlinked << row->Description;
    }
    // The wizard goes on all the same, but the chime would stay silent for these without anyone knowing.
    if (!unlinked.isEmpty())
        co_await ShowMessage(
            Format(Resources::Text("ChimeLinkedPorchletsViewModel__save_Not_linked"), unlinked.join(", ")));

    if (IsRetired())
        co_return;
    if (DeviceSetupMode)
        Workflow->MoveNext(Pages::ChimeLinkedPorchletsPage, Model);
    else
        _frame->GoBack();
}

Task<bool> ChimeLinkedPorchletsViewModel::_linkNewChime(std::shared_ptr<LinkedPorchletModel> row)
{
    if (!row->CallAlerts && !row->MotionAlerts)
        co_return true;
    try {
        co_await _chimeService->Link(_chimeId, row->Model.Id, row->CallAlerts, row->MotionAlerts, row->Model.Kind);
        co_return true;
    } catch (const std::exception&) {
        _log.Info("Error attempting to link Chime to device");
        co_return false;
    }
}

} // namespace Pevra

#include "moc_ChimeLinkedPorchletsViewModel.cpp"
