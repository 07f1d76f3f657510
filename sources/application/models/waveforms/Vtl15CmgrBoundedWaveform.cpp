/*
 * Draws and searches one series by asking its model for the visible samples on each call and
 * passing them to the current drawer, which does the drawing, measuring and stepping. Queries use
 * visibleSamples, which converts the model's answer into plot samples, while paint hands on the
 * unconverted answer or a ready overview line. canQuery comes first in each query, because the
 * drawer pointer is then used without a further test. As the drawer receives visible samples only,
 * navigation works within the current view.
 */
#include "Vtl15CmgrBoundedWaveform.h"

#include "OverviewLineDrawing.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

Vtl15CmgrBoundedWaveform::Vtl15CmgrBoundedWaveform() = default;

Vtl15CmgrBoundedWaveform::~Vtl15CmgrBoundedWaveform() = default;

void Vtl15CmgrBoundedWaveform::setDataModel(Vtl15ImstBoundedDataPlotModel* model)
{
    // The old relay is removed while m_dataModel still points to the old model. Setting the same
    // model again leaves a single relay, which matters because a dual waveform calls this before
    // each use of a half.
    relayModelSignals(m_dataModel, false);
    m_dataModel = model;
    relayModelSignals(m_dataModel, true);
}

Vtl15SmgrPlotSamples
Vtl15CmgrBoundedWaveform::visibleSamples(const Vtl15CegrCoordinateMatrix& matrix) const
{
    return Vtl15SmgrPlotSample::fromBounded(visibleBoundedSamples(matrix));
}

QVector<Vtl15SmgrBoundedDot>
Vtl15CmgrBoundedWaveform::visibleBoundedSamples(const Vtl15CegrCoordinateMatrix& matrix) const
{
    qint64 from = 0;
    qint64 to = 0;
    unsigned pixelCount = 0;
    // The model is tested first, so visibleRange is not called without one. Either failure gives
    // an empty list, which paint still passes to the drawer.
    if (!m_dataModel || !visibleRange(matrix, from, to, pixelCount))
        return {};
    return m_dataModel->data(from, to, pixelCount);
}

void Vtl15CmgrBoundedWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                     int, int, int index, int count, bool grey)
{
    if (!m_dataModel)
        return;
    Vtl15IegrDraw* drawer = draw();
    if (!drawer) {
        qWarning() << "no drawing engine";
        return;
    }
    // Set before the width test, so the drawer's flag is current even when nothing is drawn.
    drawer->setGrey(grey);
    // The negated comparison turns away a NaN width as well as zero and negative ones.
    if (!(matrix.deviceRect().width() > 0))
        return;
    // A drawer of overview lines reads the model's groups in place where it has them: making
    // the samples of a first screen of many series, and faulting in their memory, was half of
    // its paint.
    if (auto* lines = dynamic_cast<OverviewLineDrawing*>(drawer)) {
        qint64 from = 0;
        qint64 to = 0;
        unsigned pixelCount = 0;
        if (visibleRange(matrix, from, to, pixelCount)) {
            // When the model has no line for this range, control falls through to the sample path
            // below, so such a drawer must be able to draw samples too.
            if (const std::optional<Vtl15CmstRowOverview::Line> line =
                    m_dataModel->overviewLine(from, to, pixelCount)) {
                lines->drawOverviewLine(painter, matrix, *line);
                return;
            }
        }
    }
    // The samples as the model gives them: copying each series' into plot samples was a
    // seventh of a first screen's paint.
    drawer->draw(painter, matrix, index, count, visibleBoundedSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                                double& distance, const QPointF& position,
                                                const Vtl15CegrCoordinateMatrix& matrix, int a,
                                                int b)
{
    if (!canQuery(m_dataModel))
        return false;
    // A drawer can serve several waveforms, as it does for the two halves of a dual waveform, so
    // it may still hold another one's position.
    draw()->setPosition(index(), count());
    return draw()->findNearestPoint(dot, devicePoint, distance, position, matrix, a, b,
                                    visibleSamples(matrix));
}

QList<QPair<Vtl15SmgrDot, QPointF>>
Vtl15CmgrBoundedWaveform::findVerticalDataPoints(const QPointF& position,
                                                 const Vtl15CegrCoordinateMatrix& matrix)
{
    if (!canQuery(m_dataModel))
        return {};
    draw()->setPosition(index(), count());
    return draw()->findVerticalDataPoints(position, matrix, visibleSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                     const Vtl15CegrCoordinateMatrix& matrix)
{
    // The operand order matters here and in the navigation methods below: canQuery has to fail
    // before draw() is dereferenced.
    return canQuery(m_dataModel) && draw()->point(reference, out, visibleSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                         const Vtl15CegrCoordinateMatrix& matrix)
{
    // The samples number at most one per pixel column, so a step moves between samples at the
    // current zoom and not necessarily between neighbouring values of the series.
    return canQuery(m_dataModel) && draw()->nextPoint(reference, out, visibleSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                             const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->previousPoint(reference, out, visibleSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                          const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->firstPoint(reference, out, visibleSamples(matrix));
}

bool Vtl15CmgrBoundedWaveform::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                         const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->lastPoint(reference, out, visibleSamples(matrix));
}

Vtl15CmgrRect Vtl15CmgrBoundedWaveform::bounds() const
{
    if (!m_dataModel)
        return {};
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double maximum = minimum;
    // The whole series reduced to a single sample gives its lowest and highest value.
    if (range.second >= range.first) {
        const QVector<Vtl15SmgrBoundedDot> data = m_dataModel->data(range.first, range.second, 1);
        if (!data.isEmpty()) {
            minimum = data.first().lower.y;
            maximum = data.first().upper.y;
        }
    }
    return {Vtl15CmgrPoint(range.first, minimum), Vtl15CmgrPoint(range.second, maximum)};
}

Vtl15CmgrSize Vtl15CmgrBoundedWaveform::zoomStep() const
{
    if (!m_dataModel)
        return {};
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    // bounds asks the model for the whole series again, so this costs more than a plain getter.
    return zoomStepOf(range.second - range.first, m_dataModel->resolution(), bounds().height());
}

int Vtl15CmgrBoundedWaveform::quantityType() const
{
    return m_dataModel ? int(m_dataModel->valueType().unit()) : 0;
}

QPair<qint64, qint64> Vtl15CmgrBoundedWaveform::horizontalRange() const
{
    return m_dataModel ? m_dataModel->horizontalRange() : emptyRange();
}

} // namespace Vtl15
