#pragma once

#include <QString>

namespace Pevra {

/// An entry of a choice list: the text shown and the value that it stands for.
struct NameIdObj
{
    QString Name;
    int Id = 0;
};

} // namespace Pevra
