#include "Vtl15Iwp.h"

namespace Vtl15 {

Vtl15Iwp::Vtl15Iwp(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

} // namespace Vtl15
