/*
 * Stores one channel's samples and reduces them to buckets on request. A request for a single
 * bucket also changes state: it can update the held peak and its time stamp, then answers with the
 * held band in place of the measured one, whatever part of the range from and to cover. Replacing
 * or clearing the samples leaves that peak alone.
 */
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"

#include "LiveReduction.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace Vtl15 {

Vtl15CmstLiveModeWaveformsPlotModel::Vtl15CmstLiveModeWaveformsPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_valueType(valueType)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

Vtl15CmgValueTypeWithUnit Vtl15CmstLiveModeWaveformsPlotModel::valueType() const
{
    return m_valueType;
}

QPair<qint64, qint64> Vtl15CmstLiveModeWaveformsPlotModel::horizontalRange() const
{
    if (m_dots.isEmpty())
        return qMakePair(qint64(0), qint64(0));
    return qMakePair(m_dots.first().x, m_dots.last().x);
}

qint64 Vtl15CmstLiveModeWaveformsPlotModel::resolution() const
{
    return m_resolution;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstLiveModeWaveformsPlotModel::data(qint64 from, qint64 to,
                                                                       unsigned count)
{
    if (to < from)
        return QVector<Vtl15SmgrBoundedDot>();
    QVector<Vtl15SmgrBoundedDot> samples = reduceLiveDots(m_dots, from, to, count);
    if (count != 1 || samples.isEmpty())
        return samples;

    Vtl15SmgrBoundedDot& band = samples.first();
    // The larger distance from 0: a band from -325 to 310 gives 325.
    const double peak = band.upper.y > -band.lower.y ? band.upper.y : -band.lower.y;
    if (!std::isnan(peak)) {
        const qint64 now = m_clock();
        // With 325 held, a peak of 270 changes nothing, as it is not below 260; a peak of 250
        // replaces it once more than 3000 ms have passed since the held peak was last set or
        // reached.
        if (peak >= m_heldPeak) {
            m_heldPeak = peak;
            m_heldSinceMs = now;
        } else if (peak < kPeakShrinkRatio * m_heldPeak && now - m_heldSinceMs > kPeakHoldMs) {
            m_heldPeak = peak;
            m_heldSinceMs = now;
        }
    }
    // Also reached with a NaN peak, which leaves the held band as the answer.
    band.lower.y = -m_heldPeak;
    band.upper.y = m_heldPeak;
    return samples;
}

void Vtl15CmstLiveModeWaveformsPlotModel::setData(const QVector<Vtl15SmgrDot>& dots)
{
    emit signalDataModelAboutToChange(horizontalRange());
    m_dots = dots;
    m_resolution = smallestPositiveStep(m_dots);
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModeWaveformsPlotModel::clear()
{
    emit signalDataModelAboutToChange(horizontalRange());
    m_dots.clear();
    m_resolution = 0;
    emit signalDataModelChanged();
}

} // namespace Vtl15
