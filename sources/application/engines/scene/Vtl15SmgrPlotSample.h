#pragma once

#include "Vtl15SmgrBoundedDot.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One sample of a reduced series as the drawers receive it: the lower dot (first), the upper
// dot (second), the horizontal length the sample covers (span) and its position on the
// horizontal axis (time; for aggregated data the time stamp of its interval). A default sample
// has two dots (0, NaN), span 0 and time 0.
class Vtl15SmgrPlotSample
{
public:
    Vtl15SmgrPlotSample() = default;
    Vtl15SmgrPlotSample(const Vtl15SmgrDot& first, const Vtl15SmgrDot& second, qint64 span,
                        qint64 time)
        : m_first(first)
        , m_second(second)
        , m_span(span)
        , m_time(time)
    {
    }
    // A bounded sample of a plot model: first = lower, second = upper, span = width,
    // time = position.
    explicit Vtl15SmgrPlotSample(const Vtl15SmgrBoundedDot& bounded)
        : Vtl15SmgrPlotSample(bounded.lower, bounded.upper, bounded.width, bounded.position)
    {
    }

    const Vtl15SmgrDot& first() const { return m_first; }
    const Vtl15SmgrDot& second() const { return m_second; }
    qint64 span() const { return m_span; }
    qint64 time() const { return m_time; }

    // The samples of a bounded plot model's answer, in their order.
    static QVector<Vtl15SmgrPlotSample> fromBounded(const QVector<Vtl15SmgrBoundedDot>& bounded)
    {
        QVector<Vtl15SmgrPlotSample> samples;
        samples.reserve(bounded.size());
        for (const Vtl15SmgrBoundedDot& dot : bounded)
            samples.append(Vtl15SmgrPlotSample(dot));
        return samples;
    }

private:
    Vtl15SmgrDot m_first;
    Vtl15SmgrDot m_second;
    qint64 m_span = 0;
    qint64 m_time = 0;
};

using Vtl15SmgrPlotSamples = QVector<Vtl15SmgrPlotSample>;

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15SmgrPlotSample, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15SmgrPlotSample)
