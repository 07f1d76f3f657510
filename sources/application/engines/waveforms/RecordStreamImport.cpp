/*
 * Works out the progress size of a record-stream import and checks its arguments before a store is
 * made.
 */
#include "RecordStreamImport.h"

#include "Vtl15CeimJoinRawDataFeederFactory.h"

#include <QtCore/QString>

namespace Vtl15 {

quint64 recordStreamProgressSize(Vtl15CmimArchiveImportContex* context,
                                 const RecordStreamLayout& layout)
{
    // Files of 1000 bytes give 2000, enough for two readings of them.
    return context ? 2
            * Vtl15CeimJoinRawDataFeederFactory(context).totalSize(
                QString::fromLatin1(layout.extension))
                   : 0;
}

Status checkRecordStreamImport(const RecordStreamReader& reader,
                               Vtl15CmimArchiveImportContex* context, int analyzerType,
                               const RecordStreamImportRules& rules)
{
    if (!reader.hasFeeder() || !context || !context->destinationArchive())
        return Status_ArgumentInvalid;
    // Rules without a predicate accept every type. The warning is optional, but a refused type is
    // returned as an error either way.
    if (rules.acceptsAnalyzerType && !rules.acceptsAnalyzerType(analyzerType)) {
        if (rules.warnsAnalyzerType)
            qWarning() << "Invalid Analyzer Type!" << analyzerType
                       << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    return Status_Ok;
}

} // namespace Vtl15
