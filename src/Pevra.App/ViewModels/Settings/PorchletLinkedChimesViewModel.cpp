/*
 * Lists the chimes linked to a doorbell or camera and saves the rows that belong to the user.
 * Initialize keeps the device and spawns _load, which fills the list and marks each row's
 * ownership; _save relies on that mark to skip other people's chimes. The busy flags of both tasks
 * hold back the Save command while either runs.
 */
#include "PorchletLinkedChimesViewModel.h"

#include "Pevra.App/Models/DeviceIcons.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Launcher.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

PorchletLinkedChimesViewModel::PorchletLinkedChimesViewModel(std::shared_ptr<Messenger> messenger,
                                                             std::shared_ptr<IFrameLocator> frame,
                                                             std::shared_ptr<IChimeService> chimeService,
                                                             std::shared_ptr<ISessionService> sessionService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _chimeService(std::move(chimeService)),
      _sessionService(std::move(sessionService))
{
    // The two properties after the condition are the ones whose changes make the command test it
    // again.
    Save.EnableWhen([this] { return !IsProcessing && !IsSaving; }, IsProcessing, IsSaving);
}

void PorchletLinkedChimesViewModel::Initialize(const std::any& parameter)
{
    _model = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value();
    ChimeIcon = DeviceIcons::ChimeIconPath;
    DeviceIcon = DeviceIcons::PathOf(_model->Kind.toLower());
    // The camera is recognised by its icon, so this depends on PathOf giving that path to no other
    // kind.
    IsMountoCam = DeviceIcon.Get() == DeviceIcons::MountoCamIconPath;
    Spawn(_load());
}

Task<> PorchletLinkedChimesViewModel::_load()
{
    const auto loading = Busy(IsProcessing);
    LinkedChimes = Map(co_await _chimeService->LinkedChimes(_model->Id), LinkedPorchletModel::FromLinkedPorchlet);
    const auto profile = _sessionService->Profile();
    // Without a profile no row counts as owned, and a save then changes nothing.
    for (const auto& row : LinkedChimes)
        row->IsOwner = profile && profile->Email == row->OwnerEmail.Get();
    NoLinkedChimes = LinkedChimes.IsEmpty();
}

Task<> PorchletLinkedChimesViewModel::_save()
{
    // Keeps this view model going until the last row is saved, even when the user leaves the page
    // in between.
    const auto finishing = KeepAlive();
    const auto saving = Busy(IsSaving);
    // Rows are saved one after another. An exception from one ends the loop before the rest and
    // before the page goes back.
    for (const auto& row : LinkedChimes) {
        if (row->IsOwner)
            co_await row->Save(_chimeService, row->Model.Id, *_model);
    }
    // If the user has already left, going back here would take them off a different page.
    if (!IsRetired())
        _frame->GoBack();
}

void PorchletLinkedChimesViewModel::_store()
{
    Launcher::Launch(QUrl(Deployment::Current().Web.Site + "/store/products/chime"));
}

} // namespace Pevra

#include "moc_PorchletLinkedChimesViewModel.cpp"
