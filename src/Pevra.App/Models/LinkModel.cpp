/*
 * Gives a link its label and icon; the destination is set separately.
 */
#include "LinkModel.h"

namespace Pevra {

LinkModel::LinkModel(const QString& name, const QString& iconKey)
{
    Name = name;
    IconKey = iconKey;
}

} // namespace Pevra

#include "moc_LinkModel.cpp"
