#pragma once

#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The files of a recording being imported (a folder, an archive of the application or an earlier
// archive), read by their relative paths. Declared at the archive level so that the archive
// storage can read a recording without depending on the import code that implements it.
class Vtl15IeimRawArchive
{
public:
    virtual ~Vtl15IeimRawArchive() = default;

    // Relative paths of the recording's files; empty when nothing could be opened.
    virtual QStringList entryNames() const = 0;
    // entryNames in ascending order (QString's operator<), for lookups by binary search.
    virtual QStringList sortedEntryNames() const
    {
        QStringList names = entryNames();
        names.sort();
        return names;
    }
    // Clears storage, then gives a window over the named file; Status_ReadError when nothing could
    // be opened, the inner archive's status for a missing file.
    virtual Status openEntry(const QString& name, IedDataStoragePtr& storage) const = 0;
    // All bytes of the named file; empty on any failure.
    virtual QByteArray readEntry(const QString& name) const = 0;
    // Bytes of the named file; 0 when it cannot be opened.
    virtual quint64 entrySize(const QString& name) const
    {
        IedDataStoragePtr storage;
        return openEntry(name, storage) == Status_Ok && storage ? storage->size() : 0;
    }
};

} // namespace Vtl15
