#pragma once

#include "Vtl15ImstLimitBoundedDataPlotModel.h"
#include "Vtl15SmgrDot.h"

namespace Vtl15 {

// Harmonic or interharmonic values of the analysis views and the norm-standard editors as bars
// from 0 to the value, one per order (x = order). The first bar, the fundamental, can be hidden.
class Vtl15CmstAnalysisHarmonicsPlotModel final : public Vtl15ImstLimitBoundedDataPlotModel
{
    Q_OBJECT

public:
    // One bar per dot, in the given order.
    Vtl15CmstAnalysisHarmonicsPlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                        const QVector<Vtl15SmgrDot>& values,
                                        QObject* parent = nullptr);

    qint64 resolution() const override { return 1; }

    // Leaves the first bar out of the horizontal range; emits signalDataModelChanged() on every
    // call.
    void setHideFirstHarmonic(bool hide);
};

} // namespace Vtl15
