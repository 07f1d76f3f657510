/*
 * Finds the periods of a record around an instant, checks that they hold the wanted quantity and
 * hands them to the derived kind for decoding. read() and isAvailable() both ask positions() for
 * the periods and apply passesChecks() to each; read() calls samples() only when all pass.
 * locate() and periodRange() give derived kinds the mapping between instants and periods, built on
 * the index key as the record's end and the descriptor's time shift as its begin. open() must come
 * first, as index() is null until then.
 */
#include "Vtl15CestWaveformReader.h"

#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// Value types with this channel code skip the channel mask check in passesChecks().
constexpr quint8 kAnyChannel = 254;

} // namespace

Vtl15CestWaveformReader::Vtl15CestWaveformReader(
    const Vtl15IeaArchiver& archive, const WaveformLayout& layout, const EntryNames& names,
    std::unique_ptr<Vtl15CestWaveformMetaDataReader> metaData,
    const QVector<Vtl15CmgValueType>& waveformValueTypes,
    const QVector<Vtl15CmgValueType>& rmsValueTypes, bool inrushStart)
    : m_archive(archive)
    , m_layout(layout)
    , m_names(names)
    , m_metaData(std::move(metaData))
    , m_waveformValueTypes(waveformValueTypes)
    , m_rmsValueTypes(rmsValueTypes)
    , m_inrushStart(inrushStart)
{
}

Vtl15CestWaveformReader::~Vtl15CestWaveformReader() = default;

Status Vtl15CestWaveformReader::open()
{
    if (m_index)
        return Status_Ok;
    IedDataStoragePtr entry;
    const Status found = m_archive.entry(m_names.index, entry);
    if (found != Status_Ok)
        return found;
    // An empty index holds no record: the kind is not in the archive.
    if (!entry || entry->size() == 0)
        return Status_NoResources;
    auto index = std::make_unique<Vtl15CestBirchDateTimeReader>(entry);
    Status status = index->open();
    // The descriptors are opened last, so when they fail nothing else has to be undone; m_index
    // stays null and the reader counts as closed.
    if (status == Status_Ok)
        status = m_metaData->open();
    if (status != Status_Ok)
        return status;
    m_archive.entry(m_names.data, m_data);
    m_indexEntry = entry;
    m_index = std::move(index);
    return Status_Ok;
}

Status Vtl15CestWaveformReader::close()
{
    if (!m_index)
        return Status_Ok;
    // The index goes first, as it was built over the entry released next.
    m_index.reset();
    m_indexEntry.clear();
    m_data.clear();
    m_metaData->close();
    return Status_Ok;
}

bool Vtl15CestWaveformReader::isWaveformValueType(const Vtl15CmgValueType& valueType)
{
    return valueType.isStatisticValue();
}

quint64 Vtl15CestWaveformReader::recordEnd(quint64 record)
{
    // Index and descriptors are separate entries and may differ in length; a record counts only
    // when both hold it.
    if (!m_index || record >= m_index->count() || record >= m_metaData->count())
        return 0;
    const Vtl15CmtDateTime key = m_index->seek(record);
    return key.isValid() ? key.nanoseconds() : 0;
}

quint64 Vtl15CestWaveformReader::recordBegin(quint64 record, quint64 endNs) const
{
    if (!m_metaData->record(record) || endNs == 0)
        return 0;
    // The descriptor holds a time within a day, so the end is needed to tell which day the record
    // began.
    const Vtl15CmtDateTime begin = Vtl15CestWaveformMetaDataReader::recordStartTime(
        m_metaData->timeShift(record), Vtl15CmtDateTime(endNs));
    return begin.isValid() ? begin.nanoseconds() : 0;
}

quint16 Vtl15CestWaveformReader::recordWord(quint64) const
{
    return 0;
}

Status Vtl15CestWaveformReader::checkRecord(quint64, int) const
{
    // The base kind refuses every period; a kind that walks across records overrides this.
    return Status_NoMatch;
}

Vtl15CestWaveformReader::Position Vtl15CestWaveformReader::locate(Vtl15CmtDateTime t)
{
    const int periods = m_layout.periodsPerWindow;
    const quint64 total = totalSamples(m_layout);
    if (!m_index || periods == 0 || total == 0)
        return Position();
    const Vtl15CmtDateTime key = m_index->lowerBound(t);
    if (!key.isValid())
        return Position();
    const quint64 record = m_index->position();
    // The index can name a record that has no descriptor, and such a record gives no position.
    if (record >= m_metaData->count())
        return Position();
    const quint64 e = key.nanoseconds();
    const quint64 at = t.nanoseconds();
    // The end belongs to the last period, although the spans tested below exclude their own end.
    if (e == at)
        return Position{record, quint8(periods - 1)};
    const quint64 b = recordBegin(record, e);
    // An instant before the record's first sample lies between records: no period holds it.
    if (b == 0 || at < b)
        return Position();
    // The very first instant is settled before the shift, so it stays in period 0 whatever the
    // layout's fraction.
    if (b == at)
        return Position{record, 0};
    const double fraction = m_layout.scale > 0 ? m_layout.scale : 0.0;
    // Counted from the record's begin: a double steps by 256 ns at today's instants, which would
    // carry an instant just before a period's end over into the next period.
    const quint64 offset = at - b;
    quint64 start = 0;
    for (int i = 0; i < periods; ++i) {
        // Period ends are weighted by sample counts and rounded up. For a 1000 ns record where
        // samplesUpTo gives 1, 2 and 3 of 3 samples, the ends are 334, 667 and 1000.
        const quint64 end = ((e - b) * samplesUpTo(m_layout, i) + total - 1) / total;
        // With those ends and a fraction of 0.5, offset 200 becomes 367 in period 0 and misses it,
        // then 366.5 in period 1 and falls between 334 and 667, so period 1 is chosen.
        const double shifted = double(offset) + fraction * double(end - start);
        if (double(start) <= shifted && shifted < double(end))
            return Position{record, quint8(i)};
        start = end;
    }
    // An instant shifted beyond the last end still belongs to the record, so it takes the last
    // period.
    return Position{record, quint8(periods - 1)};
}

Vtl15CestWaveformReader::PeriodRange Vtl15CestWaveformReader::periodRange(quint64 record,
                                                                          int period)
{
    const quint64 p = m_layout.periodsPerWindow;
    if (p == 0 || period < 0 || quint64(period) >= p)
        return PeriodRange();
    quint64 e = recordEnd(record);
    if (e == 0)
        return PeriodRange();
    quint64 b = recordBegin(record, e);
    // A record whose first sample cannot be placed has no periods to compare.
    if (b == 0)
        return PeriodRange();
    if (e < b) {
        qWarning() << " rFrom:" << b << ">"
                   << " rTo:" << e;
        b = e;
    }
    PeriodRange range;
    range.recordBegin = b;
    range.recordEnd = e;
    // The record is divided evenly here, without the sample counts locate() uses, and rounded up.
    // Period 1 of 3 in a 1000 ns record ends 667 ns after the begin.
    range.periodEnd = b + ((quint64(period) + 1) * (e - b) + p - 1) / p;
    return range;
}

bool Vtl15CestWaveformReader::passesChecks(const Vtl15CmgValueType& valueType,
                                           const Position& position) const
{
    const uchar* descriptor = m_metaData->record(position.record);
    if (!descriptor)
        return false;
    // The validity flag matters only for recorded waveforms; other value types pass even when it
    // is not set.
    if (isWaveformValueType(valueType) && !m_metaData->isRecordValid(descriptor))
        return false;
    if (quint8(valueType.channel()) != kAnyChannel
        && !m_metaData->hasChannel(position.record, valueType))
        return false;
    if (m_metaData->hasPeriod(position.record, position.period))
        return true;
    const int type = int(valueType.measureType());
    // A period missing from the mask is accepted only for measure types 0 and 1 of an inrush
    // recording; the channel check above still applies to them.
    return m_inrushStart && (type == 0 || type == 1);
}

bool Vtl15CestWaveformReader::isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    const QVector<Position> found = positions(valueType, t);
    // all_of is true for an empty list, so without this test an instant with no periods would
    // count as available.
    if (found.isEmpty())
        return false;
    return std::all_of(found.cbegin(), found.cend(),
                       [&](const Position& p) { return passesChecks(valueType, p); });
}

Vtl15SmgrDots Vtl15CestWaveformReader::read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                                            bool useDescriptorCount)
{
    const QVector<Position> found = positions(valueType, t);
    if (found.isEmpty())
        return Vtl15SmgrDots();
    // One failing period discards the whole result, so samples() receives only checked positions
    // and no partial curve is returned.
    for (const Position& p : found) {
        if (!passesChecks(valueType, p))
            return Vtl15SmgrDots();
    }
    return samples(valueType, found, useDescriptorCount);
}

} // namespace Vtl15
