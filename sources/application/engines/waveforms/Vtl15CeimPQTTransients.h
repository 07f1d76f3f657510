#pragma once

#include "RecordStreamReader.h"

namespace Vtl15 {

// The import of a point's transients (PQT files: "TR", 32-bit length, record type 1 or 2,
// flags, a factor, the start, the sampling-rate code and sample count that give the end) into
// "T/D1", "T/M1" and "T/B1", in two passes. Only for the analyzer types that record them.
// Importer thread only.
class Vtl15CeimPQTTransients final
{
public:
    static const RecordStreamLayout& layout();

    Vtl15CeimPQTTransients(Vtl15CmimArchiveImportContex* context, int analyzerType);

    // Status_ArgumentInvalid without a feeder or for an analyzer type without transients;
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
