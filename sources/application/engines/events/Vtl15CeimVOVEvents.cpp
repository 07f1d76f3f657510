#include "Vtl15CeimVOVEvents.h"

#include "EventNoteFile.h"
#include "EventNoteHandoff.h"
#include "EventRecordFields.h"
#include "EventsLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestEventsStorageWriter.h"
#include "Vtl15IeimEventWaveformLinks.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <memory>
#include <type_traits>

namespace Vtl15 {

namespace {

constexpr quint8 kLastState = 2;
// Codes of the import's report: damaged bytes, and a refused event (twice the record size).
constexpr int kReportDamagedBytes = 2;

// Bytes ahead taken from the feeder's buffer in one go.
constexpr quint32 kBlockBytes = 4096;

Status passAll(EventNoteFile& notes, int pass, bool begins, Vtl15IeimEventWaveformLinks& links)
{
    return notes.walkSorted([&](const EventWaveformNote& note) {
        return begins ? links.beginNote(pass, note) : links.endNote(pass, note);
    });
}

// The notes of an import and the first pass of the links over them, kept on the import's note
// thread. Pass 1 is given as the notes come while each kind comes in tick order, which spares a
// walk over all notes; the first note out of order restarts it, to be walked after. On cache
// lines of its own, so that the storing beside it never shares one with it.
struct alignas(64) NoteKeeper
{
    enum class Counting {
        AsTheyCome,
        Walked,
        Failed
    };

    explicit NoteKeeper(Vtl15IeimEventWaveformLinks* links)
        : links(links)
        , counting(links ? Counting::AsTheyCome : Counting::Walked)
    {
    }

    Status keep(const EventNoteHandoff::Item& item)
    {
        const bool begin = item.kind == EventNoteHandoff::Kind::Begin;
        if (!(begin ? begins : ends).append(item.note)) {
            qWarning() << "Unable to write an event note. status:" << Status_NoResources;
            return Status_NoResources;
        }
        if (counting != Counting::AsTheyCome)
            return Status_Ok;
        quint64& last = begin ? lastBegin : lastEnd;
        if (item.note.tickKey < last) {
            counting = Counting::Walked;
            countStatus = links->restartCount();
        } else {
            last = item.note.tickKey;
            countStatus = begin ? links->beginNote(1, item.note) : links->endNote(1, item.note);
        }
        // A failing count ends the import as a failing walk would, once the events are stored.
        if (countStatus != Status_Ok)
            counting = Counting::Failed;
        return Status_Ok;
    }

    Vtl15IeimEventWaveformLinks* const links;
    EventNoteFile begins;
    EventNoteFile ends;
    Counting counting;
    Status countStatus = Status_Ok;
    quint64 lastBegin = 0;
    quint64 lastEnd = 0;
};

// eventId(), inline in the import, which builds one per record.
template <typename tSPQERecord>
inline Vtl15CmstEventId recordEventId(const tSPQERecord& record, quint8 passivePowerMethod)
{
    const quint32 begin = record.begin();
    const quint32 end = record.end();
    const quint8 state = record.spanKind();
    const bool hasBegin = begin != Vtl15CmstEventId::kNoTime;
    const bool hasEnd = end != Vtl15CmstEventId::kNoTime;
    const quint8 status =
        quint8((hasBegin ? EventStatus_Begin : 0) | (hasEnd ? EventStatus_End : 0));
    const bool beginMissing = hasBegin ? state == 1 : true;
    const bool endMissing = hasEnd ? state != 2 : true;
    quint8 type = record.measureType();
    quint8 value = record.value();
    Vtl15CeimVOVEvents::mapType(passivePowerMethod, type, value);
    return Vtl15CmstEventId(record.group(), type, record.channel(), status, beginMissing ? 1 : 0,
                            endMissing ? 1 : 0, value, begin, end, record.extreme(),
                            record.average());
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

template <typename tSPQERecord>
Vtl15CmstEventId Vtl15CeimVOVEvents::eventId(const tSPQERecord& record, quint8 passivePowerMethod)
{
    return recordEventId(record, passivePowerMethod);
}

bool Vtl15CeimVOVEvents::inClockCorrection(Vtl15CmtDateTime day,
                                           const Vtl15SmimPQEv2Record& record) const
{
    if (m_settings.timeShifts.isEmpty())
        return false;
    // The stored ticks are shifts from the day's midnight: a value below the bias lies before it.
    const Vtl15CmtDateTime begin =
        record.storedBegin() == Vtl15SmimPQEv2Record::kNoTime ? day : day + record.beginShift();
    const Vtl15CmtDateTime end = record.storedEnd() == Vtl15SmimPQEv2Record::kNoTime
        ? Vtl15CmtDateTime(day.nanoseconds() + kEventDayNs)
        : day + record.endShift();
    if (end < begin) {
        qWarning().nospace() << " rFrom:" << begin << ">"
                             << " rTo:" << end;
        return m_settings.timeShifts.intersects(Vtl15CmtDateTimeRange(end, end));
    }
    return m_settings.timeShifts.intersects(Vtl15CmtDateTimeRange(begin, end));
}

template <typename tSPQERecord>
Status Vtl15CeimVOVEvents::import()
{
    m_stored = 0;
    m_refused = 0;
    m_noteBytes = 0;
    if (!m_feeder.list().isEmpty())
        m_report(QStringLiteral("EMPTY_VOV"), 0, 0);
    qCDebug(lcEvents) << "dokladne testy na granicach rekordu";
    qCDebug(lcEvents).nospace() << "[" << m_recording.begin() << "-" << m_recording.end() << "]";

    // Only the version-1 import names the damage it steps over.
    constexpr bool warnsDamage = std::is_same<tSPQERecord, Vtl15SmimPQEv1Record>::value;
    constexpr quint32 recordBytes = tSPQERecord::kBytes;
    // One expected event per (record size - 1) input bytes, so damaged input never undersizes.
    const quint64 expected = m_feeder.size() / (recordBytes - 1);
    Vtl15CestEventsStorageWriter writer(m_archive, m_settings.measures, expected, m_recording);
    Status status = writer.open();
    if (status != Status_Ok)
        return status;
    const auto notes = std::make_unique<NoteKeeper>(m_links);
    if (!notes->begins.open() || !notes->ends.open()) {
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

    const QString reportKind = QStringLiteral("VOV");
    // Counted here and published with a plain store: one thread writes it.
    quint64 bytesRead = m_bytesRead.load(std::memory_order_relaxed);
    // The value type of the last stored event's measure, which the next one mostly shares.
    quint32 lastMeasure = 0xFFFFFFFFu;
    Vtl15CmgValueType valueType;

    // End notes without an oscillogram are kept only for links that take them.
    const bool allEnds = !m_links || m_links->takesEndsWithoutWaveform();
    // The notes are kept, and counted, on a thread of their own beside the storing; the keeper
    // is that thread's until the handoff is finished.
    NoteKeeper* const keeper = notes.get();
    EventNoteHandoff handoff(
        [keeper](const EventNoteHandoff::Item& item) { return keeper->keep(item); });
    if (m_links)
        handoff.start();

    Status loop = Status_Ok;
    bool inDamage = false;
    // A damaged byte: the first of a damaged region is logged, not each one (a damaged megabyte
    // would be a million lines). Formatted without a debug stream, which costs a stream and an
    // object per line, and damaged regions can be many.
    const auto damagedByte = [&](const tSPQERecord& record) {
        if (warnsDamage && !inDamage) {
            const quint16 magic = record.magic();
            if (magic != tSPQERecord::kMagic)
                qWarning("Invalid record header %u", unsigned(magic));
            else
                qWarning("Invalid data");
        }
        inDamage = true;
        m_report(reportKind, kReportDamagedBytes, 0);
    };
    // Imports one valid record of the day; false when that ends the import, loop telling why.
    const auto take = [&](const tSPQERecord& record, Vtl15CmtDateTime day) {
        inDamage = false;
        if (record.spanKind() > kLastState)
            return true;
        const Vtl15CmstEventId event = recordEventId(record, m_settings.passivePowerMethod);
        // An event outside the recording is left out as one in a clock correction is: the
        // writer tells, having found the part of the day the event covers for its storing.
        if (record.isClockCorrected() && inClockCorrection(day, record))
            return true;
        const Vtl15CestEventsStorageWriter::AddResult added = writer.addEvent(day, event);
        if (added.outside)
            return true;
        if (added.status == Status_Analysis_DataError) {
            ++m_refused;
            m_report(reportKind, int(2 * recordBytes), 0);
            return true;
        }
        if (!added.ok) {
            loop = added.status == Status_Ok ? Status_OperationError : added.status;
            return false;
        }
        ++m_stored;
        // Notes serve the links only.
        if (!m_links)
            return true;
        if (handoff.failed()) {
            loop = Status_NoResources;
            return false;
        }

        const quint32 measure = (quint32(event.measureType()) << 16)
            | (quint32(event.channel()) << 8) | quint32(event.selector());
        if (measure != lastMeasure) {
            valueType = m_settings.valueTypes.make(quint8(event.measureType()), event.channel(),
                                                   event.selector(), 0, false);
            lastMeasure = measure;
        }
        const quint64 dayNs = eventDayStartNs(day.nanoseconds());
        const quint64 dayTicks = (dayNs - firstDayNs) / kEventDayNs * kEventTicksPerDay;
        if ((added.storedStatus & EventStatus_Begin) && !event.isBeginOpen()) {
            const Vtl15CmtDateTime instant(dayNs + quint64(event.beginField()) * kEventTickNs);
            handoff.put(EventNoteHandoff::Kind::Begin, dayTicks + event.beginField(), valueType,
                        m_oscillograms.isAvailable(valueType, instant));
        }
        if ((added.storedStatus & EventStatus_End) && !event.isEndOpen()) {
            const Vtl15CmtDateTime instant(dayNs + quint64(event.endField()) * kEventTickNs);
            const bool hasWaveform = m_oscillograms.isAvailable(valueType, instant);
            if (hasWaveform || allEnds)
                handoff.put(EventNoteHandoff::Kind::End, dayTicks + event.endField(), valueType,
                            hasWaveform);
        }
        return true;
    };

    for (;;) {
        // Where the feeder has the bytes ahead at hand in the current file, the records among
        // them are read in place and the bytes consumed together; a damaged byte steps on by
        // one as below. The rest, near the ends of files and buffers, goes record by record.
        if (const uchar* block = m_feeder.peek(kBlockBytes)) {
            const Vtl15CmtDateTime day = m_feeder.currentDay();
            quint32 at = 0;
            bool going = true;
            while (going && at + recordBytes <= kBlockBytes) {
                const tSPQERecord& record = tSPQERecord::at(block + at);
                if (!record.isValid()) {
                    damagedByte(record);
                    ++at;
                    continue;
                }
                at += recordBytes;
                going = take(record, day);
            }
            bytesRead += at;
            m_bytesRead.store(bytesRead, std::memory_order_relaxed);
            if (!going)
                break;
            loop = m_feeder.next(at);
            if (loop != Status_Ok)
                break;
            continue;
        }

        loop = m_feeder.next(recordBytes);
        if (loop != Status_Ok)
            break;
        bytesRead += recordBytes;
        m_bytesRead.store(bytesRead, std::memory_order_relaxed);
        const tSPQERecord& record = tSPQERecord::at(m_feeder.current());
        if (!record.isValid()) {
            // A damaged region is stepped through byte by byte.
            m_feeder.stepBack(recordBytes - 1);
            bytesRead -= recordBytes - 1;
            m_bytesRead.store(bytesRead, std::memory_order_relaxed);
            damagedByte(record);
            continue;
        }
        if (!take(record, m_feeder.currentDay()))
            break;
    }

    // The event entries are completed whatever ended the loop, so none is left half-written,
    // while the last notes are kept.
    const Status finished = writer.finish();
    const Status kept = handoff.finish();
    if (kept != Status_Ok && loop == Status_EndOfFile)
        loop = kept;
    m_noteBytes = notes->begins.fileBytes() + notes->ends.fileBytes();
    if (loop != Status_EndOfFile) {
        m_oscillograms.close();
        qWarning() << "Event file import ended early. status:" << loop;
        return loop;
    }
    if (finished != Status_Ok)
        return finished;

    if (m_links) {
        // The notes are walked once per pass still to give; many are sorted on disk, never all
        // in memory.
        using Counting = NoteKeeper::Counting;
        status = notes->countStatus;
        if (status == Status_Ok && notes->counting == Counting::AsTheyCome)
            status = m_links->middleStep();
        for (int pass = notes->counting == Counting::Walked ? 1 : 2;
             pass <= 2 && status == Status_Ok; ++pass) {
            if (pass == 2 && !m_links->needsSecondPass())
                break;
            status = passAll(notes->begins, pass, true, *m_links);
            if (status == Status_Ok)
                status = passAll(notes->ends, pass, false, *m_links);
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

template Status Vtl15CeimVOVEvents::import <Vtl15SmimPQEv1Record>();
template Status Vtl15CeimVOVEvents::import <Vtl15SmimPQEv2Record>();
template Vtl15CmstEventId
Vtl15CeimVOVEvents::eventId<Vtl15SmimPQEv1Record>(const Vtl15SmimPQEv1Record&, quint8);
template Vtl15CmstEventId
Vtl15CeimVOVEvents::eventId<Vtl15SmimPQEv2Record>(const Vtl15SmimPQEv2Record&, quint8);

} // namespace Vtl15
