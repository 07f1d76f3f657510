#pragma once

#include "IedDataStorage.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15Status.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Presents a folder tree (a recording copied from a card, or the card itself) as an archive:
// every file below the root is an entry named by its "/"-separated path relative to the root.
// Holds only the root; usable from one thread at a time.
class Vtl15CeaArchiverDirReader final : public Vtl15IeaArchiver
{
public:
    // Sets the root to the absolute form of the path: Status_Ok when it is a folder, else
    // Status_NotFound.
    Status open(const QString& path);
    QString rootPath() const { return m_root; }

    // Files below the root, those of one folder after one another, in the order the file system
    // lists them; folder links are not followed. Empty before open.
    QStringList entryNames() const override;
    // Clears storage, then a read-only window over the whole file root/name. Status_NotFound
    // when there is no such file or the name leaves the root (a part "..", an absolute path, a
    // drive letter); Status_OpenError when the file cannot be opened.
    Status entry(const QString& name, IedDataStoragePtr& storage) const override;
    // The size of a file entry would give, read from the file system without opening the file:
    // Status_NotFound as entry gives it, Status_OpenError for a file that cannot be read.
    Status entrySize(const QString& name, quint64& size) const override;

private:
    QString m_root;
};

} // namespace Vtl15
