/*
 * Supplies what concrete waveforms share: fallbacks for optional queries, the relaying of info and
 * model signals, and the arithmetic for the visible range and zoom step. Point queries here only
 * warn and report no result, so a waveform overrides those it supports. Extent queries fall back
 * on bounds(), which a concrete waveform must provide. The protected helpers prepare a query:
 * canQuery() checks that model and drawer exist, and visibleRange() turns the device rectangle
 * into scene positions and a pixel count.
 */
#include "Vtl15ImgrWaveform.h"

#include "Vtl15ImstPlotModel.h"

#include "Vtl15CpcWaveformInfo.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

// Zoom steps are three sample intervals wide, a hundredth of the data high.
constexpr qint64 kZoomStepSamples = 3;
constexpr double kZoomStepHeightDivisor = 100.0;

} // namespace

Vtl15ImgrWaveform::Vtl15ImgrWaveform() = default;

Vtl15ImgrWaveform::~Vtl15ImgrWaveform() = default;

bool Vtl15ImgrWaveform::findNearestPoint(Vtl15SmgrDot&, QPointF&, double&, const QPointF&,
                                         const Vtl15CegrCoordinateMatrix&, int, int)
{
    qWarning() << "findNearestPoint not supported";
    return false;
}

bool Vtl15ImgrWaveform::findNearestPoint(QVector<Vtl15CmstEventId>&, const QPointF&, double,
                                         const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "findNearestPoint not supported";
    return false;
}

QList<QPair<Vtl15SmgrDot, QPointF>>
Vtl15ImgrWaveform::findVerticalDataPoints(const QPointF&, const Vtl15CegrCoordinateMatrix&)
{
    // The text is the one this system has always logged.
    qWarning() << "findVertiacalDataPoints not supported";
    return {};
}

bool Vtl15ImgrWaveform::point(const Vtl15SmgrDot&, Vtl15SmgrDot&, const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "point not supported";
    return false;
}

bool Vtl15ImgrWaveform::nextPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                  const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "nextPoint not supported";
    return false;
}

bool Vtl15ImgrWaveform::previousPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                      const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "previousPoint not supported";
    return false;
}

bool Vtl15ImgrWaveform::firstPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                   const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "firstPoint not supported";
    return false;
}

bool Vtl15ImgrWaveform::lastPoint(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                  const Vtl15CegrCoordinateMatrix&)
{
    qWarning() << "lastPoint not supported";
    return false;
}

Vtl15CmgrSize Vtl15ImgrWaveform::zoomStep() const
{
    const Vtl15CmgrRect rect = bounds();
    return {rect.width(), rect.height()};
}

QPair<qint64, qint64> Vtl15ImgrWaveform::horizontalRange() const
{
    const Vtl15CmgrRect rect = bounds();
    return {rect.left(), rect.right()};
}

bool Vtl15ImgrWaveform::isLimit() const
{
    return false;
}

void Vtl15ImgrWaveform::setWaveformInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    // The info is shared and may live on after being replaced, so its relay has to be cut. This
    // also keeps setting the same info twice from connecting it twice and doubling each later
    // signal.
    if (m_waveformInfo)
        disconnect(m_waveformInfo.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                   &Vtl15ImgrWaveform::signalWaveformInfoChanged);
    m_waveformInfo = info;
    if (m_waveformInfo)
        connect(m_waveformInfo.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                &Vtl15ImgrWaveform::signalWaveformInfoChanged);
    // Emitted after the new info is stored, so receivers that call waveformInfo() get the new one.
    emit signalWaveformInfoChanged();
}

void Vtl15ImgrWaveform::setPosition(int index, int count)
{
    m_index = index;
    m_count = count;
}

void Vtl15ImgrWaveform::relayModelSignals(const Vtl15ImstPlotModel* model, bool on)
{
    if (!model)
        return;
    // Connections are not checked for duplicates: switching on twice for one model would emit each
    // relayed signal twice. Switch off for the old model before changing to another.
    if (on) {
        connect(model, &Vtl15ImstPlotModel::signalDataModelAboutToChange, this,
                &Vtl15ImgrWaveform::signalModelAboutToChange);
        connect(model, &Vtl15ImstPlotModel::signalDataModelChanged, this,
                &Vtl15ImgrWaveform::signalModelChanged);
        connect(model, &Vtl15ImstPlotModel::signalQuantityTypeChanged, this,
                &Vtl15ImgrWaveform::signalQuantityTypeChanged);
    } else {
        disconnect(model, &Vtl15ImstPlotModel::signalDataModelAboutToChange, this,
                   &Vtl15ImgrWaveform::signalModelAboutToChange);
        disconnect(model, &Vtl15ImstPlotModel::signalDataModelChanged, this,
                   &Vtl15ImgrWaveform::signalModelChanged);
        disconnect(model, &Vtl15ImstPlotModel::signalQuantityTypeChanged, this,
                   &Vtl15ImgrWaveform::signalQuantityTypeChanged);
    }
}

bool Vtl15ImgrWaveform::canQuery(const QObject* model) const
{
    // The model is tested first, so a waveform lacking both logs only the missing model.
    if (!model) {
        qWarning() << "no model";
        return false;
    }
    if (!draw()) {
        qWarning() << "no drawing engine";
        return false;
    }
    return true;
}

bool Vtl15ImgrWaveform::visibleRange(const Vtl15CegrCoordinateMatrix& matrix, qint64& from,
                                     qint64& to, unsigned& pixelCount)
{
    const QRectF& device = matrix.deviceRect();
    // Only the x of the two mapped corners is used. Both outputs are written before the width is
    // checked, so they change even when the result is false.
    from = matrix.mapToScene(device.topLeft()).x();
    to = matrix.mapToScene(QPointF(device.x() + device.width(), device.y() + device.height())).x();
    // Truncated; a NaN or negative width asks for nothing.
    const double width = device.width();
    // The bounds are tested before the cast because converting a NaN or out-of-range double to
    // unsigned is undefined. A width of 799.6 gives 799 pixels; 0.7, or a width of the largest int
    // or more, gives 0 and thus false.
    pixelCount =
        width >= 1.0 && width < double(std::numeric_limits<int>::max()) ? unsigned(width) : 0;
    // Equal ends are accepted: a range of a single scene position is still visible.
    return pixelCount != 0 && to >= from;
}

Vtl15CmgrSize Vtl15ImgrWaveform::zoomStepOf(qint64 length, qint64 resolution, double height)
{
    // Dividing the limits by three tests for overflow without causing it, since overflow of a
    // signed product is undefined. For length 1000, a resolution of 10 gives a step of 30, while
    // 400 gives 1200, which the minimum below cuts to 1000. A height of 50 gives a vertical step
    // of 0.5.
    const qint64 steps = resolution > std::numeric_limits<qint64>::max() / kZoomStepSamples
            || resolution < std::numeric_limits<qint64>::min() / kZoomStepSamples
        ? length
        : kZoomStepSamples * resolution;
    return {qMin(steps, length), height / kZoomStepHeightDivisor};
}

} // namespace Vtl15
