/*
 * Makes a page a focus scope, which keeps track of the focused item inside it.
 */
#include "Page.h"

namespace Pevra {

Page::Page(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

} // namespace Pevra

#include "moc_Page.cpp"
