#pragma once

#include "DeviceEditorViewModelBase.h"

namespace Pevra {

/// The in-home chime that is wired to a hard-wired doorbell: its type, and whether and for how long it sounds.
class DoorbellKitViewModel : public DeviceEditorViewModelBase
{
    Q_OBJECT

public:
    /// The choices, each with a Name and an Id.
    PEVRA_PROPERTY(QVariantList, ChimeTypes)
    PEVRA_PROPERTY(QVariantList, Durations)
    /// The number of a ChimeType, which is none of the choices until one has been made.
    PEVRA_PROPERTY(int, SelectedChimeType)
    /// In seconds.
    PEVRA_PROPERTY(int, SelectedDuration)
    PEVRA_PROPERTY(bool, EnableChime)
    PEVRA_PROPERTY(bool, IsDigital)
    PEVRA_PROPERTY(bool, IsNone)

    using DeviceEditorViewModelBase::DeviceEditorViewModelBase;

    void Initialize(const std::any& parameter) override;

protected:
    Task<MessageDialog> SendChanges() override;
};

} // namespace Pevra
