#include "Vtl15Iwv50160.h"

namespace Vtl15 {

Vtl15Iwv50160::Vtl15Iwv50160(QWidget* parent)
    : Vtl15Iwv(parent)
{
}

void Vtl15Iwv50160::reload(const Norm& norm)
{
    const bool wasBlocked = blockSignals(true);
    load(norm);
    update();
    blockSignals(wasBlocked);
}

} // namespace Vtl15
