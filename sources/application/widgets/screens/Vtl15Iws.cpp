/*
 * Hands the parent to the base widget and adds nothing else.
 */
#include "Vtl15Iws.h"

namespace Vtl15 {

Vtl15Iws::Vtl15Iws(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

} // namespace Vtl15
