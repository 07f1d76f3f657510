#pragma once

#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CegrLineDraw.h"

#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15CpcWaveformInfo;
class Vtl15ImstBoundedDataPlotModel;

// The one-channel graph of a recorded oscillogram in the general preview of an analysis: time
// from the start of the model's range on the horizontal axis, a fixed vertical extent, the
// series drawn blue by a line drawer. Built completely by its constructor; keeps the model, the
// waveform and its info alive as long as it lives. GUI thread.
class Vtl15CegrGraphAnalysisPreview : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    static constexpr qint64 kVerticalLimit = 1000000;
    // Time counted from the start of the horizontal range.
    static constexpr int kHorizontalQuantity = 1;

    Vtl15CegrGraphAnalysisPreview(const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model,
                                  QPair<int, int> scalePainterPair, const QColor& background,
                                  const QColor& foreground, PenWidth penWidth);
    ~Vtl15CegrGraphAnalysisPreview() override;

    const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& dataModel() const { return m_model; }

private:
    QSharedPointer<Vtl15ImstBoundedDataPlotModel> m_model;
    QSharedPointer<Vtl15CpcWaveformInfo> m_info;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> m_waveform;
    Vtl15CegrLineDraw m_draw;
};

} // namespace Vtl15
