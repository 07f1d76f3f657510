#pragma once

#include "RecordStreamReader.h"

namespace Vtl15 {

// The import of a point's half-period RMS records (PQR files: "RM", length, record type 1 to 3,
// flags, two factors, start and end, 41 to 960 ms long, in time order) into "R/D1", "R/M1" and
// "R/B1", in two passes. Only for the analyzer types that record them. Importer thread only.
class Vtl15CeimPQRRMS final
{
public:
    static const RecordStreamLayout& layout();

    // analyzerType: the recording's analyzer type (the general section's). The context must
    // outlive the importer.
    Vtl15CeimPQRRMS(Vtl15CmimArchiveImportContex* context, int analyzerType);

    // Status_ArgumentInvalid without a feeder or for an analyzer type without RMS records
    // ("Invalid Analyzer Type!"); Status_Ok when the range holds no file; else the first failure
    // of the reader or the store (begin, adds, finish).
    Status run();

    // Twice the bytes of the point's PQR files in the range.
    static quint64 progressSize(Vtl15CmimArchiveImportContex* context);
    static bool acceptsAnalyzerType(int analyzerType);

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
    int m_analyzerType = 0;
    RecordStreamReader m_reader;
};

} // namespace Vtl15
