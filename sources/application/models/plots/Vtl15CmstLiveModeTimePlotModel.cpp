/*
 * Slides a time window of a set length over incoming values. append() moves the edges and trims
 * old dots, while setData() and clear() place the window anew; each then recomputes the stored
 * resolution, so that resolution() needs no scan. Times are kept as qint64 but compared as
 * quint64, since the date-time axis is unsigned.
 */
#include "Vtl15CmstLiveModeTimePlotModel.h"

#include "LiveReduction.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

namespace {

// a + b on the unsigned date-time axis; all ones (-1) when the sum overflows.
qint64 saturatingSum(qint64 a, qint64 b)
{
    // Unsigned addition wraps without undefined behaviour, and a wrapped sum is smaller than
    // either operand, which is how the overflow shows.
    const quint64 sum = quint64(a) + quint64(b);
    return sum < quint64(a) ? qint64(-1) : qint64(sum);
}

// The analyzers' live values are stamped with the local wall-clock time.
Vtl15CmtDateTime systemNow()
{
    return Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime());
}

} // namespace

Vtl15CmstLiveModeTimePlotModel::Vtl15CmstLiveModeTimePlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, const Vtl15CmtDateTimeRange& window, qint64 step,
    QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_valueType(valueType)
    , m_windowBegin(qint64(window.begin().nanoseconds()))
    , m_windowEnd(qint64(window.end().nanoseconds()))
    , m_windowLength(qint64(window.span().nanoseconds()))
    , m_step(step)
    , m_clock(systemNow)
{
}

Vtl15CmgValueTypeWithUnit Vtl15CmstLiveModeTimePlotModel::valueType() const
{
    return m_valueType;
}

QPair<qint64, qint64> Vtl15CmstLiveModeTimePlotModel::horizontalRange() const
{
    return qMakePair(m_windowBegin, m_windowEnd);
}

qint64 Vtl15CmstLiveModeTimePlotModel::resolution() const
{
    return m_resolution;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstLiveModeTimePlotModel::data(qint64 from, qint64 to,
                                                                  unsigned count)
{
    return reduceLiveDots(m_dots, from, to, count);
}

void Vtl15CmstLiveModeTimePlotModel::append(const Vtl15SmgrDot& dot)
{
    emit signalDataModelAboutToChange(horizontalRange());
    // Also true for the first value after clear(), so the window set there lasts only until then.
    if (m_dots.isEmpty()) {
        m_windowBegin = dot.x;
        m_windowEnd = saturatingSum(m_windowBegin, m_windowLength);
    }
    // Window 100 to 160 with step 10: a dot at 165 gives 110 to 170, and dots before 110 go; a dot
    // at 500 gives the same window and is stored beyond its end.
    if (quint64(m_windowEnd) < quint64(dot.x)) {
        m_windowBegin = saturatingSum(m_windowBegin, m_step);
        m_windowEnd = saturatingSum(m_windowEnd, m_step);
    }
    m_dots.append(dot);
    int dropped = 0;
    // Stops at the first dot inside the window, which relies on time order; the single remove()
    // afterwards shifts the remaining dots only once.
    while (dropped < m_dots.size() && quint64(m_dots.at(dropped).x) < quint64(m_windowBegin))
        ++dropped;
    if (dropped > 0)
        m_dots.remove(0, dropped);
    m_resolution = smallestPositiveStep(m_dots);
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModeTimePlotModel::clear()
{
    emit signalDataModelAboutToChange(horizontalRange());
    m_dots.clear();
    m_windowEnd = qint64(m_clock().nanoseconds());
    // Clamped at 0, as the subtraction would otherwise fall below the start of the axis.
    m_windowBegin =
        quint64(m_windowEnd) < quint64(m_windowLength) ? 0 : m_windowEnd - m_windowLength;
    m_resolution = smallestPositiveStep(m_dots);
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModeTimePlotModel::setData(const QVector<Vtl15SmgrDot>& dots)
{
    if (dots.isEmpty()) {
        clear();
        return;
    }
    emit signalDataModelAboutToChange(horizontalRange());
    m_windowBegin = dots.first().x;
    m_windowEnd = saturatingSum(m_windowBegin, m_windowLength);
    m_dots = dots;
    m_resolution = smallestPositiveStep(m_dots);
    emit signalDataModelChanged();
}

} // namespace Vtl15
