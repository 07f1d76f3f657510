/*
 * Stacks the curve view above the bar and wires them together: ranges and selections go from the
 * view to the bar, and the bar's reset request comes back to slotResetCurve. The editor keeps no
 * curve data; its other methods forward to the view. In the constructor the connections come
 * before the ranges, because the bar sets up its boxes from the range signals.
 */
#include "Vtl15CwgCurveEditor.h"

#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrInt64Range.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15ImgrCurve.h"

#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLayoutSpacingPx = 1;
// 1 ms to 100 s.
constexpr qint64 kTimeAxisBeginNs = 1000000;
constexpr qint64 kTimeAxisEndNs = 100000000000;
// Percent, the unit the bar shows beside its voltage box.
constexpr double kVoltageAxisFrom = 0;
constexpr double kVoltageAxisTo = 300;

} // namespace

Vtl15CwgCurveEditor::Vtl15CwgCurveEditor(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLayoutSpacingPx);
    m_view = new Vtl15CwgCurveEditorView(this);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_view);
    // The bar finds the view through its parent widget, cast to this class, so it has to stay a
    // direct child.
    m_bar = new Vtl15CwgCurveEditorBar(this);
    m_bar->setFrameShape(QFrame::Box);
    layout->addWidget(m_bar);

    connect(m_bar, SIGNAL(signalResetCurve()), this, SLOT(slotResetCurve()));
    // The two range slots read the range from sender(), so they work only when the view's signal
    // calls them. A begin of 1000000 ns gives the time box a minimum of 0.001 s and log10(1000000)
    // + 1 = 7 decimals.
    connect(m_view, SIGNAL(signalHorizontalRangeChanged()), m_bar,
            SLOT(slotHorizontalRangeChanged()));
    connect(m_view, SIGNAL(signalVerticalRangeChanged()), m_bar, SLOT(slotVerticalRangeChanged()));
    connect(m_view, SIGNAL(signalPointSelected(Vtl15ImgrCurve*, int)), m_bar,
            SLOT(slotPointSelected(Vtl15ImgrCurve*, int)));
    // Once more, now that the bar listens.
    m_view->setHorizontalRange(Vtl15CmgrInt64Range(kTimeAxisBeginNs, kTimeAxisEndNs));
    m_view->setVerticalRange(Vtl15CmgrDoubleRange(kVoltageAxisFrom, kVoltageAxisTo));
    m_bar->retranslateUi();
}

Vtl15CwgCurveEditor::~Vtl15CwgCurveEditor() = default;

void Vtl15CwgCurveEditor::resetCurve() { }

Vtl15CmgrCurveLimits* Vtl15CwgCurveEditor::curveLimits() const
{
    return m_view != nullptr ? m_view->curveLimits() : nullptr;
}

void Vtl15CwgCurveEditor::setCurveLimits(Vtl15CmgrCurveLimits* limits)
{
    if (m_view != nullptr)
        m_view->setCurveLimits(limits);
}

int Vtl15CwgCurveEditor::curveType() const
{
    return m_view != nullptr ? m_view->curveType() : 0;
}

void Vtl15CwgCurveEditor::setCurveType(int curveType)
{
    if (m_view != nullptr)
        m_view->setCurveType(curveType);
}

void Vtl15CwgCurveEditor::setHorizontalRange(const Vtl15CmgrInt64Range& range)
{
    if (m_view != nullptr)
        m_view->setHorizontalRange(range);
}

void Vtl15CwgCurveEditor::setVerticalRange(const Vtl15CmgrDoubleRange& range)
{
    if (m_view != nullptr)
        m_view->setVerticalRange(range);
}

void Vtl15CwgCurveEditor::slotResetCurve()
{
    // A virtual call, so the bar's button reaches the default curves of a derived page.
    resetCurve();
    update();
}

} // namespace Vtl15
