#include "DoorbellKitViewModel.h"

#include "Pevra.App/Common/DeviceChange.h"
#include "Pevra.Models/NameIdObj.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

namespace {

constexpr int LongestDuration = 10;

QVariantList ForMarkup(const std::vector<NameIdObj>& choices)
{
    QVariantList list;
    for (const auto& choice : choices)
        list << QVariantMap{{"Name", choice.Name}, {"Id", choice.Id}};
    return list;
}

std::vector<NameIdObj> TypeChoices()
{
    return {{Resources::Text("DoorbellKitViewModel_Mechanical"), int(ChimeType::Mechanical)},
            {Resources::Text("DoorbellKitViewModel_Digital"), int(ChimeType::Digital)},
            {Resources::Text("DoorbellKitViewModel_None"), int(ChimeType::None)}};
}

std::vector<NameIdObj> DurationChoices()
{
    std::vector<NameIdObj> choices;
    for (int seconds = 1; seconds <= LongestDuration; ++seconds) {
        const auto unit =
            Resources::Text(seconds == 1 ? "DoorbellKitViewModel_Second" : "DoorbellKitViewModel_Seconds");
        choices.push_back({Format("{0} {1}", seconds, unit), seconds});
    }
    return choices;
}

} // namespace

void DoorbellKitViewModel::Initialize(const std::any& parameter)
{
    DeviceEditorViewModelBase::Initialize(parameter);
    ChimeTypes = ForMarkup(TypeChoices());
    Durations = ForMarkup(DurationChoices());
    SelectedChimeType.OnChanged([this] {
        IsDigital = SelectedChimeType == int(ChimeType::Digital);
        IsNone = SelectedChimeType == int(ChimeType::None);
    });
    SelectedChimeType = int(Model->Settings.ChimeType);
    SelectedDuration = std::max(Model->Settings.ChimeDuration, 1);
    EnableChime = Model->Settings.ChimeEnabled;
}

Task<MessageDialog> DoorbellKitViewModel::SendChanges()
{
    const auto type = ChimeType(SelectedChimeType.Get());
    const bool isEnabled = EnableChime;
    const int duration = SelectedDuration;
    co_await SaveDeviceChange(_pevraDeviceService, Model, [=](PevraDevice& device) {
        device.Settings.ChimeType = type;
        device.Settings.ChimeEnabled = isEnabled;
        device.Settings.ChimeDuration = duration;
    });
    co_return SavedMessage();
}

} // namespace Pevra

#include "moc_DoorbellKitViewModel.cpp"
