#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"

namespace Pevra {

/// Plays the video whose address it is given as a QUrl, with the side menu out of the way.
class VideoViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QUrl, Source)

    using PevraViewModelBase::PevraViewModelBase;

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;
};

} // namespace Pevra
