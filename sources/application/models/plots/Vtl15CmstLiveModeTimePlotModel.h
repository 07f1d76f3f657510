#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "Vtl15SmgrDot.h"

#include <functional>

namespace Vtl15 {

// One channel of the live time plot: the values of a sliding time window (x date-times in
// nanoseconds, oldest first). A value beyond the window's end moves the window forward by one
// step and drops the values that fall off its left edge. Fed by the live time-plot widget on the
// GUI thread; every change is announced by signalDataModelAboutToChange (the old window) and
// signalDataModelChanged.
class Vtl15CmstLiveModeTimePlotModel final : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    // The present, for clear(); the system clock unless a test sets another.
    using Clock = std::function<Vtl15CmtDateTime()>;

    // The window of the range and its length; step in nanoseconds. No signals.
    Vtl15CmstLiveModeTimePlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                   const Vtl15CmtDateTimeRange& window, qint64 step,
                                   QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // (window begin, window end).
    QPair<qint64, qint64> horizontalRange() const override;
    // The smallest positive step between neighbouring values; 0 without one.
    qint64 resolution() const override;
    // One sample per bucket of (to - from) / count: the bucket's lowest and highest value.
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned count) override;

    // Appends a value; the first value anchors the window at its x; a value beyond the window's
    // end moves the window by one step (once per call, however far it lies).
    void append(const Vtl15SmgrDot& dot);
    // No values; the window ends at the present.
    void clear();
    // Replaces the values and anchors the window at the first one (empty: clear()); no value is
    // dropped.
    void setData(const QVector<Vtl15SmgrDot>& dots);

    const QVector<Vtl15SmgrDot>& dots() const { return m_dots; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    Vtl15CmgValueTypeWithUnit m_valueType;
    qint64 m_windowBegin = 0;
    qint64 m_windowEnd = 0;
    qint64 m_windowLength = 0;
    qint64 m_step = 0;
    QVector<Vtl15SmgrDot> m_dots;
    qint64 m_resolution = 0;
    Clock m_clock;
};

} // namespace Vtl15
