#include "Vtl15Ico.h"

namespace Vtl15 {

Vtl15Ico::Vtl15Ico(QObject* parent)
    : Vtl15IcgBase(parent)
{
}

} // namespace Vtl15
