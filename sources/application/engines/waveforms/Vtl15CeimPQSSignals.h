#pragma once

#include "RecordStreamReader.h"

namespace Vtl15 {

// The import of a point's control-signal records (PQS files: "MS", length, record type 1 or 2,
// flags, the signal frequency, a channel below 4, start and end, in time order) into the two
// sets of "S/…" entries: a counting pass, then the samples, then the descriptors. Only for the
// analyzer types that record them. Importer thread only.
class Vtl15CeimPQSSignals final
{
public:
    static const RecordStreamLayout& layout();

    Vtl15CeimPQSSignals(Vtl15CmimArchiveImportContex* context, int analyzerType);

    // Status_ArgumentInvalid without a feeder or for an analyzer type without control signals;
    // Status_Ok when the range holds no file; else the first failure of the reader or the store.
    Status run();

    static quint64 progressSize(Vtl15CmimArchiveImportContex* context);
    static bool acceptsAnalyzerType(int analyzerType);

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
    int m_analyzerType = 0;
    RecordStreamReader m_reader;
};

} // namespace Vtl15
