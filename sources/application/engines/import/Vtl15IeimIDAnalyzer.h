#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15ImimImportContex;

// The identity step of an import: reads the analyzer's identification record from the recording,
// checks that it names the expected model at a supported version, and stores it unchanged as the
// archive's "analyzer" entry. Importer thread only.
class Vtl15IeimIDAnalyzer
{
public:
    virtual ~Vtl15IeimIDAnalyzer() = default;

    // readIdentity, then the record stored in the archive; nothing is stored on a failed check.
    virtual Status importIdentity();
    // readIdentity only; version, when given, gets the record's short version.
    virtual Status checkIdentity(QString* version);
    // The record's bytes and, when given, its short version; Status_CrcInvalid for a missing or
    // undecodable record, Status_NoMatch for another model, and
    // Status_Analysis_FirmwareVerNotSupported for a version below the minimum.
    virtual Status readIdentity(QByteArray& bytes, bool storing, QString* version) = 0;

    // Adds the bytes as the entry "analyzer"; Status_Analysis_DataError for no bytes. The trace
    // line goes to the context's log (to Qt's message log without a context).
    static Status storeInArchive(Vtl15CeaArchiverTRVAR20* archive, const QByteArray& bytes,
                                 const Vtl15ImimImportContex* context = nullptr);

protected:
    virtual Vtl15CeaArchiverTRVAR20* destination() const = 0;
    // The context whose log takes the step's trace line; null when there is none.
    virtual const Vtl15ImimImportContex* importContext() const = 0;
};

} // namespace Vtl15
