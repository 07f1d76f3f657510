/*
 * Sets a norm name on a point's general section when the record carries the EN 50160 flag, and
 * otherwise touches nothing.
 */
#include "Vtl15CasR26DefaultNorm.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsGeneral.h"

namespace Vtl15 {

QString Vtl15CasR26DefaultNorm::defaultNormName()
{
    return QStringLiteral("en50160_lv_pl.xml");
}

void Vtl15CasR26DefaultNorm::write(Vtl15CpsGeneral& general,
                                   const Vtl15CmsR26MeasurementPoint& record) const
{
    if (record.en50160Enabled())
        general.setNormName(defaultNormName());
}

} // namespace Vtl15
