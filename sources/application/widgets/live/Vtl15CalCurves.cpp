/*
 * Combines a held wire with a voltage or current index to reach the curve settings that the
 * subclass supplies through curvesUser(). Indexes are checked here before they are passed on.
 */
#include "Vtl15CalCurves.h"

#include "Vtl15CplCurvesUser.h"
#include "Vtl15WireIndex.h"

namespace Vtl15 {

namespace {

bool isKind(int index)
{
    return index == Vtl15CplCurvesUser::Index_Voltage || index == Vtl15CplCurvesUser::Index_Current;
}

} // namespace

void Vtl15CalCurves::setWire(Wire wire)
{
    if (isIndexedWire(wire))
        m_wire = wire;
    else
        refuse("invalid argument", int(wire));
}

QColor Vtl15CalCurves::backgroundColor() const
{
    return curvesUser().backgroundColor();
}

QColor Vtl15CalCurves::gridColor() const
{
    return curvesUser().gridColor();
}

QColor Vtl15CalCurves::color(int index) const
{
    if (!isKind(index)) {
        refuse("invalid argument", index);
        return QColor();
    }
    // Colours are kept per wire and kind, so the held wire matters here; visibility and scale are
    // addressed by the kind alone.
    return curvesUser().color(liveChannelIndex(index, m_wire));
}

bool Vtl15CalCurves::isVisible(int index) const
{
    // refuse() gives false, so a rejected index reads as hidden.
    return isKind(index) ? curvesUser().isVisible(index) : refuse("invalid argument", index);
}

void Vtl15CalCurves::setVisible(bool visible, int index)
{
    if (isKind(index))
        curvesUser().setVisible(visible, index);
    else
        refuse("invalid argument", index);
}

void Vtl15CalCurves::slotSetScale(int eScale, int iId)
{
    if (isKind(iId))
        curvesUser().setScale(eScale, iId);
    else
        refuse("invalid argument", iId);
}

} // namespace Vtl15
