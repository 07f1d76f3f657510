#include "Vtl15CestEventsStorageReader.h"

#include "EventRangeCollector.h"
#include "EventRecordFields.h"
#include "EventVisitor.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

Vtl15CestEventsStorageReader::Vtl15CestEventsStorageReader(const Vtl15IeaArchiver& archive,
                                                           const Vtl15CmtDateTimeRange& recording)
    : m_archive(archive)
    , m_recording(recording)
    , m_firstDayNs(eventDayStartNs(recording.begin().nanoseconds()))
{
}

Vtl15CestEventsStorageReader::~Vtl15CestEventsStorageReader() = default;

Status Vtl15CestEventsStorageReader::open()
{
    m_open = false;
    const QString tableName = QLatin1String(Vtl15CestEventsStorageWriter::kDayTableEntry);
    const QString recordsName = QLatin1String(Vtl15CestEventsStorageWriter::kRecordsEntry);
    if (!m_archive.entryNames().contains(tableName)
        || !m_archive.entryNames().contains(recordsName))
        return Status_NoResources;
    m_dayTable = m_archive.readEntry(tableName);
    m_records = m_archive.readEntry(recordsName);

    const quint64 days =
        (eventDayStartNs(m_recording.end().nanoseconds()) - m_firstDayNs) / kEventDayNs + 1;
    const quint64 tableBytes = quint64(m_dayTable.size());
    if (days > quint64(INT_MAX) || tableBytes % days != 0 || tableBytes / days < 8
        || (tableBytes / days - 8) % 4 != 0) {
        qWarning() << "Invalid event day table. status:" << Status_ReadError;
        return Status_ReadError;
    }
    m_dayCount = int(days);
    m_entryBytes = int(tableBytes / days);
    quint64 previous = 0;
    for (int d = 0; d < m_dayCount; ++d) {
        const quint64 end = dayEnd(d);
        if (end < previous || end % kEventRecordBytes != 0 || end > quint64(m_records.size())) {
            qWarning() << "Invalid event day table. status:" << Status_ReadError;
            return Status_ReadError;
        }
        previous = end;
    }
    m_open = true;
    return Status_Ok;
}

quint64 Vtl15CestEventsStorageReader::dayEnd(int d) const
{
    return qFromLittleEndian<quint64>(m_dayTable.constData() + qint64(d) * m_entryBytes);
}

Vtl15CmstEventId Vtl15CestEventsStorageReader::recordAt(quint64 offset) const
{
    Vtl15CmstEventId record;
    std::memcpy(&record, m_records.constData() + offset, kEventRecordBytes);
    return record;
}

Vtl15CmtDateTime Vtl15CestEventsStorageReader::dayStart(qint64 d) const
{
    return Vtl15CmtDateTime(m_firstDayNs + quint64(d) * kEventDayNs);
}

qint64 Vtl15CestEventsStorageReader::dayIndex(Vtl15CmtDateTime t) const
{
    const qint64 day = qint64(eventDayStartNs(t.nanoseconds()));
    return (day - qint64(m_firstDayNs)) / qint64(kEventDayNs);
}

quint32 Vtl15CestEventsStorageReader::tickOfDay(Vtl15CmtDateTime t)
{
    return quint32((t.nanoseconds() % kEventDayNs) / kEventTickNs);
}

QVector<Vtl15CmstEventId> Vtl15CestEventsStorageReader::recordsOfDay(int d) const
{
    QVector<Vtl15CmstEventId> result;
    if (!m_open || d < 0 || d >= m_dayCount)
        return result;
    for (quint64 at = dayBegin(d); at < dayEnd(d); at += kEventRecordBytes)
        result.append(recordAt(at));
    return result;
}

quint32 Vtl15CestEventsStorageReader::beginCount(int d, int measure) const
{
    if (!m_open || d < 0 || d >= m_dayCount || measure < 0 || 8 + 4 * measure >= m_entryBytes)
        return 0;
    return qFromLittleEndian<quint32>(m_dayTable.constData() + qint64(d) * m_entryBytes + 8
                                      + 4 * measure);
}

Status Vtl15CestEventsStorageReader::convert(int d, const Vtl15CmstEventId& record,
                                             Vtl15CmstSingleEvent& event) const
{
    const Vtl15CmtDateTime day = dayStart(d);
    switch (eventStatusOf(record)) {
    case EventStatus_End:
    case EventStatus_WholeEvent: event = Vtl15CmstSingleEvent(record, day, day); return Status_Ok;
    case EventStatus_Continuation: {
        const quint32 lastDay = record.beginField() & 0xFFFF;
        if (lastDay == kEventNoDay || record.endField() == Vtl15CmstEventId::kNoTime) {
            event = Vtl15CmstSingleEvent(record, day, day);
            return Status_Ok;
        }
        const Vtl15CmstEventId end = eventRecordWith(record, EventStatus_End, false, false,
                                                     record.beginField(), record.endField());
        event = Vtl15CmstSingleEvent(end, day, dayStart(lastDay));
        return Status_Ok;
    }
    case EventStatus_Begin: break;
    }
    if (record.endField() == Vtl15CmstEventId::kNoTime) {
        // A chain that was never closed lasts to the end of its day.
        const Vtl15CmstEventId whole =
            eventRecordWith(record, EventStatus_WholeEvent, false, true, record.beginField(), 0);
        event = Vtl15CmstSingleEvent(whole, day, dayStart(d + 1));
        return Status_Ok;
    }
    if (d + 1 >= m_dayCount
        || record.endField() >= (dayEnd(d + 1) - dayBegin(d + 1)) / kEventRecordBytes) {
        qWarning() << "Event link outside the next day. status:" << Status_ArgumentInvalid;
        return Status_ArgumentInvalid;
    }
    const Vtl15CmstEventId next =
        recordAt(dayBegin(d + 1) + quint64(record.endField()) * kEventRecordBytes);
    const quint32 lastDay = next.beginField() & 0xFFFF;
    if ((eventStatusOf(next) & EventStatus_Begin) || lastDay == kEventNoDay)
        return Status_ReadError;
    const Vtl15CmstEventId whole =
        eventRecordWith(next, EventStatus_WholeEvent, record.isBeginOpen(), next.isEndOpen(),
                        record.beginField(), next.endField());
    event = Vtl15CmstSingleEvent(whole, day, dayStart(lastDay));
    return Status_Ok;
}

QVector<Vtl15CmstSingleEvent>
Vtl15CestEventsStorageReader::overlapping(const QSet<Vtl15CmgValueMacroType>& measures,
                                          const Vtl15CmtDateTimeRange& range) const
{
    return collect(measures, range, false);
}

QVector<Vtl15CmstSingleEvent>
Vtl15CestEventsStorageReader::beginningIn(const QSet<Vtl15CmgValueMacroType>& measures,
                                          const Vtl15CmtDateTimeRange& range) const
{
    return collect(measures, range, true);
}

Status Vtl15CestEventsStorageReader::recordingRange(const Vtl15IeaArchiver& archive,
                                                    Vtl15CmtDateTimeRange& range)
{
    Vtl15CestMetaConfigReader metaConfig(archive);
    const Status attached = metaConfig.attach();
    if (attached != Status_Ok)
        return attached;
    if (!metaConfig.isVersion6()) {
        qWarning() << "invalid archive version. status:" << Status_ReadError;
        return Status_ReadError;
    }
    range = metaConfig.readRange();
    return Status_Ok;
}

QVector<Vtl15CmstSingleEvent>
Vtl15CestEventsStorageReader::collect(const QSet<Vtl15CmgValueMacroType>& measures,
                                      const Vtl15CmtDateTimeRange& range, bool beginsOnly) const
{
    EventRangeCollector collector(beginsOnly ? EventRangeCollector::Filter_Begin
                                             : EventRangeCollector::Filter_Overlap,
                                  range);
    walk(measures, range, beginsOnly, [&collector](const Vtl15CmstSingleEvent& event) {
        collector.offer(event);
        return false;
    });
    return collector.events();
}

quint16 Vtl15CestEventsStorageReader::visit(const QSet<Vtl15CmgValueMacroType>& measures,
                                            const Vtl15CmtDateTimeRange& range,
                                            EventVisitor& visitor) const
{
    walk(measures, range, false,
         [&visitor](const Vtl15CmstSingleEvent& event) { return visitor.accept(event); });
    return visitor.flags();
}

Status Vtl15CestEventsStorageReader::walk(
    const QSet<Vtl15CmgValueMacroType>& measures, const Vtl15CmtDateTimeRange& range,
    bool beginsOnly, const std::function<bool(const Vtl15CmstSingleEvent&)>& consumer) const
{
    if (!m_open)
        return Status_Ok;
    const Vtl15CmtDateTimeRange visited = Vtl15CmtDateTimeRange::intersection(range, m_recording);
    if (!visited.end().isValid())
        return Status_Ok;
    const qint64 firstDay = std::max<qint64>(0, dayIndex(visited.begin()));
    const qint64 lastDay = std::min<qint64>(m_dayCount - 1, dayIndex(visited.end()));
    // On the first day an event may have begun earlier; its records without an end, or ending
    // at or after B, are taken. Later days contribute only the records that hold a begin. When B
    // lies before the recording, every record of the first day ends after B.
    const quint32 thresholdTick =
        dayIndex(range.begin()) == firstDay ? tickOfDay(range.begin()) : 0;
    for (qint64 d = firstDay; d <= lastDay; ++d) {
        for (quint64 at = dayBegin(int(d)); at < dayEnd(int(d)); at += kEventRecordBytes) {
            const Vtl15CmstEventId record = recordAt(at);
            const EventStatus status = eventStatusOf(record);
            bool taken = false;
            if (beginsOnly || d != firstDay)
                taken = (status & EventStatus_Begin) != 0;
            else
                taken = !(status & EventStatus_End) || record.endField() >= thresholdTick;
            if (!taken
                || !measures.contains(Vtl15CmgValueMacroType(quint8(record.measureType()),
                                                             record.channel(), record.selector())))
                continue;
            Vtl15CmstSingleEvent event;
            const Status converted = convert(int(d), record, event);
            if (converted != Status_Ok)
                return converted;
            if (consumer(event))
                return Status_Ok;
        }
    }
    return Status_Ok;
}

} // namespace Vtl15
