#pragma once

#include "CebBirchKeySet.h"
#include "CebBirchWriter.h"
#include "CebGrainStatistics.h"
#include "CebGrainWriter.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>

#include <array>
#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// Writes the time indexes of an import's aggregated rows, per averaging time: the begin times
// ("/bd", rows of 200 ms, and of 10 min with EN 50160 on) and the end times ("/ed") as flat
// indexes, the end times as grain levels ("/B/e<name><level>"), and for the main averaging time
// the end times of the rows with a stored waveform ("/B/osc<level>"). Two passes over the same
// rows: count for every row, finishCount, append for the same rows in the same order, finishAppend. Every
// entry is added with its final size by finishCount. Used on the importer thread only; the archive is
// not owned and must outlive the writer.
class Vtl15CeimAggregateTimeWriter
{
public:
    // Whether the archive holds a waveform at the end of a row of the main averaging time.
    using WaveformTest = std::function<bool(Vtl15CmtDateTime rowEnd)>;

    static constexpr int kAveragingSlots = 18;

    // kind: the A1 part (its entry prefix); en50160: the recording's EN 50160 flag;
    // mainAveraging: the averaging time of the kind's rows; hasWaveform may be empty (no
    // oscillograms in the archive).
    Vtl15CeimAggregateTimeWriter(Vtl15CeaArchiverTRVAR20& archive, int kind, bool en50160,
                                 quint8 mainAveraging, WaveformTest hasWaveform = WaveformTest());
    virtual ~Vtl15CeimAggregateTimeWriter();

    Vtl15CeimAggregateTimeWriter(const Vtl15CeimAggregateTimeWriter&) = delete;
    Vtl15CeimAggregateTimeWriter& operator=(const Vtl15CeimAggregateTimeWriter&) = delete;

    // First pass. Status_ArgumentInvalid for an averaging time above 17 or an end below the one
    // before it (logged by the counter); Status_OperationInvalid once the averaging is mapped.
    Status count(quint8 averaging, const Vtl15CmtDateTimeRange& range);
    // Adds the entries of an averaging time and opens their writers. Status_OperationInvalid
    // ("Already mapped!") while mapped, Status_OperationError once released; the archive's
    // statuses pass through.
    Status finishCount(quint8 averaging);
    // Second pass. Status_OperationInvalid when not mapped or a writer is missing; the writers'
    // statuses pass through (Status_OperationError for more rows than counted).
    Status append(quint8 averaging, const Vtl15CmtDateTimeRange& range);
    // Ends the writers: Status_OperationError from the first one that is partly filled (it stays
    // for a later finishAppend); 0 when nothing was mapped.
    Status finishAppend(quint8 averaging);
    // End keys counted: the rows of the averaging time.
    quint64 rowCount(quint8 averaging) const;
    int kind() const { return m_kind; }

    // Index key of a time: 100 us units.
    static quint64 keyOf(Vtl15CmtDateTime t);

private:
    enum class Phase {
        Counting,
        Mapped,
        Released
    };

    struct Slot
    {
        Phase phase = Phase::Counting;
        CebBirchKeySet beginTally;
        std::unique_ptr<CebBirchWriter> beginGrain;
        CebGrainStatistics endCounter;
        CebBirchKeySet endTally;
        std::unique_ptr<CebGrainWriter> endLevels;
        std::unique_ptr<CebBirchWriter> endGrain;
    };

    using LevelName = std::function<QString(int level)>;

    bool beginTest(quint8 averaging) const;
    bool oscTest(quint8 averaging, const Vtl15CmtDateTimeRange& range) const;
    Status addFlatIndex(const QString& name, const CebBirchKeySet& tally,
                        std::unique_ptr<CebBirchWriter>& writer);
    Status createLevelWriters(const CebGrainStatistics& counter, const LevelName& name,
                              std::unique_ptr<CebGrainWriter>& writers);

    Vtl15CeaArchiverTRVAR20& m_archive;
    int m_kind = 0;
    bool m_en50160 = false;
    quint8 m_mainAveraging = 0;
    WaveformTest m_hasWaveform;
    std::array<Slot, kAveragingSlots> m_slots;
    CebGrainStatistics m_oscCounter;
    std::unique_ptr<CebGrainWriter> m_oscLevels;
};

// The shortest positive step, in nanoseconds, from the begin of one range to the begin of the
// range after it; 0 for fewer than two ranges or when no begin lies after the one before it.
quint64 smallestTimeStep(const QVector<Vtl15CmtDateTimeRange>& ranges);

} // namespace Vtl15
