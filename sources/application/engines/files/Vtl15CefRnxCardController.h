#pragma once

#include "Vtl15CmgFileInfo.h"
#include "Vtl15IefCardUnit.h"
#include "Vtl15IefFolderSizeFilter.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

namespace Vtl15 {

// File operations of the card transports on an analyzer's memory card mounted as a local drive:
// listing and changing folders, reading files block by block, removing entries, measuring
// folders and appending to the analyzer's log. Every path stays inside the card's folder tree.
class Vtl15CefRnxCardController
{
public:
    // The unit source gives the card root at every operation; without one the root is empty and
    // every operation on the card is refused.
    explicit Vtl15CefRnxCardController(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr);
    virtual ~Vtl15CefRnxCardController() = default;

    // The card root with forward slashes and without a trailing one; empty when no card is present.
    QString rootPath() const;
    // The root followed by the current folder; empty when no card is present.
    QString workingPath() const;
    // The current folder relative to the root; empty for the root itself.
    QString currentFolder() const { return m_currentFolder; }

    // Appends one entry per file and folder of the working folder, in the file system's order.
    void listWorkingFolder(QList<Vtl15CmgFileInfo>& entries) const;
    // A path beginning with "/" counts from the top of the card, any other from the working
    // folder. Status_NotFound when there is no such folder, Status_ArgumentInvalid when it lies
    // outside the card; the current folder then stays.
    Status changeFolder(const QString& path);
    // The absolute path of a name inside the card, or an empty text when it would lie outside.
    QString absoluteFilePath(const QString& name) const;
    // Reads block blockIndex of blockSize bytes of a file; the last block may be shorter.
    Status readBlock(const QString& fileName, quint64 blockIndex, quint32 blockSize,
                     QByteArray& data) const;
    // Deletes a file or an empty folder.
    Status remove(const QString& name) const;

    // The sum of the file sizes below folderPath in bytes; the cluster size does not round, but 0
    // gives 0. The filter, when given, chooses the entries of folderPath itself.
    static quint64 folderSize(const QString& folderPath, quint32 clusterSize,
                              const Vtl15IefFolderSizeFilter* filter = nullptr);
    // Appends data to the log file of the unit's model inside folderPath (created when missing).
    static Status appendToLogFile(const QByteArray& data, const QString& folderPath,
                                  const Vtl15IefCardUnit* unit);

    // Largest block readBlock serves at once; card transports read a few kilobytes per block.
    static constexpr quint32 kMaxBlockSizeBytes = 64u * 1024u * 1024u;

private:
    // Whether the absolute, cleaned path lies in the card, both as written and after resolving
    // symbolic links.
    bool isInsideCard(const QString& path, const QString& root) const;

    std::shared_ptr<const Vtl15IefCardUnit> m_unit;
    QString m_currentFolder;
};

} // namespace Vtl15
