/*
 * Owns the four time line points and forwards per-point data to them by index. The point setters
 * emit the change signals, which the connections made in the constructor relay, so the selector's
 * own setters emit nothing themselves. availableIndexes() filters the points that can be used, and
 * range() builds on that filter to find the time they cover together.
 */
#include "Vtl15CpaTimelineSelector.h"

#include "DataMode.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CpaTimelineSelector::Vtl15CpaTimelineSelector(QObject* parent)
    : Vtl15Ipg(parent)
{
    for (int index = 0; index < kPointCount; ++index) {
        Vtl15CpaTimelinePoint& entry = m_points[static_cast<size_t>(index)];
        // Numbered before the connection is made, so this initial value is not relayed as a
        // change.
        entry.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
        connect(&entry, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    }
}

// Shared guard of the indexed access; it logs a failure itself, so callers need no message of
// their own.
bool Vtl15CpaTimelineSelector::isPointIndex(int index)
{
    if (index >= 0 && index < kPointCount)
        return true;
    qWarning() << "invalid point" << index;
    return false;
}

Vtl15CpaTimelinePoint& Vtl15CpaTimelineSelector::point(int index)
{
    // The fallback to 0 ensures that a reference can always be returned.
    return m_points[static_cast<size_t>(isPointIndex(index) ? index : 0)];
}

const Vtl15CpaTimelinePoint& Vtl15CpaTimelineSelector::point(int index) const
{
    return m_points[static_cast<size_t>(isPointIndex(index) ? index : 0)];
}

void Vtl15CpaTimelineSelector::setPeriods(const Vtl15CmgMeasurementPointNumber& point,
                                          const RecordingPeriods& periods)
{
    // Unlike point(), a bad index is dropped here, so the data of an unknown point cannot land on
    // point 0.
    if (isPointIndex(point.index()))
        m_points[static_cast<size_t>(point.index())].setPeriods(periods);
}

void Vtl15CpaTimelineSelector::setEnabled(const Vtl15CmgMeasurementPointNumber& point, bool enabled)
{
    if (isPointIndex(point.index()))
        m_points[static_cast<size_t>(point.index())].setAvailable(enabled);
}

void Vtl15CpaTimelineSelector::setPointName(const Vtl15CmgMeasurementPointNumber& point,
                                            const QString& name)
{
    if (isPointIndex(point.index()))
        m_points[static_cast<size_t>(point.index())].setName(name);
}

void Vtl15CpaTimelineSelector::setSupportState(const Vtl15CmgMeasurementPointNumber& point,
                                               int state)
{
    if (isPointIndex(point.index()))
        m_points[static_cast<size_t>(point.index())].setDataMode(state);
}

void Vtl15CpaTimelineSelector::setPointNumber(const Vtl15CmgMeasurementPointNumber& point)
{
    if (isPointIndex(point.index()))
        m_points[static_cast<size_t>(point.index())].setPointNumber(point);
}

int Vtl15CpaTimelineSelector::supportState(const QString& modelName, bool versionSupported,
                                           bool en50160)
{
    return dataModeKey(modelName, versionSupported, en50160);
}

QList<int> Vtl15CpaTimelineSelector::availableIndexes() const
{
    QList<int> indexes;
    for (int index = 0; index < kPointCount; ++index) {
        const Vtl15CpaTimelinePoint& entry = m_points[static_cast<size_t>(index)];
        // The check for periods is also what allows range() to call first() and last(), which need
        // a list that is not empty.
        if (entry.isAvailable() && !entry.periods().isEmpty())
            indexes << index;
    }
    return indexes;
}

Vtl15CmtDateTimeRange Vtl15CpaTimelineSelector::range() const
{
    Vtl15CmtDateTime begin;
    Vtl15CmtDateTime end;
    for (int index : availableIndexes()) {
        // Only the outer ends of each list are read, so the periods have to be in time order.
        // Points covering 100 to 300 and 50 to 200 give 50 to 300.
        const RecordingPeriods& periods = m_points[static_cast<size_t>(index)].periods();
        const Vtl15CmtDateTime first = periods.first().beginDateTime();
        const Vtl15CmtDateTime last = periods.last().endDateTime();
        // The begin needs the extra validity test because nothing is earlier than its empty start
        // value, so a plain comparison would never replace it.
        if (first.isValid() && (!begin.isValid() || first < begin))
            begin = first;
        if (last.isValid() && last > end)
            end = last;
    }
    // If only one end was found, the result is the empty range rather than a half-filled one.
    if (!begin.isValid() || !end.isValid())
        return Vtl15CmtDateTimeRange();
    return Vtl15CmtDateTimeRange(begin, end);
}

} // namespace Vtl15
