#pragma once

#include "Pevra.Models/SubscriptionStatus.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A device with its recording on or off. Toggle only asks; the page that listens decides.
class BillingDeviceModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    /// Its billing state in words.
    PEVRA_PROPERTY(QString, Description)
    PEVRA_PROPERTY(QString, Icon)
    PEVRA_PROPERTY(bool, IsAdded)
    PEVRA_COMMAND(Toggle, _toggle)

    BillingDevice Model;

    static std::shared_ptr<BillingDeviceModel> FromBillingDevice(const BillingDevice& device);
    void Show(const BillingDevice& device);

Q_SIGNALS:
    void OnAdded(Pevra::BillingDeviceModel* row);
    void OnRemoved(Pevra::BillingDeviceModel* row);

private:
    void _toggle();
};

} // namespace Pevra
