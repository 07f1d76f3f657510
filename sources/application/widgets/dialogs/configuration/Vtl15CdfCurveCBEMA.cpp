/*
 * Binds the shared curve editor to the CBEMA curves; the limits are looked up again through
 * curves() on each show, and resetCurve writes into whichever limits were bound last.
 */
#include "Vtl15CdfCurveCBEMA.h"

#include "CurvePageSource.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CwgCurveEditorView.h"

namespace Vtl15 {

Vtl15CdfCurveCBEMA::Vtl15CdfCurveCBEMA(QWidget* parent)
    : Vtl15CwgCurveEditor(parent)
{
    setCurveType(Vtl15CwgCurveEditorView::kCurveTypeCBEMA);
}

Vtl15CpcCurves& Vtl15CdfCurveCBEMA::curves()
{
    return editedCurvesOr(m_ownCurves);
}

void Vtl15CdfCurveCBEMA::resetCurve()
{
    if (Vtl15CmgrCurveLimits* limits = curveLimits())
        limits->cbema() = Vtl15CagCurvesTracker::instance()->cbemaCurves();
}

void Vtl15CdfCurveCBEMA::showEvent(QShowEvent* event)
{
    // Must precede the base call, which would otherwise run with the previous binding.
    setCurveLimits(&curves().curveLimits());
    Vtl15CwgCurveEditor::showEvent(event);
}

} // namespace Vtl15
