/*
 * Binds the shared curve editor to the ANSI curves: the constructor fixes type and voltage axis,
 * and each show hands the editor a pointer to the limits that curves() finds.
 */
#include "Vtl15CdfCurveANSI.h"

#include "CurvePageSource.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CwgCurveEditorView.h"

namespace Vtl15 {

Vtl15CdfCurveANSI::Vtl15CdfCurveANSI(QWidget* parent)
    : Vtl15CwgCurveEditor(parent)
{
    setCurveType(Vtl15CwgCurveEditorView::kCurveTypeANSI);
    view()->setVerticalRange(Vtl15CmgrDoubleRange(0.0, kVoltageAxisTo));
}

Vtl15CpcCurves& Vtl15CdfCurveANSI::curves()
{
    return editedCurvesOr(m_ownCurves);
}

void Vtl15CdfCurveANSI::resetCurve()
{
    if (Vtl15CmgrCurveLimits* limits = curveLimits())
        limits->ansi() = Vtl15CagCurvesTracker::instance()->ansiCurves();
}

void Vtl15CdfCurveANSI::showEvent(QShowEvent* event)
{
    // Bound before the base class handles the show, so that it already works on the current limits
    // and not on those of an earlier show.
    setCurveLimits(&curves().curveLimits());
    Vtl15CwgCurveEditor::showEvent(event);
}

} // namespace Vtl15
