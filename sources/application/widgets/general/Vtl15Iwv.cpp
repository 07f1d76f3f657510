/*
 * Hands the parent to the base widget and sets up nothing itself.
 */
#include "Vtl15Iwv.h"

namespace Vtl15 {

Vtl15Iwv::Vtl15Iwv(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

} // namespace Vtl15
