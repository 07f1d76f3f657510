/*
 * Imports PQS control-signal records through the shared record stream code, supplying a header
 * table, an analyzer type check and three store calls. The static table serves both the reader
 * member and progressSize(). run() lists its callbacks in the order the store is filled: counting,
 * samples, descriptors. All three receive the same day, bytes and size of a record.
 */
#include "Vtl15CeimPQSSignals.h"

#include "RecordStreamImport.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CestSignalsStorageWriter.h"
#include "WaveformsLogging.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// R35/R35m, R35b, R43, R64, R69, R82.
constexpr AnalyzerType kSignalAnalyzerTypes[] = {AnalyzerType_R35, AnalyzerType_R35b,
                                                 AnalyzerType_R43, AnalyzerType_R64,
                                                 AnalyzerType_R69, AnalyzerType_R82};

// The fields run from the type at 4 through flags at 5, a four-byte factor at 6, the value at 10
// that must stay below four, and the start at 12 to the end at 16. That last field stops at 20, so
// the final two of the 22 head bytes have no entry here.
RecordStreamLayout pqsLayout()
{
    RecordStreamLayout l;
    l.extension = "PQS";
    l.signature = "MS";
    l.headBytes = 22;
    l.typeAt = 4;
    l.lowestType = 1;
    l.highestType = 2;
    l.flagsAt = 5;
    l.firstFactorAt = 6;
    l.belowFourAt = 10;
    l.startAt = 12;
    l.endAt = 16;
    // Keeping starts at the flags byte. The type at 4 has its range of 1 to 2 set above but lies
    // outside the kept bytes, and run() hands it to no store call.
    l.keptFrom = 5;
    l.checksOrder = true;
    l.reportsEmptyFiles = true;
    return l;
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQSSignals::layout()
{
    static const RecordStreamLayout table = pqsLayout();
    return table;
}

Vtl15CeimPQSSignals::Vtl15CeimPQSSignals(Vtl15CmimArchiveImportContex* context, int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQSSignals::acceptsAnalyzerType(int analyzerType)
{
    // A plain search of the short table; a number that matches no entry gives false.
    return std::find(std::begin(kSignalAnalyzerTypes), std::end(kSignalAnalyzerTypes), analyzerType)
        != std::end(kSignalAnalyzerTypes);
}

quint64 Vtl15CeimPQSSignals::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return recordStreamProgressSize(context, layout());
}

Status Vtl15CeimPQSSignals::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimSignals::import(quint64)";
    using Record = RecordStreamReader::Record;
    RecordStreamImportRules rules;
    rules.acceptsAnalyzerType = &acceptsAnalyzerType;
    // The records are counted, then the samples of every record, then their descriptors: each
    // pass reads the files again.
    return importRecordStream<Vtl15CestSignalsStorageWriter>(
        m_reader, m_context, m_analyzerType, rules,
        {[](Vtl15CestSignalsStorageWriter& store, const Record& r) {
             return store.countRecord(r.day, r.bytes(), r.size());
         },
         [](Vtl15CestSignalsStorageWriter& store, const Record& r) {
             return store.appendData(r.day, r.bytes(), r.size());
         },
         [](Vtl15CestSignalsStorageWriter& store, const Record& r) {
             return store.appendDescriptor(r.day, r.bytes(), r.size());
         }});
}

} // namespace Vtl15
