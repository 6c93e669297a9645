#pragma once

#include "Pevra.Toolkit/ViewModelBase.h"

#include <any>

namespace Pevra {

/// The view model of a page. On arrival the page calls Initialize and, a turn later, executes the command `Load` if
/// there is one. On departure it calls Cleanup and retires the view model.
class PevraRootViewModelBase : public ViewModelBase
{
    Q_OBJECT

public:
    using ViewModelBase::ViewModelBase;

    virtual void Initialize([[maybe_unused]] const std::any& parameter) {}
};

} // namespace Pevra
