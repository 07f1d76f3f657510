/*
 * Hosts the threshold curve view as its single child, gives it its starting axes and passes its
 * selections on under the same signal name. There is no bar here, so the owner learns of a
 * selected point through signalPointSelected. The remaining methods forward to the view, which
 * holds the curve set and the ranges.
 */
#include "Vtl15CwgCurveEditorSignals.h"

#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrInt64Range.h"
#include "Vtl15CwgCurveEditorViewSignals.h"
#include "Vtl15ImgrCurve.h"

#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLayoutSpacingPx = 1;
// 100 Hz to 100 kHz.
constexpr qint64 kFrequencyAxisBeginMicrohertz = 100000000;
// The axis counts in millionths of a hertz: 100000000000 / 1000000 = 100000 Hz.
constexpr qint64 kFrequencyAxisEndMicrohertz = 100000000000;
constexpr double kLevelAxisFrom = 0;
constexpr double kLevelAxisTo = 10;

} // namespace

Vtl15CwgCurveEditorSignals::Vtl15CwgCurveEditorSignals(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLayoutSpacingPx);
    m_view = new Vtl15CwgCurveEditorViewSignals(this);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_view);
    m_view->setHorizontalRange(
        Vtl15CmgrInt64Range(kFrequencyAxisBeginMicrohertz, kFrequencyAxisEndMicrohertz));
    m_view->setVerticalRange(Vtl15CmgrDoubleRange(kLevelAxisFrom, kLevelAxisTo));
    // Signal to signal, with no slot between. The signatures are matched as text at run time, so a
    // changed parameter list must be changed here as well.
    connect(m_view, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), this,
            SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)));
}

Vtl15CwgCurveEditorSignals::~Vtl15CwgCurveEditorSignals() = default;

void Vtl15CwgCurveEditorSignals::resetCurve() { }

Vtl15CmgrCurveSetSignals* Vtl15CwgCurveEditorSignals::curveSet() const
{
    return m_view != nullptr ? m_view->curveSet() : nullptr;
}

void Vtl15CwgCurveEditorSignals::setCurveSet(Vtl15CmgrCurveSetSignals* set)
{
    if (m_view != nullptr)
        m_view->setCurveSet(set);
}

void Vtl15CwgCurveEditorSignals::setHorizontalRange(const Vtl15CmgrInt64Range& range)
{
    if (m_view != nullptr)
        m_view->setHorizontalRange(range);
}

void Vtl15CwgCurveEditorSignals::setVerticalRange(const Vtl15CmgrDoubleRange& range)
{
    if (m_view != nullptr)
        m_view->setVerticalRange(range);
}

void Vtl15CwgCurveEditorSignals::slotResetCurve()
{
    // A virtual call: a derived class supplies the default curve, and without one only the repaint
    // remains.
    resetCurve();
    update();
}

} // namespace Vtl15
