/*
 * Builds the pair with its band split; assignment uses copyCurves, since a QObject cannot be
 * assigned.
 */
#include "Vtl15CmgrCurveSetCBEMA.h"

namespace Vtl15 {

Vtl15CmgrCurveSetCBEMA::Vtl15CmgrCurveSetCBEMA(QObject* parent)
    : Vtl15ImgrCurvePair(kBandSplit, parent)
{
}

Vtl15CmgrCurveSetCBEMA& Vtl15CmgrCurveSetCBEMA::operator=(const Vtl15CmgrCurveSetCBEMA& other)
{
    copyCurves(other);
    return *this;
}

} // namespace Vtl15
