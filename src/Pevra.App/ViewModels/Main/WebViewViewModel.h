#pragma once

#include "Pevra.App/Common/PevraViewModelBase.h"

namespace Pevra {

/// Shows the web address that it is given as a QString.
class WebViewViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, Uri)

    using PevraViewModelBase::PevraViewModelBase;

    void Initialize(const std::any& parameter) override { Uri = ParameterAs<QString>(parameter).value_or(QString()); }
};

} // namespace Pevra
