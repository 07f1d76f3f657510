#include "Vtl15CeimVOVEvents.h"

#include "EventNoteFile.h"
#include "EventRecordFields.h"
#include "EventsLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15IeimEventWaveformLinks.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint8 kLastEventType = 28;
constexpr quint8 kLastVersion2EventType = 50;
constexpr quint8 kLastChannel = 3;
constexpr quint8 kVersion2SumChannel = 8;
constexpr quint8 kLastValue = 50;
constexpr quint8 kLastState = 2;
// Version-2 types whose value byte is not an order and may take any value.
constexpr quint8 kRvcEventType = 37;
constexpr quint8 kPerPhaseVoltageEventType = 38;
// Version-2 event group bit of the events that are tested against the clock corrections.
constexpr quint8 kClockCorrectionGroupBit = 0x08;
constexpr quint32 kTickBias = 0x80000000u;
// Codes of the import's report: damaged bytes, and a refused event (twice the record size).
constexpr int kReportDamagedBytes = 2;

quint32 unbiasedTick(quint32 stored)
{
    // Version 2 stores the ticks of the day plus 2^31; all ones stays the marker of a missing tick.
    return stored == Vtl15CmstEventId::kNoTime ? stored : stored + kTickBias;
}

float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

Vtl15CmstEventId identity(quint8 group, quint8 type, quint8 channel, quint8 value, quint8 state,
                          quint32 begin, quint32 end, float extreme, float average,
                          quint8 passivePowerMethod)
{
    const bool hasBegin = begin != Vtl15CmstEventId::kNoTime;
    const bool hasEnd = end != Vtl15CmstEventId::kNoTime;
    const quint8 status =
        quint8((hasBegin ? EventStatus_Begin : 0) | (hasEnd ? EventStatus_End : 0));
    const bool beginMissing = hasBegin ? state == 1 : true;
    const bool endMissing = hasEnd ? state != 2 : true;
    Vtl15CeimVOVEvents::mapType(passivePowerMethod, type, value);
    return Vtl15CmstEventId(group, type, channel, status, beginMissing ? 1 : 0, endMissing ? 1 : 0,
                            value, begin, end, extreme, average);
}

Status passAll(EventNoteFile& notes, int pass, bool begins, Vtl15IeimEventWaveformLinks& links)
{
    return notes.walkSorted([&](const EventWaveformNote& note) {
        return begins ? links.beginNote(pass, note) : links.endNote(pass, note);
    });
}

} // namespace

Vtl15CeimVOVEvents::Vtl15CeimVOVEvents(Vtl15CeaArchiverTRVAR20& archive,
                                       Vtl15IeimRawDataFeeder& feeder,
                                       Vtl15IestWaveformReader& oscillograms,
                                       const Vtl15CmtDateTimeRange& recording,
                                       const Settings& settings, Report report,
                                       Vtl15IeimEventWaveformLinks* links)
    : m_archive(archive)
    , m_feeder(feeder)
    , m_oscillograms(oscillograms)
    , m_recording(recording)
    , m_settings(settings)
    , m_report(std::move(report))
    , m_links(links)
{
}

void Vtl15CeimVOVEvents::mapType(quint8 passivePowerMethod, quint8& type, quint8& value)
{
    if (passivePowerMethod == 1 && (type == 6 || type == 8)) {
        type = type == 6 ? 128 : 129;
        return;
    }
    switch (type) {
    case 38:
        type = 0;
        value = quint8(value | 8);
        return;
    case 46:
        if (value > 1)
            type = quint8(value - 52);
        value = 2;
        return;
    case 45:
        if (value > 2)
            type = quint8(((value - 1) >> 1) - 54);
        value = quint8(((value - 1) & 1) + 1);
        return;
    default: return;
    }
}

Vtl15CmstEventId Vtl15CeimVOVEvents::eventRecord(const uchar* record, quint8 passivePowerMethod)
{
    // Version 1 keeps the ticks of the day as they are.
    return identity(0, record[2], record[3], record[4], record[5],
                    qFromLittleEndian<quint32>(record + 6), qFromLittleEndian<quint32>(record + 10),
                    floatAt(record + 18), floatAt(record + 22), passivePowerMethod);
}

Vtl15CmstEventId Vtl15CeimVOVEvents::eventRecordVersion2(const uchar* record,
                                                         quint8 passivePowerMethod)
{
    return identity(record[5], record[6], record[7], record[8], record[9],
                    unbiasedTick(qFromLittleEndian<quint32>(record + 10)),
                    unbiasedTick(qFromLittleEndian<quint32>(record + 14)), floatAt(record + 22),
                    floatAt(record + 26), passivePowerMethod);
}

bool Vtl15CeimVOVEvents::isValidRecord(RecordLayout layout, const uchar* record)
{
    if (qFromLittleEndian<quint16>(record) != kMagic)
        return false;
    if (layout == RecordLayout_Version1)
        return record[2] <= kLastEventType && record[3] <= kLastChannel && record[4] <= kLastValue;
    const quint8 type = record[6];
    const quint8 channel = record[7];
    const quint32 begin = qFromLittleEndian<quint32>(record + 10);
    const quint32 end = qFromLittleEndian<quint32>(record + 14);
    return qFromLittleEndian<quint16>(record + 2) == kVersion2RecordBytes
        && (channel <= kLastChannel || channel == kVersion2SumChannel)
        && type <= kLastVersion2EventType
        && (type == kRvcEventType || type == kPerPhaseVoltageEventType || record[8] <= kLastValue)
        && (begin == Vtl15CmstEventId::kNoTime || end >= begin);
}

bool Vtl15CeimVOVEvents::inClockCorrection(Vtl15CmtDateTime day,
                                           const Vtl15CmstEventId& event) const
{
    if (m_settings.timeShifts.isEmpty())
        return false;
    const quint64 dayNs = day.nanoseconds();
    const Vtl15CmtDateTime begin(
        event.hasBeginTime() ? dayNs + quint64(event.beginField()) * kEventTickNs : dayNs);
    const Vtl15CmtDateTime end(event.hasEndTime() ? dayNs + quint64(event.endField()) * kEventTickNs
                                                  : dayNs + kEventDayNs);
    if (end < begin) {
        qWarning().nospace() << " rFrom:" << begin << ">"
                             << " rTo:" << end;
        return m_settings.timeShifts.intersects(Vtl15CmtDateTimeRange(end, end));
    }
    return m_settings.timeShifts.intersects(Vtl15CmtDateTimeRange(begin, end));
}

Status Vtl15CeimVOVEvents::import()
{
    m_stored = 0;
    m_refused = 0;
    m_noteBytes = 0;
    if (!m_feeder.list().isEmpty())
        m_report(QStringLiteral("EMPTY_VOV"), 0, 0);
    qCDebug(lcEvents) << "dokladne testy na granicach rekordu";
    qCDebug(lcEvents).nospace() << "[" << m_recording.begin() << "-" << m_recording.end() << "]";

    const bool version2 = m_settings.layout == RecordLayout_Version2;
    const quint32 recordBytes = version2 ? kVersion2RecordBytes : kRecordBytes;
    // One expected event per (record size - 1) input bytes, so damaged input never undersizes.
    const quint64 expected = m_feeder.size() / (recordBytes - 1);
    Vtl15CestEventsStorageWriter writer(m_archive, m_settings.measures, expected, m_recording);
    Status status = writer.open();
    if (status != Status_Ok)
        return status;
    EventNoteFile beginNotes;
    EventNoteFile endNotes;
    if (!beginNotes.open() || !endNotes.open()) {
        writer.finish();
        qWarning() << "Unable to open the event note files. status:" << Status_NoResources;
        return Status_NoResources;
    }
    status = m_oscillograms.open();
    if (status != Status_Ok) {
        writer.finish();
        return status;
    }
    const quint64 firstDayNs = eventDayStartNs(m_recording.begin().nanoseconds());

    Status loop = Status_Ok;
    bool inDamage = false;
    for (;;) {
        loop = m_feeder.next(recordBytes);
        if (loop != Status_Ok)
            break;
        m_bytesRead.fetch_add(recordBytes);
        const uchar* record = m_feeder.current();
        if (!isValidRecord(m_settings.layout, record)) {
            // A damaged region is stepped through byte by byte: its first byte is logged, not
            // each one (a damaged megabyte would be a million lines).
            if (!version2 && !inDamage) {
                const quint16 magic = qFromLittleEndian<quint16>(record);
                if (magic != kMagic)
                    qWarning() << "Invalid record header" << magic;
                else
                    qWarning() << "Invalid data";
            }
            inDamage = true;
            m_feeder.stepBack(recordBytes - 1);
            m_bytesRead.fetch_sub(recordBytes - 1);
            m_report(QStringLiteral("VOV"), kReportDamagedBytes, 0);
            continue;
        }
        inDamage = false;
        if (record[version2 ? 9 : 5] > kLastState)
            continue;

        const Vtl15CmstEventId event = version2
            ? eventRecordVersion2(record, m_settings.passivePowerMethod)
            : eventRecord(record, m_settings.passivePowerMethod);
        const Vtl15CmtDateTime day = m_feeder.currentDay();
        if (!writer.coversRecording(day, event))
            continue;
        if (version2 && (record[5] & kClockCorrectionGroupBit) && inClockCorrection(day, event))
            continue;
        const Vtl15CestEventsStorageWriter::AddResult added = writer.addEvent(day, event);
        if (added.status == Status_Analysis_DataError) {
            ++m_refused;
            m_report(QStringLiteral("VOV"), int(2 * recordBytes), 0);
            continue;
        }
        if (!added.ok) {
            loop = added.status == Status_Ok ? Status_OperationError : added.status;
            break;
        }
        ++m_stored;

        const Vtl15CmgValueType valueType = m_settings.valueTypes.make(
            quint8(event.measureType()), event.channel(), event.selector(), 0, false);
        const quint64 dayNs = eventDayStartNs(day.nanoseconds());
        const quint64 dayTicks = (dayNs - firstDayNs) / kEventDayNs * kEventTicksPerDay;
        bool written = true;
        if ((added.storedStatus & EventStatus_Begin) && !event.isBeginOpen()) {
            const Vtl15CmtDateTime instant(dayNs + quint64(event.beginField()) * kEventTickNs);
            written = beginNotes.append(
                EventWaveformNote{dayTicks + event.beginField(), valueType,
                                  m_oscillograms.isAvailable(valueType, instant)});
        }
        if (written && (added.storedStatus & EventStatus_End) && !event.isEndOpen()) {
            const Vtl15CmtDateTime instant(dayNs + quint64(event.endField()) * kEventTickNs);
            written =
                endNotes.append(EventWaveformNote{dayTicks + event.endField(), valueType,
                                                  m_oscillograms.isAvailable(valueType, instant)});
        }
        if (!written) {
            qWarning() << "Unable to write an event note. status:" << Status_NoResources;
            loop = Status_NoResources;
            break;
        }
    }

    // The event entries are completed whatever ended the loop, so none is left half-written.
    const Status finished = writer.finish();
    m_noteBytes = (beginNotes.count() + endNotes.count()) * EventNoteFile::kNoteBytes;
    if (loop != Status_EndOfFile) {
        m_oscillograms.close();
        qWarning() << "Event file import ended early. status:" << loop;
        return loop;
    }
    if (finished != Status_Ok)
        return finished;

    if (m_links) {
        // The notes are sorted on disk and read through once per pass, never all in memory.
        status = Status_Ok;
        for (int pass = 1; pass <= 2 && status == Status_Ok; ++pass) {
            status = passAll(beginNotes, pass, true, *m_links);
            if (status == Status_Ok)
                status = passAll(endNotes, pass, false, *m_links);
            if (status == Status_Ok && pass == 1)
                status = m_links->middleStep();
        }
        if (status != Status_Ok) {
            m_oscillograms.close();
            return status;
        }
    }
    return m_oscillograms.close();
}

} // namespace Vtl15
