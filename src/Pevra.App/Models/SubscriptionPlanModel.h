#pragma once

#include "Pevra.Models/SubscriptionStatus.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A plan on offer.
class SubscriptionPlanModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    /// Its price for one device.
    PEVRA_PROPERTY(QString, Description)

    SubscriptionPlan Model;

    static std::shared_ptr<SubscriptionPlanModel> FromSubscriptionPlan(const SubscriptionPlan& plan);
};

} // namespace Pevra
