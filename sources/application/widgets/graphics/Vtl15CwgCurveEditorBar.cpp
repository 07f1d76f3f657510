#include "Vtl15CwgCurveEditorBar.h"

#include "CurveEditorPainting.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwgCurveEditor.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15ImgrCurveSet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kLayoutMarginPx = 5;
constexpr int kLayoutSpacingPx = 10;
constexpr int kInitialTimeDecimals = 10;
constexpr double kNanosecondsPerSecond = 1e9;
constexpr int kNanosecondDecimals = 9;
// The single step of the time box is this part of its value.
constexpr double kTimeStepDivisor = 20.0;

} // namespace

Vtl15CwgCurveEditorBar::Vtl15CwgCurveEditorBar(QWidget* parent)
    : QFrame(parent)
    , m_timeLabel(new QLabel(this))
    , m_timeSpinBox(new QDoubleSpinBox(this))
    , m_voltageLabel(new QLabel(this))
    , m_voltageSpinBox(new QDoubleSpinBox(this))
    , m_unitLabel(new QLabel(this))
    , m_spacer(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Maximum))
    , m_resetButton(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kLayoutMarginPx, kLayoutMarginPx, kLayoutMarginPx, kLayoutMarginPx);
    layout->setSpacing(kLayoutSpacingPx);
    layout->addWidget(m_timeLabel);
    layout->addWidget(m_timeSpinBox);
    layout->addWidget(m_voltageLabel);
    layout->addWidget(m_voltageSpinBox);
    layout->addWidget(m_unitLabel);
    layout->addItem(m_spacer);
    layout->addWidget(m_resetButton);
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_voltageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeSpinBox->setDecimals(kInitialTimeDecimals);
    // Nothing to edit until a point is selected.
    m_timeSpinBox->setEnabled(false);
    m_voltageSpinBox->setEnabled(false);
    // A value is applied when typed in full (Return or leaving the box): applied key by key, the
    // first digits would move the point to their clamped place, whose display then mixes with
    // the digits still to come.
    m_timeSpinBox->setKeyboardTracking(false);
    m_voltageSpinBox->setKeyboardTracking(false);

    connect(m_timeSpinBox, SIGNAL(valueChanged(double)), this, SLOT(slotTimeChanged(double)));
    connect(m_voltageSpinBox, SIGNAL(valueChanged(double)), this, SLOT(slotValueChanged(double)));
    connect(m_resetButton, SIGNAL(clicked()), this, SIGNAL(signalResetCurve()));

    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    retranslateUi();
}

Vtl15CwgCurveEditorBar::~Vtl15CwgCurveEditorBar() = default;

void Vtl15CwgCurveEditorBar::retranslateUi()
{
    m_timeLabel->setText(QCoreApplication::translate("Vtl15CwgCurveEditorBar", "Time"));
    m_voltageLabel->setText(QCoreApplication::translate("Vtl15CwgCurveEditorBar", "Voltage"));
    m_unitLabel->setText(tr("%"));
    m_resetButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_resetButton->setText(QCoreApplication::translate("Vtl15CwgCurveEditorBar", "Reset plot"));
    m_resetButton->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_reset.png")));
}

Vtl15CwgCurveEditorView* Vtl15CwgCurveEditorBar::editorView() const
{
    auto* editor = dynamic_cast<Vtl15CwgCurveEditor*>(parentWidget());
    return editor != nullptr ? editor->view() : nullptr;
}

QPointF Vtl15CwgCurveEditorBar::readTarget() const
{
    Vtl15CwgCurveEditorView* view = editorView();
    Vtl15ImgrCurveSet* set = view != nullptr ? view->shownSet() : nullptr;
    if (set == nullptr || set->selectedCurve() == nullptr)
        return {0, 0};
    // Rounded, not cut: 0.001 s must stay on the axis begin of 1 ms.
    const qint64 nanoseconds = qRound64(m_timeSpinBox->value() * kNanosecondsPerSecond);
    return sceneToCurvePoint(view->coordinateMatrix(), nanoseconds, m_voltageSpinBox->value());
}

void Vtl15CwgCurveEditorBar::applyTarget(const QPointF& target)
{
    Vtl15CwgCurveEditorView* view = editorView();
    Vtl15ImgrCurveSet* set = view != nullptr ? view->shownSet() : nullptr;
    if (set == nullptr || set->selectedCurve() == nullptr)
        return;
    view->placeSelectedPoint(target.x(), target.y());
    {
        // Showing the placed point must not type it once more: the shown values stand for the
        // same pixels, and a typed value could otherwise chase its own display.
        const QSignalBlocker timeBlocker(m_timeSpinBox);
        const QSignalBlocker voltageBlocker(m_voltageSpinBox);
        slotPointSelected(set->selectedCurve(), set->selectedIndex());
    }
    view->update();
}

void Vtl15CwgCurveEditorBar::slotHorizontalRangeChanged()
{
    auto* view = qobject_cast<Vtl15CwgCurveEditorView*>(sender());
    if (view == nullptr)
        return;
    const qint64 begin = view->horizontalRange().begin();
    const qint64 end = view->horizontalRange().end();
    if (begin > 0) {
        const double decade = std::log10(double(begin));
        // Below 10 us the decimals of the begin in nanoseconds could not show the begin in
        // seconds, which would round the box's minimum to 0 s, off the logarithmic axis.
        const int shownDecimals = kNanosecondDecimals - int(std::floor(decade));
        m_timeSpinBox->setDecimals(std::max(int(std::ceil(decade)) + 1, shownDecimals));
    }
    m_timeSpinBox->setRange(double(begin) / kNanosecondsPerSecond,
                            double(end) / kNanosecondsPerSecond);
}

void Vtl15CwgCurveEditorBar::slotVerticalRangeChanged()
{
    auto* view = qobject_cast<Vtl15CwgCurveEditorView*>(sender());
    if (view == nullptr)
        return;
    m_voltageSpinBox->setRange(view->verticalRange().from(), view->verticalRange().to());
}

void Vtl15CwgCurveEditorBar::slotPointSelected(Vtl15ImgrCurve* pCurve, int iIndex)
{
    Vtl15CwgCurveEditorView* view = editorView();
    // The limits report the selections of both sets; a point of the set another editor shows is
    // not this bar's (showing it would move this set's selected point there).
    if (pCurve != nullptr && view != nullptr) {
        Vtl15ImgrCurveSet* set = view->shownSet();
        if (set != nullptr && pCurve != &set->upperCurve() && pCurve != &set->lowerCurve())
            return;
    }
    m_timeSpinBox->setEnabled(pCurve != nullptr);
    m_voltageSpinBox->setEnabled(pCurve != nullptr);
    if (pCurve == nullptr || view == nullptr)
        return;
    qint64 nanoseconds = 0;
    double voltage = 0;
    if (!curvePointToScene(view->coordinateMatrix(), *pCurve, iIndex, &nanoseconds, &voltage))
        return;
    m_timeSpinBox->setValue(double(nanoseconds) / kNanosecondsPerSecond);
    m_voltageSpinBox->setValue(voltage);
}

void Vtl15CwgCurveEditorBar::slotTimeChanged(double dValue)
{
    m_timeSpinBox->setSingleStep(std::max(m_timeSpinBox->minimum(), dValue / kTimeStepDivisor));
    applyTarget(readTarget());
}

void Vtl15CwgCurveEditorBar::slotValueChanged(double dValue)
{
    Q_UNUSED(dValue);
    applyTarget(readTarget());
}

} // namespace Vtl15
