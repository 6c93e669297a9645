#include "ObservableObject.h"

#include <QJSEngine>

namespace Pevra {

ObservableObject::ObservableObject()
{
    // Otherwise the script engine would delete an object that a method handed to it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

} // namespace Pevra

#include "moc_ObservableObject.cpp"
