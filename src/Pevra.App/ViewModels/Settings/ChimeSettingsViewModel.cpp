#include "ChimeSettingsViewModel.h"

#include "Pevra.App/Common/AddressLines.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

#include <cmath>

namespace Pevra {

ChimeSettingsViewModel::ChimeSettingsViewModel(std::shared_ptr<Messenger> messenger,
                                               std::shared_ptr<IFrameLocator> frame,
                                               std::shared_ptr<IChimeService> chimeService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _chimeService(std::move(chimeService))
{}

void ChimeSettingsViewModel::Initialize(const std::any& parameter)
{
    Model = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value();
    DeviceName = _acceptedName = Model->Description;
    Volume = Model->Settings.Volume;
    Address = AddressLines(Model->Address);
    DeviceName.OnChanged([this] { _onEdited("DeviceName", _pending.Name); });
    Volume.OnChanged([this] { _onEdited("Volume", _pending.Volume); });
    _timer.Start();
    Spawn(_loadLinks());
}

void ChimeSettingsViewModel::Cleanup()
{
    _timer.Stop();
    Spawn(_handleUserActivity());
    PevraViewModelBase::Cleanup();
}

void ChimeSettingsViewModel::_changeLocation()
{
    _frame->Current()->Navigate(Pages::DeviceLocationPage, Model);
}

Task<> ChimeSettingsViewModel::_testSound()
{
    if (std::exchange(_pending.Volume, false)) {
        _log.Info("Volume changed");
        co_await _sendNameAndVolume();
        // The chime needs a moment to take the new volume.
        co_await Delay(50ms);
    }
    _log.Info("Play sound requested");
    co_await _chimeService->PlaySound(Model->Id);
}

Task<> ChimeSettingsViewModel::_remove()
{
    const MessageDialog question{
        Resources::Text("ChimeSettingsViewModel__remove_Are_you_sure_you_want_to_remove_this_Chime_device_"),
        Resources::Text("ChimeSettingsViewModel__remove_Remove_Linked_Chime"),
        {Resources::Text("PevraCodeString_Yes"), Resources::Text("PevraCodeString_Cancel")}};
    if (co_await question.Show() != 0)
        co_return;

    const auto finishing = KeepAlive();
    co_await _chimeService->Remove(Model->Id);
    // The cloud would refuse changes to a chime that is gone.
    _pending = {};
    if (!IsRetired())
        _frame->Home();
}

Task<> ChimeSettingsViewModel::_loadLinks()
{
    const auto loading = Busy(IsProcessing);
    LinkedPorchlets = Map(co_await _chimeService->LinkedPorchlets(Model->Id), LinkedPorchletModel::FromLinkedPorchlet);
    for (const auto& row : LinkedPorchlets) {
        const auto onSwitched = [this, name = row->Description.Get()](const char* property) {
            _pending.Alerts = true;
            _log.Info("{0} {1} changed", name, property);
        };
        connect(row.get(), &LinkedPorchletModel::changedCallAlerts, this, [=] { onSwitched("CallAlerts"); });
        connect(row.get(), &LinkedPorchletModel::changedMotionAlerts, this, [=] { onSwitched("MotionAlerts"); });
    }
}

void ChimeSettingsViewModel::_onEdited(const char* property, bool& change)
{
    _log.Info("{0} changed; DeviceName={1}, Volume={2}", property, DeviceName.Get(), Volume.Get());
    change = true;
    _announceName(DeviceName->trimmed().isEmpty() ? _acceptedName : DeviceName.Get());
}

void ChimeSettingsViewModel::_announceName(const QString& name)
{
    Model->Description = name;
    _messenger->Send(Model);
}

Task<> ChimeSettingsViewModel::_handleUserActivity()
{
    // One round at a time, or a link that is on its way would be made twice.
    if (std::exchange(_isSending, true))
        co_return;
    const auto finishing = KeepAlive();
    const auto done = qScopeGuard([this] { _isSending = false; });
    do {
        if (_pending.Name || _pending.Volume) {
            _log.Info("Property changed");
            _pending.Name = _pending.Volume = false;
            co_await _sendNameAndVolume();
        }
        if (std::exchange(_pending.Alerts, false)) {
            _log.Info("Alert setting changed");
            for (const auto& row : LinkedPorchlets)
                co_await row->Save(_chimeService, Model->Id, row->Model);
        }
    } while (IsRetired() && _pending.Any()); // No tick will come for what was changed meanwhile.
}

Task<> ChimeSettingsViewModel::_sendNameAndVolume()
{
    const auto finishing = KeepAlive();
    const QString name = Model->Description;
    const auto volume = std::lrint(std::clamp(Volume.Get(), 0.0, 10.0));
    try {
        co_await _chimeService->Update(Model->Id, name, volume);
    } catch (const std::exception&) {
        // The menu shows the name as it is typed, and must not keep one that the cloud has not got.
        if (!_pending.Any())
            _announceName(_acceptedName);
        throw;
    }
    _acceptedName = name;
    Model->Settings.Volume = volume;
}

} // namespace Pevra

#include "moc_ChimeSettingsViewModel.cpp"
