#pragma once

#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Read access to an archive of named entries (sub-files), each handed out as a shared byte window.
// Windows stay usable after the archive is closed or destroyed. Not locked itself: one thread
// changes an archive at a time, windows may be read from any thread.
class Vtl15IeaArchiver
{
public:
    // Entry names in index order; empty while closed.
    virtual QStringList entryNames() const = 0;

    // Clears storage first, then gives a new window over the first entry of that name.
    // Status_ReadError while closed, Status_NoResources when there is no such entry.
    virtual Status entry(const QString& name, IedDataStoragePtr& storage) const = 0;

    // All bytes of the named entry; empty on any failure. A window that runs past the end of its
    // file (a size the file declares) is refused before its size is allocated.
    virtual QByteArray readEntry(const QString& name) const;
    // Sets size to the bytes of the named entry: Status_Ok, else entry's status (size 0).
    virtual Status entrySize(const QString& name, quint64& size) const;

    virtual ~Vtl15IeaArchiver() = default;
};

} // namespace Vtl15
