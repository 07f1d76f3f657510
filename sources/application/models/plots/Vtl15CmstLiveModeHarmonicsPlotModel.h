#pragma once

#include "Vtl15ImstLimitBoundedDataPlotModel.h"

namespace Vtl15 {

// The bars of the live harmonics chart: one bar per harmonic order of the newest values, from 0
// to the value. One order can be left out (the fundamental, when the user hides it); the bars
// after it close up over the gap. GUI thread.
class Vtl15CmstLiveModeHarmonicsPlotModel final : public Vtl15ImstLimitBoundedDataPlotModel
{
    Q_OBJECT

public:
    // The order no value ever has: nothing is left out.
    static constexpr qint64 kNoHiddenOrder = 1000;

    // firstOrder: the order of the first value setData gets. No bars, no signals.
    Vtl15CmstLiveModeHarmonicsPlotModel(const Vtl15CmgValueTypeWithUnit& valueType, int firstOrder,
                                        QObject* parent = nullptr);

    qint64 resolution() const override { return 1; }

    // Used by the next setData; no signals.
    void setHiddenOrder(qint64 order) { m_hiddenOrder = order; }
    qint64 hiddenOrder() const { return m_hiddenOrder; }
    // Value k belongs to order firstOrder + k.
    void setData(const QVector<double>& values);
    void clear();

private:
    int m_firstOrder = 0;
    qint64 m_hiddenOrder = kNoHiddenOrder;
};

} // namespace Vtl15
