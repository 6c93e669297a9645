#pragma once

#include "Pevra.Models/PevraPlusPartner.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// A partner service. Its pages hand one on, as a shared_ptr, and keep its Model up to date for each other.
class PartnerModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(QString, Logo)
    PEVRA_PROPERTY(QString, Icon)
    PEVRA_PROPERTY(bool, IsAuthorized)

    PevraPlusPartner Model;

    static std::shared_ptr<PartnerModel> FromPartner(const PevraPlusPartner& partner);

    QString Id() const { return QString::number(Model.Id); }
    bool IsIntegrated(qint64 deviceId) const;
    void SetIntegrated(qint64 deviceId, bool isIntegrated);
};

} // namespace Pevra
