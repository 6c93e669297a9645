#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"

namespace Pevra {

/// Plays the TitledVideo that it is given, with the side menu out of the way.
class VideoViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QUrl, Source)
    PEVRA_PROPERTY(QString, Title)

    using PevraViewModelBase::PevraViewModelBase;

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;
};

} // namespace Pevra
