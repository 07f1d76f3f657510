#include "Vtl15Icd.h"

namespace Vtl15 {

Vtl15Icd::Vtl15Icd(QObject* parent)
    : Vtl15IcgBase(parent)
{
    qRegisterMetaType<Vtl15::Vtl15Imo::Operation>("Vtl15::Vtl15Imo::Operation");
}

} // namespace Vtl15
