#pragma once

#include "Vtl15ImgrWaveform.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "Vtl15ImstLimitBoundedDataPlotModel.h"
#include "Vtl15SmgrPlotSample.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

namespace Vtl15 {

// The limit marks of a harmonics graph: the bars of a limit model drawn as bands behind the
// data of the related models (the bar series the limits watch), which the limit drawer compares
// against them. Its vertical extent is that of the related models. The limit model is given for
// life and relayed (its change signals); no model is owned, and a destroyed one reads as none.
// Not counted among a graph's visible waveforms. GUI thread.
class Vtl15CmgrLimitWaveform : public Vtl15ImgrWaveform
{
    Q_OBJECT

public:
    explicit Vtl15CmgrLimitWaveform(Vtl15ImstLimitBoundedDataPlotModel* limitModel);
    ~Vtl15CmgrLimitWaveform() override;

    Vtl15ImstLimitBoundedDataPlotModel* limitModel() const { return m_limitModel; }
    // Null is ignored; a model already listed is not listed again.
    void addRelatedModel(Vtl15ImstBoundedDataPlotModel* model);
    int relatedModelCount() const { return m_relatedModels.size(); }

    // The drawer's grey flag is set and it draws the visible limit samples against the visible
    // samples of every related model (an empty vector for one that is gone).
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
    // The limit model's horizontal range; vertically the lowest and highest value of the
    // related models over that range (NaN when none has a value); the limits themselves do not
    // enter. The null rectangle without a limit model.
    Vtl15CmgrRect bounds() const override;
    // As the bounded waveform's, on the limit model: the smaller of three resolutions and the
    // range, a hundredth of the bounds' height. (-1, -1.0) without a limit model.
    Vtl15CmgrSize zoomStep() const override;
    int quantityType() const override;
    // The limit model's; (0, 0) without one.
    QPair<qint64, qint64> horizontalRange() const override;
    bool isLimit() const override;

    // The samples of one model over the device rectangle's horizontal extent, at most one per
    // whole pixel; empty for a null model, a width below one pixel or a reversed range.
    static Vtl15SmgrPlotSamples visibleSamples(Vtl15ImstBoundedDataPlotModel* model,
                                               const Vtl15CegrCoordinateMatrix& matrix);

private:
    QPointer<Vtl15ImstLimitBoundedDataPlotModel> m_limitModel;
    QList<QPointer<Vtl15ImstBoundedDataPlotModel>> m_relatedModels;
};

} // namespace Vtl15
