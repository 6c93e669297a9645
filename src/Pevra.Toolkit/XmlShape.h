#pragma once

#include <QStringView>

namespace Pevra {

/// Fails unless XML from outside is of a shape that Qt's reader reads in time proportional to its length, in one pass
/// that reads no more than the markup: at most `largest` characters and `deepest` elements deep, no document type
/// (whose entities could grow without bounds), and few attributes in one tag and namespaces in scope, for the reader
/// compares each attribute with all those before it and looks each prefix up among all the namespaces in scope.
void CheckXmlShape(QStringView xml, qsizetype largest, int deepest);

} // namespace Pevra
