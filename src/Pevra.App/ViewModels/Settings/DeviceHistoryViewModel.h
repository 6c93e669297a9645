#pragma once

#include "Pevra.App/Common/HistoryViewModelBase.h"

namespace Pevra {

/// The events of one device.
class DeviceHistoryViewModel : public HistoryViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DeviceName)
    /// The first page of events has not come yet.
    PEVRA_PROPERTY(bool, IsLoading, true)

    using HistoryViewModelBase::HistoryViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    void _refresh() override;
    Task<> _refreshWhileOnline();
};

} // namespace Pevra
