/*
 * Builds the pair with its band split; assignment uses copyCurves, since a QObject cannot be
 * assigned.
 */
#include "Vtl15CmgrCurveSetANSI.h"

namespace Vtl15 {

Vtl15CmgrCurveSetANSI::Vtl15CmgrCurveSetANSI(QObject* parent)
    : Vtl15ImgrCurvePair(kBandSplit, parent)
{
}

Vtl15CmgrCurveSetANSI& Vtl15CmgrCurveSetANSI::operator=(const Vtl15CmgrCurveSetANSI& other)
{
    copyCurves(other);
    return *this;
}

} // namespace Vtl15
