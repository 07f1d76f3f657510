#pragma once

#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15ImgrWaveformDual.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// The dual waveform over two bounded plot models. Towards the graph its horizontal axis runs
// from 0 to the combined length of both models and the gap; every paint and query splits the
// graph's matrix into one matrix per half and asks the half concerned, a bounded waveform that
// is prepared anew (model, info, drawer, position) before each call. With one model only, that
// model is painted over the whole plot; searches and navigation need both. The models' signals
// are relayed as the waveform's own. Models, drawer and info are not owned. GUI thread.
class Vtl15CmgrBoundedDualWaveform : public Vtl15ImgrWaveformDual
{
    Q_OBJECT

public:
    Vtl15CmgrBoundedDualWaveform();
    ~Vtl15CmgrBoundedDualWaveform() override;

    // Moves the relays of both models to the new ones (either may be null).
    void setDataModels(Vtl15ImstBoundedDataPlotModel* modelA,
                       Vtl15ImstBoundedDataPlotModel* modelB);
    Vtl15ImstBoundedDataPlotModel* dataModelA() const { return m_modelA; }
    Vtl15ImstBoundedDataPlotModel* dataModelB() const { return m_modelB; }

    QPair<qint64, qint64> horizontalRangeA() const override;
    QPair<qint64, qint64> horizontalRangeB() const override;
    bool splitCoordinateMatrix(Vtl15CegrCoordinateMatrix& matrixA,
                               Vtl15CegrCoordinateMatrix& matrixB,
                               const Vtl15CegrCoordinateMatrix& source) const override;

    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int horizontalScaleType,
               int verticalScaleType, int index, int count, bool grey) override;
    using Vtl15ImgrWaveform::findNearestPoint;
    // The nearer of the two halves' points; at equal distance the point of half A.
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b) override;
    // The points of half A, or those of half B when A has none.
    QList<QPair<Vtl15SmgrDot, QPointF>>
    findVerticalDataPoints(const QPointF& position,
                           const Vtl15CegrCoordinateMatrix& matrix) override;
    // Navigation crosses from one half to the other at the halves' ends.
    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
               const Vtl15CegrCoordinateMatrix& matrix) override;
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                   const Vtl15CegrCoordinateMatrix& matrix) override;
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Vtl15CegrCoordinateMatrix& matrix) override;
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                    const Vtl15CegrCoordinateMatrix& matrix) override;
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                   const Vtl15CegrCoordinateMatrix& matrix) override;
    // Both models: from (0, lowest) to (total, highest) over the finite values of both; one
    // model: its own bounds; none: the null rectangle.
    Vtl15CmgrRect bounds() const override;
    // From model A only: (-1, -1.0) without it.
    Vtl15CmgrSize zoomStep() const override;
    // Model B's unit code when both models are set (a mismatch is warned), else 0.
    int quantityType() const override;
    // Both models: (0, total); one model: its range; none: the empty range.
    QPair<qint64, qint64> horizontalRange() const override;

private:
    using Navigation = bool (Vtl15ImgrWaveform::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                   const Vtl15CegrCoordinateMatrix&);

    // The length of both halves with the gap (a relative gap is its fraction of this length);
    // 0 unless both have a positive length.
    qint64 total() const;
    void prepare(Vtl15CmgrBoundedWaveform& half, Vtl15ImstBoundedDataPlotModel* model);
    // Asks the half only when the reference lies within the half's visible time.
    bool tryHalf(Vtl15CmgrBoundedWaveform& half, Vtl15ImstBoundedDataPlotModel* model,
                 Navigation operation, const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                 const Vtl15CegrCoordinateMatrix& matrix);

    QPointer<Vtl15ImstBoundedDataPlotModel> m_modelA;
    QPointer<Vtl15ImstBoundedDataPlotModel> m_modelB;
    Vtl15CmgrBoundedWaveform m_halfA;
    Vtl15CmgrBoundedWaveform m_halfB;
};

} // namespace Vtl15
