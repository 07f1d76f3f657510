/*
 * Imports PQR records by pairing a table that describes the record header with two store calls,
 * and leaves reading and looping to the shared record stream code. The reader member and
 * progressSize() use the same static table, so both work from one description of the files. run()
 * bundles the analyzer type check and the failure text into rules, then passes the callbacks in
 * pass order: data first, descriptors second.
 */
#include "Vtl15CeimPQRRMS.h"

#include "RecordStreamImport.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CestRMSStorageWriter.h"
#include "WaveformsLogging.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// The analyzer types that record RMS series: R18, R35/R35m, R35b, R43, R57, R64, R69, R82, the
// R91 meters and HQZ-R57 (not the R26 family).
constexpr AnalyzerType kRmsAnalyzerTypes[] = {
    AnalyzerType_R18,    AnalyzerType_R35,      AnalyzerType_R35b,   AnalyzerType_R43,
    AnalyzerType_R57,    AnalyzerType_R64,      AnalyzerType_R69,    AnalyzerType_R82,
    AnalyzerType_DvxR91, AnalyzerType_DvxR91ps, AnalyzerType_HqzR57, AnalyzerType_JmvR91};

// Offsets count from the signature: two bytes of it, the length at 2, the type at 4, flags at 5,
// four-byte fields at 6, 10, 14 and 18, a byte at 22 and a word at 23, which ends at headBytes (23
// + 2 = 25). Moving one field means moving those behind it.
RecordStreamLayout pqrLayout()
{
    RecordStreamLayout l;
    l.extension = "PQR";
    l.signature = "RM";
    l.headBytes = 25;
    l.typeAt = 4;
    l.lowestType = 1;
    l.highestType = 3;
    l.flagsAt = 5;
    l.firstFactorAt = 6;
    l.secondFactorAt = 10;
    l.startAt = 14;
    l.endAt = 18;
    l.nonZeroByteAt = 22;
    l.nonZeroWordAt = 23;
    // The kept part starts at the flags, so the type byte at 4 falls outside it; run() therefore
    // passes r.type to the store separately.
    l.keptFrom = 5;
    l.limitsLength = true;
    l.checksOrder = true;
    l.reportsEmptyFiles = true;
    return l;
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQRRMS::layout()
{
    // Built on the first call and kept until the program ends, so the returned reference outlives
    // the importers that use it.
    static const RecordStreamLayout table = pqrLayout();
    return table;
}

Vtl15CeimPQRRMS::Vtl15CeimPQRRMS(Vtl15CmimArchiveImportContex* context, int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQRRMS::acceptsAnalyzerType(int analyzerType)
{
    return std::find(std::begin(kRmsAnalyzerTypes), std::end(kRmsAnalyzerTypes), analyzerType)
        != std::end(kRmsAnalyzerTypes);
}

quint64 Vtl15CeimPQRRMS::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return recordStreamProgressSize(context, layout());
}

Status Vtl15CeimPQRRMS::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimRMS::import(quint64)";
    using Record = RecordStreamReader::Record;
    RecordStreamImportRules rules;
    rules.acceptsAnalyzerType = &acceptsAnalyzerType;
    rules.warnsAnalyzerType = true;
    rules.passFailure = "RMS import failed";
    return importRecordStream<Vtl15CestRMSStorageWriter>(
        m_reader, m_context, m_analyzerType, rules,
        {[](Vtl15CestRMSStorageWriter& store, const Record& r) {
             return store.appendData(r.day, r.bytes(), r.size(), r.type);
         },
         [](Vtl15CestRMSStorageWriter& store, const Record& r) {
             return store.appendDescriptor(r.day, r.bytes(), r.size(), r.type);
         }});
}

} // namespace Vtl15
