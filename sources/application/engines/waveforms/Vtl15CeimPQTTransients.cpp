/*
 * Imports PQT transients through the shared record stream code, with a header table, an analyzer
 * type check and two store calls. The static table is used by both the reader member and
 * progressSize(). run() passes the data callback before the descriptor callback, and that order is
 * the order of the passes.
 */
#include "Vtl15CeimPQTTransients.h"

#include "RecordStreamImport.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CestTransientsStorageWriter.h"
#include "WaveformsLogging.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// R43, R69, R82.
constexpr AnalyzerType kTransientAnalyzerTypes[] = {AnalyzerType_R43, AnalyzerType_R69,
                                                    AnalyzerType_R82};

// The four-byte length shifts the fields: 2 signature bytes + 4 put the type at 6, where the PQR
// and PQS tables have it at 4. No endAt is set, because the end follows from the rate code at 18
// and the sample count at 19.
RecordStreamLayout pqtLayout()
{
    RecordStreamLayout l;
    l.extension = "PQT";
    l.signature = "TR";
    l.headBytes = 28;
    l.lengthBytes = 4;
    l.typeAt = 6;
    l.lowestType = 1;
    l.highestType = 2;
    l.flagsAt = 7;
    l.firstFactorAt = 8;
    l.startAt = 12;
    l.rateCodeAt = 18;
    l.samplesAt = 19;
    l.nonZeroByteAt = 27;
    // Keeping starts at the type byte itself, so the store finds the type inside the record bytes
    // and run() passes no separate argument for it.
    l.keptFrom = 6;
    return l;
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQTTransients::layout()
{
    static const RecordStreamLayout table = pqtLayout();
    return table;
}

Vtl15CeimPQTTransients::Vtl15CeimPQTTransients(Vtl15CmimArchiveImportContex* context,
                                               int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQTTransients::acceptsAnalyzerType(int analyzerType)
{
    return std::find(std::begin(kTransientAnalyzerTypes), std::end(kTransientAnalyzerTypes),
                     analyzerType)
        != std::end(kTransientAnalyzerTypes);
}

quint64 Vtl15CeimPQTTransients::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return recordStreamProgressSize(context, layout());
}

Status Vtl15CeimPQTTransients::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimTransients::import(quint64)";
    using Record = RecordStreamReader::Record;
    RecordStreamImportRules rules;
    rules.acceptsAnalyzerType = &acceptsAnalyzerType;
    return importRecordStream<Vtl15CestTransientsStorageWriter>(
        m_reader, m_context, m_analyzerType, rules,
        {[](Vtl15CestTransientsStorageWriter& store, const Record& r) {
             return store.appendData(r.day, r.bytes(), r.size());
         },
         [](Vtl15CestTransientsStorageWriter& store, const Record& r) {
             return store.appendDescriptor(r.day, r.bytes(), r.size());
         }});
}

} // namespace Vtl15
