#pragma once

#include "Vtl15CegrDataGapPainter.h"
#include "Vtl15CegrGraphFixedYRange.h"

namespace Vtl15 {

class Vtl15ImgrWaveformDual;

// A graph that shows two records side by side through a dual waveform: the first in the left
// half, the second in the right half, a painted gap between them. Each half gets its own
// horizontal scale (counted from its own first sample for relative time), the vertical scales
// are drawn per half (labels of the left scale on the first half, of the right scale on the
// second), dots and start/stop areas are placed in the half they belong to. Until the graph
// holds a dual waveform it paints as the graph base. GUI thread.
class Vtl15CegrGraphDual : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    Vtl15CegrGraphDual(const Vtl15CmgrInt64Range& fixedRange, int horizontalQuantity,
                       QPair<int, int> scalePainterPair, const QColor& background,
                       const QColor& foreground, PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphDual() override;

    // The first waveform of the graph that is dual; null when there is none.
    Vtl15ImgrWaveformDual* dualWaveform() const;
    // The dual waveform of a range: its own waveform, or the first dual member of a common
    // range; null when there is none.
    static Vtl15ImgrWaveformDual* dualWaveformOf(const Vtl15CmgrVerticalRange* range);

    // A dot of a dual waveform lies in the half whose time it belongs to; (0, 0) when the
    // matrix cannot be split.
    QPointF dotToDevice(const Vtl15CegrCoordinateMatrix& matrix, Vtl15ImgrWaveform* waveform,
                        const Vtl15SmgrDot& dot) override;
    void paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                     const Vtl15CmgeRect64& sceneRect, bool grid, bool labels) override;
    void paintStartStopAreas(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                             const Vtl15CmgeRect64& sceneRect) override;

private:
    // One vertical scale over the two halves of the matrix, with labels on the given half.
    void paintDualVerticalScale(QPainter* painter, Vtl15CegrVerticalScalePainter& scalePainter,
                                const Vtl15CegrCoordinateMatrix& matrix,
                                Vtl15CmgrVerticalRange* range, bool grid, bool labels,
                                bool labelsOnFirstHalf);

    Vtl15CegrDataGapPainter m_gapPainter;
};

} // namespace Vtl15
