/*
 * Copies the stored settings into the form and, on saving, back again. The call engine is reset
 * just when its logging or echo cancellation is affected, and after the settings are written, so
 * that it starts anew with the new values.
 */
#include "DiagnosticsViewModel.h"

#include "Pevra.Contracts/ConfigurationKeys.h"

namespace Pevra {

DiagnosticsViewModel::DiagnosticsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                           std::shared_ptr<IConfigurationService> configurationService,
                                           std::shared_ptr<ILinphoneService> linphoneService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)),
      _configurationService(std::move(configurationService)), _linphoneService(std::move(linphoneService))
{
    // Once the text changes, even to nothing, the server counts as given.
    CustomSipServer.OnChanged([this] { _hasSipServer = true; });
}

void DiagnosticsViewModel::_load()
{
    const auto environment = _configurationService->Environment();
    IsStaging = environment == PevraEnvironment::Staging;
    IsDevelopment = environment == PevraEnvironment::Development;
    // An environment other than the two above counts as production, so exactly one of the three is
    // set after loading.
    IsProduction = !IsStaging && !IsDevelopment;

    const auto sipServer = _configurationService->Get(ConfigurationKeys::SipServer);
    CustomSipServer = sipServer.value_or(QString());
    // Has to follow the assignment to CustomSipServer, whose change handler sets the flag. With
    // "a" in the form and nothing stored, the text becomes empty, the handler sets true, and this
    // line puts false back.
    _hasSipServer = sipServer.has_value();

    MasqueradeAsIos = _configurationService->GetBoolean(ConfigurationKeys::MasqueradeAsIos);
    CaptureLinphoneLogs = _configurationService->GetBoolean(ConfigurationKeys::EnableLinphoneLogs);
    DisableEchoCancellation = _configurationService->GetBoolean(ConfigurationKeys::DisableEchoCancellation);
}

void DiagnosticsViewModel::_save()
{
    using enum PevraEnvironment;
    _configurationService->Environment(IsStaging ? Staging : IsDevelopment ? Development : Production);
    // An untouched form without a server stores a null value, a field that was typed in and
    // emptied stores an empty text.
    _configurationService->Set(ConfigurationKeys::SipServer, _hasSipServer ? Json(CustomSipServer.Get()) : Json());
    _configurationService->SetBoolean(ConfigurationKeys::MasqueradeAsIos, MasqueradeAsIos);

    const bool logsChanged = _update(ConfigurationKeys::EnableLinphoneLogs, CaptureLinphoneLogs);
    // Both updates run before the test below; joined directly by ||, a change to the first would
    // skip writing the second.
    const bool echoChanged = _update(ConfigurationKeys::DisableEchoCancellation, DisableEchoCancellation);
    if (logsChanged || echoChanged)
        _linphoneService->Reset();
    _frame->Root()->GoBack();
}

void DiagnosticsViewModel::_reset()
{
    // A running call engine would go on with the logging and echo cancellation that were stored.
    const bool engineChanges = _configurationService->GetBoolean(ConfigurationKeys::EnableLinphoneLogs) ||
                               _configurationService->GetBoolean(ConfigurationKeys::DisableEchoCancellation);
    // The two engine settings had to be read before this, since they are deleted here.
    _configurationService->Reset();
    if (engineChanges)
        _linphoneService->Reset();
    // The page stays open, so the form has to show what holds after the reset.
    _load();
}

bool DiagnosticsViewModel::_update(const QString& key, bool value)
{
    if (_configurationService->GetBoolean(key) == value)
        return false;
    _configurationService->SetBoolean(key, value);
    return true;
}

} // namespace Pevra

#include "moc_DiagnosticsViewModel.cpp"
