#pragma once

#include "Vtl15ImgrWaveform.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "Vtl15SmgrPlotSample.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// The waveform over one bounded plot model (time plots, oscillograms, harmonic bars, live
// waveforms). Every paint and query asks the model again for at most one sample per pixel
// column of the visible range; nothing is cached here. The model's three signals are relayed
// as the waveform's signalModelAboutToChange, signalModelChanged and signalQuantityTypeChanged.
// Failures warn "no model" or "no drawing engine" and give a neutral result. The model is not
// owned. GUI thread.
class Vtl15CmgrBoundedWaveform : public Vtl15ImgrWaveform
{
    Q_OBJECT

public:
    Vtl15CmgrBoundedWaveform();
    ~Vtl15CmgrBoundedWaveform() override;

    Vtl15ImstBoundedDataPlotModel* dataModel() const { return m_dataModel; }
    // Moves the three relays to the new model (may be null); emits nothing itself.
    void setDataModel(Vtl15ImstBoundedDataPlotModel* model);

    // Without a model nothing happens; without a drawer "no drawing engine". Otherwise the
    // drawer's grey flag is set and, for a device width above 0, it draws the visible samples:
    // a drawer of overview lines (OverviewLineDrawing) the model's overview line where the model
    // has one for them.
    // The two scale types are not used.
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int horizontalScaleType,
               int verticalScaleType, int index, int count, bool grey) override;
    using Vtl15ImgrWaveform::findNearestPoint;
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b) override;
    QList<QPair<Vtl15SmgrDot, QPointF>>
    findVerticalDataPoints(const QPointF& position,
                           const Vtl15CegrCoordinateMatrix& matrix) override;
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
    // The model's horizontal range with the lowest and highest value of the whole series (one
    // sample over the range); NaN values when the model gives no sample; the null rectangle
    // without a model.
    Vtl15CmgrRect bounds() const override;
    // Width: the smaller of three sample intervals (the model's resolution) and the length of
    // the range; height: a hundredth of the bounds' height. (-1, -1.0) without a model.
    Vtl15CmgrSize zoomStep() const override;
    // The unit code of the model's value type; 0 without a model.
    int quantityType() const override;
    // The model's horizontal range, or the empty range without a model.
    QPair<qint64, qint64> horizontalRange() const override;

    // The samples of the device rectangle's horizontal extent, one at most per whole pixel of
    // its width; empty without a model, for a width below one pixel or a reversed range.
    Vtl15SmgrPlotSamples visibleSamples(const Vtl15CegrCoordinateMatrix& matrix) const;
    // The model's answer for the visible range as it comes, which the paint hands on.
    QVector<Vtl15SmgrBoundedDot>
    visibleBoundedSamples(const Vtl15CegrCoordinateMatrix& matrix) const;

private:
    // A QPointer, so that a model destroyed before the waveform reads as no model.
    QPointer<Vtl15ImstBoundedDataPlotModel> m_dataModel;
};

} // namespace Vtl15
