/*
 * Collects the begin and end times of aggregated rows in a first pass, creates archive entries
 * sized from those counts, and fills them in a second pass. Each averaging time has its own slot
 * that moves from Counting through Mapped to Released, and the methods refuse calls that do not
 * suit the slot's phase. The waveform index is the exception: its counter and writers belong to
 * the whole object and are fed by the main averaging time alone. Both passes use the same tests to
 * choose the keys, so the rows and the answers of those tests have to match between them.
 */
#include "Vtl15CeimAggregateTimeWriter.h"

#include "ArchiveEntryNames.h"
#include "BirchEntryWriters.h"
#include "TimeTicks.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

} // namespace

Vtl15CeimAggregateTimeWriter::Vtl15CeimAggregateTimeWriter(Vtl15CeaArchiverTRVAR20& archive,
                                                           int kind, bool en50160,
                                                           quint8 mainAveraging,
                                                           WaveformTest hasWaveform)
    : m_archive(archive)
    , m_kind(kind)
    , m_en50160(en50160)
    , m_mainAveraging(mainAveraging)
    , m_hasWaveform(std::move(hasWaveform))
{
}

// Ends whatever is still open in all slots. The statuses are dropped here, so a caller that needs
// to know about a partly filled entry has to call finishAppend itself beforehand.
Vtl15CeimAggregateTimeWriter::~Vtl15CeimAggregateTimeWriter()
{
    for (int averaging = 0; averaging < kAveragingSlots; ++averaging)
        finishAppend(quint8(averaging));
}

quint64 Vtl15CeimAggregateTimeWriter::keyOf(Vtl15CmtDateTime t)
{
    return ticksOf(t);
}

bool Vtl15CeimAggregateTimeWriter::beginTest(quint8 averaging) const
{
    // Shared by count and append; a rule changed for one pass only would make the number of begin
    // keys differ from the size reserved for them.
    return averaging == Averaging_200ms || (averaging == Averaging_10min && m_en50160);
}

// An empty m_hasWaveform turns the waveform index off for every row.
bool Vtl15CeimAggregateTimeWriter::oscTest(quint8 averaging,
                                           const Vtl15CmtDateTimeRange& range) const
{
    // Asked last, and only for rows of the main averaging time.
    return m_hasWaveform && averaging == m_mainAveraging && m_hasWaveform(range.end());
}

Status Vtl15CeimAggregateTimeWriter::count(quint8 averaging, const Vtl15CmtDateTimeRange& range)
{
    if (averaging >= kAveragingSlots)
        return Status_ArgumentInvalid;
    Slot& slot = m_slots[averaging];
    if (slot.phase != Phase::Counting)
        return Status_OperationInvalid;
    if (beginTest(averaging))
        slot.beginTally.add(keyOf(range.begin()));
    // The counter goes before the tally because it refuses an end below the previous one; a
    // refused end then never reaches endTally.
    const quint64 end = keyOf(range.end());
    const Status counted = slot.endCounter.add(end);
    if (counted != Status_Ok)
        return counted;
    slot.endTally.add(end);
    if (oscTest(averaging, range))
        return m_oscCounter.add(end);
    return Status_Ok;
}

// The tally fixes the entry's size, so it must be complete before this is called. The new writer
// is handed back through the reference and already begun.
Status Vtl15CeimAggregateTimeWriter::addFlatIndex(const QString& name, const CebBirchKeySet& tally,
                                                  std::unique_ptr<CebBirchWriter>& writer)
{
    const Status status = createBirchEntryWriter(m_archive, name, tally, writer);
    if (status != Status_Ok)
        return status;
    return writer->begin();
}

// Level counterpart of addFlatIndex. The counter has to be finished first, and the callback
// supplies the entry name for a given level.
Status Vtl15CeimAggregateTimeWriter::createLevelWriters(const CebGrainStatistics& counter,
                                                        const LevelName& name,
                                                        std::unique_ptr<CebGrainWriter>& writers)
{
    const Status status = createGrainEntryWriters(m_archive, counter, name, writers);
    if (status != Status_Ok)
        return status;
    return writers->begin();
}

Status Vtl15CeimAggregateTimeWriter::finishCount(quint8 averaging)
{
    if (averaging >= kAveragingSlots)
        return Status_ArgumentInvalid;
    Slot& slot = m_slots[averaging];
    if (slot.phase == Phase::Mapped) {
        // An importer finishes the count of every averaging time once; a second is refused, the import goes
        // on to its end with this status.
        qWarning() << "Already mapped!" << int(averaging) << "status:" << Status_OperationInvalid;
        return Status_OperationInvalid;
    }
    if (slot.phase == Phase::Released)
        return Status_OperationError;
    // Set before any entry is created, so after a failure further down a repeated call is refused
    // instead of adding the same names again. Writers opened up to that point are still ended by
    // finishAppend.
    slot.phase = Phase::Mapped;

    const Averaging code = Averaging(averaging);
    Status status = Status_Ok;
    // Averaging times that fail beginTest have no begin keys and get no begin entry.
    if (slot.beginTally.keyCount() > 0) {
        status =
            addFlatIndex(a1BeginIndexEntryName(m_kind, code), slot.beginTally, slot.beginGrain);
        if (status != Status_Ok)
            return status;
    }
    status = slot.endCounter.finish();
    if (status != Status_Ok)
        return status;
    status = createLevelWriters(
        slot.endCounter,
        [this, code](int level) { return a1EndGrainEntryName(m_kind, code, level); },
        slot.endLevels);
    if (status != Status_Ok)
        return status;
    // With no rows counted endGrain stays null, and append then answers Status_OperationInvalid.
    if (slot.endTally.keyCount() > 0) {
        status = addFlatIndex(a1EndIndexEntryName(m_kind, code), slot.endTally, slot.endGrain);
        if (status != Status_Ok)
            return status;
    }
    // The waveform counter is complete only once the main averaging time has been counted, so its
    // entries are created together with that slot's.
    if (averaging != m_mainAveraging)
        return Status_Ok;
    status = m_oscCounter.finish();
    if (status != Status_Ok)
        return status;
    return createLevelWriters(
        m_oscCounter, [this](int level) { return a1OscGrainEntryName(m_kind, level); },
        m_oscLevels);
}

Status Vtl15CeimAggregateTimeWriter::append(quint8 averaging, const Vtl15CmtDateTimeRange& range)
{
    if (averaging >= kAveragingSlots)
        return Status_ArgumentInvalid;
    Slot& slot = m_slots[averaging];
    // The phase alone is not enough: a slot is Mapped even when finishCount failed before opening
    // these writers.
    if (slot.phase != Phase::Mapped || !slot.endLevels || !slot.endGrain)
        return Status_OperationInvalid;
    Status status = Status_Ok;
    if (beginTest(averaging)) {
        if (!slot.beginGrain)
            return Status_OperationInvalid;
        status = slot.beginGrain->add(keyOf(range.begin()));
        if (status != Status_Ok)
            return status;
    }
    const quint64 end = keyOf(range.end());
    status = slot.endLevels->add(end);
    if (status != Status_Ok)
        return status;
    status = slot.endGrain->add(end);
    if (status != Status_Ok)
        return status;
    // The waveform test is asked again here and must answer as it did in count, since the level
    // entries were sized from those answers.
    if (oscTest(averaging, range))
        return m_oscLevels ? m_oscLevels->add(end) : Status_OperationInvalid;
    return Status_Ok;
}

Status Vtl15CeimAggregateTimeWriter::finishAppend(quint8 averaging)
{
    if (averaging >= kAveragingSlots)
        return Status_ArgumentInvalid;
    Slot& slot = m_slots[averaging];
    if (slot.phase == Phase::Counting)
        return Status_Ok;
    // From here on append and finishCount refuse the slot, even if ending a writer fails below.
    slot.phase = Phase::Released;
    // A writer is released only when it ended well. If endLevels fails, the next finishAppend
    // finds beginGrain already null, passes over it and tries endLevels again.
    auto endFlat = [](std::unique_ptr<CebBirchWriter>& writer) {
        if (!writer)
            return Status_Ok;
        const Status ended = writer->end();
        if (ended == Status_Ok)
            writer.reset();
        return ended;
    };
    auto endLevels = [](std::unique_ptr<CebGrainWriter>& writers) {
        if (!writers)
            return Status_Ok;
        const Status ended = writers->end();
        if (ended == Status_Ok)
            writers.reset();
        return ended;
    };
    Status status = endFlat(slot.beginGrain);
    if (status != Status_Ok)
        return status;
    status = endLevels(slot.endLevels);
    if (status != Status_Ok)
        return status;
    status = endFlat(slot.endGrain);
    if (status != Status_Ok)
        return status;
    // The waveform writers end last and with the main averaging time only, as that is the slot
    // whose rows feed them.
    if (averaging == m_mainAveraging)
        return endLevels(m_oscLevels);
    return Status_Ok;
}

quint64 Vtl15CeimAggregateTimeWriter::rowCount(quint8 averaging) const
{
    return averaging < kAveragingSlots ? m_slots[averaging].endTally.keyCount() : 0;
}

quint64 smallestTimeStep(const QVector<Vtl15CmtDateTimeRange>& ranges)
{
    quint64 smallest = 0;
    for (int i = 1; i < ranges.size(); ++i) {
        const quint64 before = ranges.at(i - 1).begin().nanoseconds();
        const quint64 begin = ranges.at(i).begin().nanoseconds();
        // Begins at 0, 200, 200, 500 and 600 ms give steps of 200, 0, 300 and 100, so the result
        // is 100 ms; the zero step is skipped. Testing begin > before first also keeps the
        // unsigned difference from wrapping, and smallest == 0 means that no step has been found
        // yet.
        if (begin > before && (smallest == 0 || begin - before < smallest))
            smallest = begin - before;
    }
    return smallest;
}

} // namespace Vtl15
