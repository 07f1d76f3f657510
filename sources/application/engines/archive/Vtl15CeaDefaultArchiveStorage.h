#pragma once

#include "Vtl15IeaArchiveStorage.h"

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15IeimRawArchive;

// The archive storage of an import step: reads the recording's files from the import's raw
// archive and writes entries into the archive being built. Owns neither; both must outlive it.
// Used on the importer thread only.
class Vtl15CeaDefaultArchiveStorage final : public Vtl15IeaArchiveStorage
{
public:
    // The source and the destination of the import (the import context's raw archive and
    // archive); either may be null, which reads as a missing file or a closed archive.
    Vtl15CeaDefaultArchiveStorage(const Vtl15IeimRawArchive* source,
                                  Vtl15CeaArchiverTRVAR20* destination);
    ~Vtl15CeaDefaultArchiveStorage() override;

    Vtl15CeaDefaultArchiveStorage(const Vtl15CeaDefaultArchiveStorage&) = delete;
    Vtl15CeaDefaultArchiveStorage& operator=(const Vtl15CeaDefaultArchiveStorage&) = delete;

    // Gives the device its own copy of the file's bytes, so the device stays valid however long
    // it lives. A missing or unreadable file logs "Brak pliku [file=<name>]" and leaves the device
    // as it was.
    void sourceBuffer(QBuffer& device, const QString& name) override;
    QByteArray sourceData(const QString& name) override;
    // addEntry (aligned) of the destination, then the bytes written into the new entry.
    // Status_WriteError without a destination; Status_OperationError, with the warning
    // "Import [<name>] error", when no write buffer is given.
    Status writeEntry(const QByteArray& bytes, const QString& name) override;

private:
    // The whole source file; false (logged as missing) when it cannot be read.
    bool readSource(const QString& name, QByteArray& bytes) const;

    const Vtl15IeimRawArchive* m_source = nullptr;
    Vtl15CeaArchiverTRVAR20* m_destination = nullptr;
};

} // namespace Vtl15
