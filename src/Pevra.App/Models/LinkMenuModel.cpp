/*
 * Keeps the icon of a folding menu in step with its state, and picks such menus out of a list of
 * links.
 */
#include "LinkMenuModel.h"

namespace Pevra {

LinkMenuModel::LinkMenuModel(const QString& name) : LinkModel(name)
{
    // A change of either key counts too, so the three properties can be set in any order.
    for (auto* property : std::initializer_list<PropertyBase*>{&IsOpen, &IconCollapsedKey, &IconExpandedKey})
        property->OnChanged([this] { _recalculateIcon(); });
}

std::vector<std::shared_ptr<LinkMenuModel>> LinkMenuModel::Among(const LinkModels& links)
{
    std::vector<std::shared_ptr<LinkMenuModel>> menus;
    // Other links cast to null and are skipped. Menus nested inside Items are not searched.
    for (const auto& link : links) {
        if (auto menu = std::dynamic_pointer_cast<LinkMenuModel>(link))
            menus.push_back(std::move(menu));
    }
    return menus;
}

void LinkMenuModel::_recalculateIcon()
{
    IconKey = IsOpen ? IconExpandedKey : IconCollapsedKey;
}

} // namespace Pevra

#include "moc_LinkMenuModel.cpp"
