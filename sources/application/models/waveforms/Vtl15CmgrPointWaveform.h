#pragma once

#include "Vtl15ImgrWaveform.h"
#include "Vtl15ImstPointDataPlotModel.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// The waveform over a point plot model (single dots: event clouds, period values). Every paint
// and query asks the model again for the dots of the visible range, at most one per pixel
// column, and hands them to the drawer's dot operations. The model's three signals are relayed
// as the waveform's own. Failures warn "no model" or "no drawing engine" and give a neutral
// result. The model is not owned; a destroyed model reads as none. GUI thread.
class Vtl15CmgrPointWaveform : public Vtl15ImgrWaveform
{
    Q_OBJECT

public:
    Vtl15CmgrPointWaveform();
    ~Vtl15CmgrPointWaveform() override;

    Vtl15ImstPointDataPlotModel* dataModel() const { return m_dataModel; }
    // Moves the three relays to the new model (may be null); emits nothing itself.
    void setDataModel(Vtl15ImstPointDataPlotModel* model);

    // The drawer's grey flag is set and it draws the visible dots.
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int horizontalScaleType,
               int verticalScaleType, int index, int count, bool grey) override;
    using Vtl15ImgrWaveform::findNearestPoint;
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b) override;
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
    // The model's horizontal range with its vertical range; all zero when the model has no dot
    // over its range; the null rectangle (and "no model") without a model.
    Vtl15CmgrRect bounds() const override;
    // Width: the smaller of three resolutions and the range; height: a hundredth of the bounds'
    // height. (-1, -1.0) without a model.
    Vtl15CmgrSize zoomStep() const override;
    // The unit code of the model's value type; 0 without a model.
    int quantityType() const override;
    // The model's horizontal range, (0, 0) without a model.
    QPair<qint64, qint64> horizontalRange() const override;

    // The dots of the device rectangle's horizontal extent, one at most per whole pixel.
    QVector<Vtl15SmgrDot> visibleDots(const Vtl15CegrCoordinateMatrix& matrix) const;

private:
    QPointer<Vtl15ImstPointDataPlotModel> m_dataModel;
};

} // namespace Vtl15
