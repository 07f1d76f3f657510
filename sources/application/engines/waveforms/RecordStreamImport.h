#pragma once

#include "RecordStreamReader.h"
#include "Vtl15CmimArchiveImportContex.h"

#include <QtCore/QDebug>

#include <initializer_list>

namespace Vtl15 {

// What sets one record-stream importer apart from the others besides its store and passes.
struct RecordStreamImportRules
{
    bool (*acceptsAnalyzerType)(int analyzerType) = nullptr;
    // A refused analyzer type is warned as "Invalid Analyzer Type!".
    bool warnsAnalyzerType = false;
    // The warning for a failed pass over the records; nullptr: none.
    const char* passFailure = nullptr;
};

// Twice the bytes of the point's files of the layout's kind in the range; 0 without a context.
quint64 recordStreamProgressSize(Vtl15CmimArchiveImportContex* context,
                                 const RecordStreamLayout& layout);

// Status_ArgumentInvalid without a feeder, a context, its destination archive or for an analyzer
// type the rules refuse; else Status_Ok.
Status checkRecordStreamImport(const RecordStreamReader& reader,
                               Vtl15CmimArchiveImportContex* context, int analyzerType,
                               const RecordStreamImportRules& rules);

// One store call for each record of a pass.
template <typename Store>
using RecordStreamPass = Status (*)(Store&, const RecordStreamReader::Record&);

// The import of one record-stream kind into a Store made on the destination archive with a data
// limit of 1.1 × the files' bytes: after the argument checks (Status_Ok at once when the range
// holds no file) the store begins, the first pass goes over the records (no record: Status_Ok
// without ending the data), the data ends, each further pass reads the files again from the
// first, and the store finishes. A record a store refuses as malformed is skipped; the first
// other failure is the result.
template <typename Store>
Status importRecordStream(RecordStreamReader& reader, Vtl15CmimArchiveImportContex* context,
                          int analyzerType, const RecordStreamImportRules& rules,
                          std::initializer_list<RecordStreamPass<Store>> passes)
{
    Status status = checkRecordStreamImport(reader, context, analyzerType, rules);
    if (status != Status_Ok || reader.totalSize() == 0)
        return status;
    Store store(*context->destinationArchive(), quint64(double(reader.totalSize()) * 1.1));
    status = store.beginData();
    if (status != Status_Ok)
        return status;
    bool first = true;
    for (RecordStreamPass<Store> pass : passes) {
        if (!first)
            reader.rewind();
        quint64 records = 0;
        status = reader.forEach([&](const RecordStreamReader::Record& r) {
            ++records;
            return reader.skipRefused(pass(store, r), r);
        });
        if (status != Status_Ok) {
            if (rules.passFailure)
                qWarning() << rules.passFailure << statusToString(status);
            return status;
        }
        if (first) {
            if (records == 0)
                return Status_Ok;
            status = store.endData();
            if (status != Status_Ok)
                return status;
        }
        first = false;
    }
    return store.finish();
}

} // namespace Vtl15
