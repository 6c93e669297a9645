#pragma once

#include "Pevra.App/Models/LinkMenuModel.h"

namespace Pevra {

/// The links of the main page's menu, whether or not they apply to the account.
class MainNavigation
{
public:
    MainNavigation();

    /// The account's devices; one of Links.
    const std::shared_ptr<LinkMenuModel> Submenu;
    const LinkModels Links;
};

} // namespace Pevra
