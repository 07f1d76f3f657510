/*
 * Presents the recording points of a selector as consecutively numbered lines of a history view.
 * Each change signal of the selector rebuilds a map from line number to point index, and the line
 * methods use that map to reach their point. Selection and data mode are written into the
 * selector's points, not kept here, so other holders of the same selector see them too. Without a
 * selector the lookups return empty or neutral values and the setters do nothing.
 */
#include "Vtl15CmaHistoryProjectionTimeLine.h"

#include "DataMode.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"

namespace Vtl15 {

Vtl15CmaHistoryProjectionTimeLine::Vtl15CmaHistoryProjectionTimeLine(QObject* parent)
    : Vtl15ImaHistoryProjection(parent)
{
}

void Vtl15CmaHistoryProjectionTimeLine::bind(
    const QSharedPointer<Vtl15CpaTimelineSelector>& selector)
{
    // The old selector can live on through other shared pointers, and its signals would then still
    // trigger rebuilds here.
    if (m_selector)
        disconnect(m_selector.data(), nullptr, this, nullptr);
    m_selector = selector;
    if (m_selector) {
        connect(m_selector.data(), &Vtl15Ipg::signalDataChanged, this,
                &Vtl15CmaHistoryProjectionTimeLine::slotUpdateProjection);
    }
    // Called directly because the new selector may already hold data, and a null one has to clear
    // the old lines.
    slotUpdateProjection();
}

void Vtl15CmaHistoryProjectionTimeLine::slotUpdateProjection()
{
    m_linePoints.clear();
    if (m_selector) {
        uint line = 0;
        for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index) {
            const Vtl15CpaTimelinePoint& point = m_selector->point(index);
            if (point.isAvailable() && !point.periods().isEmpty())
                m_linePoints.insert(line++, Vtl15CmgMeasurementPointNumber(index));
        }
    }
    emit signalChanged();
}

// An unknown line gives the index of a default-built point number, not an error, so callers that
// must tell the difference check the map themselves.
int Vtl15CmaHistoryProjectionTimeLine::pointIndexOfLine(uint line) const
{
    return m_linePoints.value(line, Vtl15CmgMeasurementPointNumber()).index();
}

QString Vtl15CmaHistoryProjectionTimeLine::lineSummary(uint line) const
{
    Q_UNUSED(line)
    return QString();
}

QString Vtl15CmaHistoryProjectionTimeLine::lineName(uint line) const
{
    if (!m_selector)
        return QString();
    const int index = pointIndexOfLine(line);
    const Vtl15CpaTimelinePoint& point = m_selector->point(index);
    QString name;
    // An index outside the points leaves only the data mode in brackets as the name.
    if (index >= 0 && index < Vtl15CpaTimelineSelector::kPointCount)
        name = tr("Configuration No. %1").arg(point.configurationNumber());
    return name + QStringLiteral(" (%1)").arg(dataModeText(point.dataMode()));
}

QColor Vtl15CmaHistoryProjectionTimeLine::lineColor(uint line) const
{
    Q_UNUSED(line)
    return QColor(Qt::gray);
}

QVector<Vtl15CmtDateTime>
Vtl15CmaHistoryProjectionTimeLine::lineDots(const Vtl15CmtDateTimeRange& range, uint line,
                                            int layer, int pixels) const
{
    Q_UNUSED(range)
    Q_UNUSED(pixels)
    QVector<Vtl15CmtDateTime> dots;
    if (!m_selector || !m_linePoints.contains(line))
        return dots;
    const Vtl15CpaTimelinePoint& point = m_selector->point(pointIndexOfLine(line));
    // Layer 0 has dots for every line, the selected layer only for the line of a selected point,
    // and other layers for none.
    if (layer != 0 && !(layer == kSelectedLayer && point.isSelected()))
        return dots;
    // The dots are begin and end in turn, so two periods give four dots that belong together in
    // pairs. The periods are not clipped to the asked range.
    for (const RecordingPeriod& period : point.periods())
        dots << period.beginDateTime() << period.endDateTime();
    return dots;
}

uint Vtl15CmaHistoryProjectionTimeLine::lineCount() const
{
    return uint(m_linePoints.size());
}

bool Vtl15CmaHistoryProjectionTimeLine::pointOfLine(uint line,
                                                    Vtl15CmgMeasurementPointNumber& point) const
{
    const auto found = m_linePoints.constFind(line);
    // For an unknown line the output argument keeps the value the caller gave it.
    if (found == m_linePoints.constEnd())
        return false;
    point = found.value();
    return true;
}

RecordingPeriods Vtl15CmaHistoryProjectionTimeLine::linePeriods(uint line) const
{
    if (!m_selector || !m_linePoints.contains(line))
        return RecordingPeriods();
    return m_selector->point(pointIndexOfLine(line)).periods();
}

QList<int> Vtl15CmaHistoryProjectionTimeLine::lineConfigurations(uint line) const
{
    if (!m_selector)
        return QList<int>();
    return m_selector->point(pointIndexOfLine(line)).configurations();
}

int Vtl15CmaHistoryProjectionTimeLine::lineConfigurationNumber(uint line) const
{
    if (!m_selector)
        return 0;
    return m_selector->point(pointIndexOfLine(line)).configurationNumber();
}

void Vtl15CmaHistoryProjectionTimeLine::selectLine(uint line)
{
    if (!m_selector)
        return;
    // Clears all points, not just those with a line, so a point that has lost its line cannot stay
    // selected beside the new one.
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index)
        m_selector->point(index).setSelected(false);
    // A line that does not exist selects no point.
    if (m_linePoints.contains(line))
        m_selector->point(pointIndexOfLine(line)).setSelected(true);
}

void Vtl15CmaHistoryProjectionTimeLine::setLineDataMode(uint line, int mode)
{
    if (m_selector && m_linePoints.contains(line))
        m_selector->point(pointIndexOfLine(line)).setDataMode(mode);
}

// Searches the points rather than the lines, so the result is a point index and may belong to a
// point that has no line at present.
int Vtl15CmaHistoryProjectionTimeLine::selectedPointIndex() const
{
    if (!m_selector)
        return -1;
    for (int index = 0; index < Vtl15CpaTimelineSelector::kPointCount; ++index) {
        if (m_selector->point(index).isSelected())
            return index;
    }
    return -1;
}

// Asks the selector directly; the line map plays no part in the result.
QList<int> Vtl15CmaHistoryProjectionTimeLine::pointsWithRecordings() const
{
    return m_selector ? m_selector->availableIndexes() : QList<int>();
}

Vtl15CmtDateTimeRange Vtl15CmaHistoryProjectionTimeLine::totalRange() const
{
    return m_selector ? m_selector->range() : Vtl15CmtDateTimeRange();
}

} // namespace Vtl15
