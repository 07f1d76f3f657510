#include "Vtl15Icl.h"

namespace Vtl15 {

Vtl15Icl::Vtl15Icl(QObject* parent)
    : Vtl15IcgBase(parent)
{
}

} // namespace Vtl15
