/*
 * Imports oscillogram records into the storage writer in two passes: first the data of the
 * records, then, after a rewind, their descriptors. Both passes draw from nextRecord, which reads
 * records, lets split cut off the periods a record carries for the window before it, and joins
 * these to that window when they fit. m_queue holds the parts between calls and is emptied before
 * each pass. The static helpers turn biased day ticks into instants, days and ranges.
 */
#include "Vtl15CeimOscillograms.h"

#include "TimeTicks.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRUVRecordHeader.h"
#include "Vtl15CestOscillogramsStorageWriter.h"
#include "WaveformsLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// A raw tick of 0x80000000 is the start of its day and smaller ticks lie before it, so a record
// can reach back into the previous day.
constexpr quint32 kTickBias = 0x80000000u;
constexpr quint16 kCarriesPeriods = 0x4000;
// Has a meaning only together with kCarriesPeriods; split refuses a word that has this bit alone.
constexpr quint16 kSecondCarriedPeriod = 0x8000;
constexpr int kChannelMaskAt = 1;
constexpr int kPeriodWordAt = 2;
constexpr int kStartAt = 4;
constexpr int kEndAt = 8;

quint16 periodWord(const QByteArray& data)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(data.constData())
                                      + kPeriodWordAt);
}

quint32 field(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + at);
}

void putField(QByteArray& data, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(data.data()) + at);
}

// The biased tick of an instant relative to its own day.
quint32 tickOfDay(Vtl15CmtDateTime t)
{
    // One second after midnight gives 10000 + 0x80000000 = 0x80002710. tickTime needs the matching
    // dayOf of the same instant to turn it back.
    return quint32(nanosecondsToTicks(t.nanoseconds() % kDayNs) + kTickBias);
}

// The carried-period bits of the part before the record, by the nominal frequency; false for an
// unknown code.
bool carriedPeriodBits(quint16 word, quint8 nominalFrequency, quint8& bits)
{
    // Bit 0 is taken over from the record. The word 0xC001 gives 0x01 | 0x20 | 0x10 = 0x31 at 50
    // Hz and 0x0D at 60 Hz.
    bits = quint8(word & 1);
    const bool second = (word & kSecondCarriedPeriod) != 0;
    if (nominalFrequency == Vtl15CeimOscillograms::kFrequency60Hz) {
        bits |= quint8((second ? 0x08 : 0) | 0x04);
        return true;
    }
    if (nominalFrequency == Vtl15CeimOscillograms::kFrequency50Hz
        || nominalFrequency == Vtl15CeimOscillograms::kFrequencyDc) {
        bits |= quint8((second ? 0x20 : 0) | 0x10);
        return true;
    }
    return false;
}

// The previous window with the carried periods of the same channels: each channel's run is
// followed by its carried samples, so that every channel keeps one run of its periods in period
// order, as the reader takes them.
QByteArray joined(const QByteArray& previous, const QByteArray& carried,
                  const WaveformLayout& layout)
{
    const Vtl15CeimRUVRecordHeader header(reinterpret_cast<const uchar*>(previous.constData()));
    // Taken from previous alone, so both records must have the same channels; nextRecord compares
    // their masks before the call.
    const int channels = int(header.channelCount());
    const int head = Vtl15CeimRUVRecordHeader::kHeaderBytes + 4 * channels;
    const int ownRun = int(samplesInMask(layout, periodWord(previous)));
    const int carriedRun = int(samplesInMask(layout, periodWord(carried)));
    // Start, end and period word stay those of previous; the caller has to add the carried period
    // bits afterwards.
    QByteArray bytes = previous.left(head);
    bytes.reserve(head + channels * (ownRun + carriedRun));
    for (int channel = 0; channel < channels; ++channel) {
        // With runs of 40 and 20 bytes, channel 1 takes bytes 40 to 79 of the previous body, then
        // bytes 20 to 39 of the carried one.
        bytes += previous.mid(head + channel * ownRun, ownRun);
        bytes += carried.mid(head + channel * carriedRun, carriedRun);
    }
    return bytes;
}

} // namespace

Vtl15CeimOscillograms::Vtl15CeimOscillograms(Vtl15CeaArchiverTRVAR20* archive, quint8 analyzerType,
                                             quint8 nominalFrequency, Report report)
    : m_archive(archive)
    , m_nominalFrequency(nominalFrequency)
    , m_report(std::move(report))
{
    // A failure is only remembered here, so that import can leave the oscillograms out and still
    // succeed.
    m_layoutStatus = oscillogramRecordLayout(analyzerType, nominalFrequency, m_layout);
}

Vtl15CeimOscillograms::~Vtl15CeimOscillograms() = default;

void Vtl15CeimOscillograms::report(const QString& text, quint64 bytes) const
{
    if (m_report)
        m_report(text, bytes);
}

Vtl15CmtDateTime Vtl15CeimOscillograms::tickTime(Vtl15CmtDateTime day, quint32 tick)
{
    // The bias is taken off last and only after a comparison, because the unsigned difference
    // would wrap for an instant before the time origin. Such an instant becomes a default time.
    const quint64 plus = day.nanoseconds() + ticksToNanoseconds(tick);
    const quint64 bias = ticksToNanoseconds(kTickBias);
    return plus < bias ? Vtl15CmtDateTime() : Vtl15CmtDateTime(plus - bias);
}

Vtl15CmtDateTime Vtl15CeimOscillograms::dayOf(Vtl15CmtDateTime instant)
{
    return Vtl15CmtDateTime(instant.nanoseconds() / kDayNs * kDayNs);
}

Vtl15CmtDateTimeRange Vtl15CeimOscillograms::spanOf(Vtl15CmtDateTime start, Vtl15CmtDateTime end)
{
    if (end < start) {
        qWarning().nospace() << " rFrom:" << start << ">"
                             << " rTo:" << end;
        // A reversed pair collapses to a zero-length range at the end instant, so the bounds
        // passed on are in order.
        return Vtl15CmtDateTimeRange(end, end);
    }
    return Vtl15CmtDateTimeRange(start, end);
}

QVector<Vtl15CeimOscillograms::Part> Vtl15CeimOscillograms::split(const QByteArray& data,
                                                                  Vtl15CmtDateTime day,
                                                                  quint8 nominalFrequency,
                                                                  const WaveformLayout& layout)
{
    // Comes before the first field is read, since periodWord and field do not check the size
    // themselves.
    if (data.size() < Vtl15CeimRUVRecordHeader::kHeaderBytes)
        return {};
    const quint16 word = periodWord(data);
    const bool carries = (word & kCarriesPeriods) != 0;
    if (!carries && (word & kSecondCarriedPeriod)) {
        qWarning() << "Invalid data!";
        return {};
    }
    quint8 bits = 0;
    if (carries && !carriedPeriodBits(word, nominalFrequency, bits)) {
        qWarning() << "Invalid frequency";
        return {};
    }
    const Vtl15CeimRUVRecordHeader header(reinterpret_cast<const uchar*>(data.constData()));
    const int channels = int(header.channelCount());
    // The carried periods are the periods their bits name in the part before the record.
    const int carried = carries ? int(samplesInMask(layout, bits)) : 0;
    const int own = int(samplesInMask(layout, word));
    // Four bytes for each channel follow the fixed header, and the sample runs begin behind them.
    const int head = Vtl15CeimRUVRecordHeader::kHeaderBytes + 4 * channels;
    // A body of another size than its masks announce cannot be cut into channels, and the store
    // would refuse it.
    if (qint64(data.size()) != qint64(head) + qint64(channels) * (carried + own)) {
        qWarning() << "Invalid data!";
        return {};
    }
    if (!carries)
        return {Part(data, day)};

    const Vtl15CmtDateTime start = tickTime(day, field(data, kStartAt));
    const Vtl15CmtDateTime end = tickTime(day, field(data, kEndAt));
    // The part before the record gets a window as long as the record's own: a record from
    // 10:00:00.200 to 10:00:00.400 puts its start at 10:00:00.000. A reversed record counts as
    // length 0, and the start is held at the time origin.
    const quint64 length = end < start ? 0 : end.nanoseconds() - start.nanoseconds();
    const Vtl15CmtDateTime before(length > start.nanoseconds() ? 0 : start.nanoseconds() - length);

    QByteArray first = data.left(head);
    // The low byte now names just the carried periods; the zero high byte drops the record's own
    // upper periods and both flags.
    first[kPeriodWordAt] = char(bits);
    first[kPeriodWordAt + 1] = 0;
    putField(first, kStartAt, tickOfDay(before));
    putField(first, kEndAt, field(data, kStartAt));
    QByteArray second = data.left(head);
    // Clears kCarriesPeriods and kSecondCarriedPeriod, because the samples they announce are not
    // in this part.
    second[kPeriodWordAt + 1] = char(quint8(data.at(kPeriodWordAt + 1)) & 0x3F);
    for (int channel = 0; channel < channels; ++channel) {
        // Each channel's run holds its carried samples first, then its own. With 20 and 100 bytes,
        // channel 1 starts 120 bytes behind the head.
        const int at = head + channel * (carried + own);
        first += data.mid(at, carried);
        second += data.mid(at + carried, own);
    }
    return {Part(first, dayOf(before)), Part(second, dayOf(day))};
}

Status Vtl15CeimOscillograms::nextRecord(QByteArray& data, Vtl15CmtDateTime& day)
{
    while (m_queue.isEmpty()) {
        QByteArray record;
        Vtl15CmtDateTime recordDay;
        const Status status = readRecord(record, recordDay);
        if (status != Status_Ok)
            return status;
        m_queue = split(record, recordDay, m_nominalFrequency, m_layout);
        // A record that cannot be split is skipped, not the end of the import.
        if (m_queue.isEmpty())
            report(reportText(), quint64(record.size()));
    }
    // A lone part may still lack periods that the next record carries for it, so one record is
    // read ahead; with more parts queued its follower is already there. A failed read ahead is not
    // returned: the part in hand goes out first, and the next call, finding the queue empty, reads
    // again.
    if (m_queue.size() == 1) {
        QByteArray record;
        Vtl15CmtDateTime recordDay;
        if (readRecord(record, recordDay) == Status_Ok) {
            QVector<Part> parts = split(record, recordDay, m_nominalFrequency, m_layout);
            if (parts.isEmpty())
                report(reportText(), quint64(record.size()));
            if (parts.size() == 2) {
                Part& previous = m_queue.first();
                const Part& carried = parts.first();
                const quint8 ownBits = quint8(previous.first.at(kPeriodWordAt));
                // Own bits 0x0D and carried bits 0x31 join to 0x3D. Had the previous part 0x10 set
                // already, the two would stay separate. The mask 0xFC leaves bits 0 and 1 out of
                // this comparison.
                const quint8 joinedBits = quint8(carried.first.at(kPeriodWordAt));
                // Joined only when the previous record is the window that ends where this one
                // starts, records the same channels and does not hold those periods already.
                if (tickTime(carried.second, field(carried.first, kEndAt))
                        == tickTime(previous.second, field(previous.first, kEndAt))
                    && previous.first.at(kChannelMaskAt) == carried.first.at(kChannelMaskAt)
                    && (ownBits & joinedBits & 0xFC) == 0) {
                    // joined works out the run lengths from the period words, so the previous part
                    // must keep its own bits until the samples are merged.
                    previous.first = joined(previous.first, carried.first, m_layout);
                    previous.first[kPeriodWordAt] = char(ownBits | joinedBits);
                    parts.removeFirst();
                }
            }
            // Appended only now, because previous refers into the queue and growing the queue
            // could move that part.
            m_queue += parts;
        }
    }
    const Part part = m_queue.takeFirst();
    data = part.first;
    day = part.second;
    return Status_Ok;
}

Status Vtl15CeimOscillograms::import(quint64 capacity)
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimOscillograms::import(quint64)";
    if (!m_archive)
        return Status_ArgumentInvalid;
    // Without the sample counts of a period no record can be cut, stored or shown: the
    // recording's other data are imported all the same.
    if (m_layoutStatus != Status_Ok) {
        qWarning() << "No oscillogram layout for the recording's analyzer type; oscillograms"
                   << "not imported" << m_layoutStatus;
        return Status_Ok;
    }
    m_queue.clear();
    QByteArray data;
    Vtl15CmtDateTime day;
    // Read before the writer is made; the first loop then starts with this record instead of
    // reading another.
    Status status = nextRecord(data, day);
    // Nothing to import: no entry is reserved.
    if (status == Status_EndOfFile)
        return Status_Ok;

    Vtl15CestOscillogramsStorageWriter store(*m_archive, capacity, m_layout);
    const Status begun = store.beginData();
    if (begun != Status_Ok)
        return begun;
    // A successful read without bytes becomes an error. The end of the data passes through without
    // a warning, as both loops stop on it.
    const auto checked = [](Status read, const QByteArray& record) {
        if (read == Status_Ok && record.isEmpty()) {
            qWarning() << "Import error!";
            return Status_OperationError;
        }
        if (read != Status_Ok && read != Status_EndOfFile)
            qWarning() << "Vtl15CeimOscillograms::import failed" << read;
        return read;
    };
    for (; (status = checked(status, data)) == Status_Ok; status = nextRecord(data, day)) {
        const Status added = store.appendData(day, reinterpret_cast<const uchar*>(data.constData()),
                                              quint64(data.size()));
        if (added != Status_Ok)
            return added;
    }
    if (status != Status_EndOfFile)
        return status;
    // Closes the data before the descriptors are added, so the two kinds of append calls must not
    // be mixed in one loop.
    status = store.endData();
    if (status != Status_Ok)
        return status;

    rewind();
    // A part left from the first pass would otherwise come out ahead of the first record read
    // again.
    m_queue.clear();
    for (status = nextRecord(data, day); (status = checked(status, data)) == Status_Ok;
         status = nextRecord(data, day)) {
        const Status added = store.appendDescriptor(
            day, reinterpret_cast<const uchar*>(data.constData()), quint64(data.size()));
        if (added != Status_Ok)
            return added;
    }
    // Only the end of the data leads on to finish; after another status the store is left
    // unfinished.
    if (status != Status_EndOfFile)
        return status;
    return store.finish();
}

} // namespace Vtl15
