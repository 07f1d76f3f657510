#include "Vtl15CmgrPointWaveform.h"

#include "Vtl15IegrDraw.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

constexpr qint64 kZoomStepSamples = 3;
constexpr double kZoomStepHeightDivisor = 100.0;

} // namespace

Vtl15CmgrPointWaveform::Vtl15CmgrPointWaveform() = default;

Vtl15CmgrPointWaveform::~Vtl15CmgrPointWaveform() = default;

void Vtl15CmgrPointWaveform::setDataModel(Vtl15ImstPointDataPlotModel* model)
{
    relayModelSignals(m_dataModel, false);
    m_dataModel = model;
    relayModelSignals(m_dataModel, true);
}

QVector<Vtl15SmgrDot>
Vtl15CmgrPointWaveform::visibleDots(const Vtl15CegrCoordinateMatrix& matrix) const
{
    if (!m_dataModel)
        return {};
    const QRectF& device = matrix.deviceRect();
    const qint64 from = matrix.mapToScene(device.topLeft()).x();
    const qint64 to =
        matrix.mapToScene(QPointF(device.x() + device.width(), device.y() + device.height())).x();
    // Truncated; a NaN or negative width asks for nothing.
    const double width = device.width();
    const int pixelCount =
        width >= 1.0 && width < double(std::numeric_limits<int>::max()) ? int(width) : 0;
    if (pixelCount == 0 || to < from)
        return {};
    return m_dataModel->data(from, to, unsigned(pixelCount));
}

bool Vtl15CmgrPointWaveform::canQuery() const
{
    if (!m_dataModel) {
        qWarning() << "no model";
        return false;
    }
    if (!draw()) {
        qWarning() << "no drawing engine";
        return false;
    }
    return true;
}

void Vtl15CmgrPointWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int,
                                   int, int, int, bool grey)
{
    if (!canQuery())
        return;
    draw()->setGrey(grey);
    draw()->draw(painter, matrix, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                              double& distance, const QPointF& position,
                                              const Vtl15CegrCoordinateMatrix& matrix, int a, int b)
{
    if (!canQuery())
        return false;
    draw()->setPosition(index(), count());
    return draw()->findNearestPoint(dot, devicePoint, distance, position, matrix, a, b,
                                    visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery() && draw()->point(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery() && draw()->nextPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                           const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery() && draw()->previousPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                        const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery() && draw()->firstPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery() && draw()->lastPoint(reference, out, visibleDots(matrix));
}

Vtl15CmgrRect Vtl15CmgrPointWaveform::bounds() const
{
    if (!m_dataModel) {
        qWarning() << "no model";
        return {};
    }
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    if (m_dataModel->data(range.first, range.second, 1).isEmpty())
        return {Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(0, 0.0)};
    const QPair<double, double> values = m_dataModel->verticalRange();
    return {Vtl15CmgrPoint(range.first, values.first), Vtl15CmgrPoint(range.second, values.second)};
}

Vtl15CmgrSize Vtl15CmgrPointWaveform::zoomStep() const
{
    if (!m_dataModel)
        return {};
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    const qint64 length = range.second - range.first;
    const qint64 interval = m_dataModel->resolution();
    const qint64 steps = interval > std::numeric_limits<qint64>::max() / kZoomStepSamples
            || interval < std::numeric_limits<qint64>::min() / kZoomStepSamples
        ? length
        : kZoomStepSamples * interval;
    return {qMin(steps, length), bounds().height() / kZoomStepHeightDivisor};
}

int Vtl15CmgrPointWaveform::quantityType() const
{
    return m_dataModel ? int(m_dataModel->valueType().unit()) : 0;
}

QPair<qint64, qint64> Vtl15CmgrPointWaveform::horizontalRange() const
{
    return m_dataModel ? m_dataModel->horizontalRange() : QPair<qint64, qint64>(0, 0);
}

} // namespace Vtl15
