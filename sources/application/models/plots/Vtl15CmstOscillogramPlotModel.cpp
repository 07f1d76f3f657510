/*
 * Serves a fixed set of dots handed over once in the constructor. They are held twice: as given,
 * for the range and the resolution, and as separate time and value columns in the plot data, which
 * does the sampling for data().
 */
#include "Vtl15CmstOscillogramPlotModel.h"

namespace Vtl15 {

Vtl15CmstOscillogramPlotModel::Vtl15CmstOscillogramPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, const QVector<Vtl15SmgrDot>& dots, QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_valueType(valueType)
    , m_dots(dots)
{
    QVector<qint64> times;
    QVector<float> values;
    times.reserve(dots.size());
    values.reserve(dots.size());
    for (const Vtl15SmgrDot& dot : dots) {
        times.append(dot.x);
        // Narrowed to float, about seven significant digits; m_dots keeps the values as given.
        values.append(float(dot.y));
    }
    m_plotData.setData(times, {values});
}

Vtl15CmgValueTypeWithUnit Vtl15CmstOscillogramPlotModel::valueType() const
{
    return m_valueType;
}

QPair<qint64, qint64> Vtl15CmstOscillogramPlotModel::horizontalRange() const
{
    if (m_dots.isEmpty())
        return qMakePair(qint64(0), qint64(0));
    return qMakePair(m_dots.first().x, m_dots.last().x);
}

qint64 Vtl15CmstOscillogramPlotModel::resolution() const
{
    if (m_dots.size() < 2)
        return 0;
    // Read from the first two dots alone, so it holds for the whole series only when the dots are
    // evenly spaced.
    return m_dots.at(1).x - m_dots.at(0).x;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstOscillogramPlotModel::data(qint64 from, qint64 to,
                                                                 unsigned pixelCount)
{
    if (m_plotData.times().isEmpty() || pixelCount == 0 || to < from)
        return QVector<Vtl15SmgrBoundedDot>();
    return m_plotData.sampleRange(0, from, to, pixelCount, 1);
}

} // namespace Vtl15
