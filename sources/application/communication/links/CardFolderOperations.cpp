/*
 * Serves folder change, listing, block read and removal on a card by casting the generic operation
 * to its concrete type, calling the card controller and handing the result back through the
 * operation. The cast comes first, so an operation of the wrong kind leaves the card untouched.
 * Every exit goes through stored, which keeps the status in the operation equal to the one
 * returned.
 */
#include "CardFolderOperations.h"

#include "Vtl15CefRnxCardController.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

Status stored(Vtl15Imo& operation, Status status)
{
    operation.setStatus(status);
    return status;
}

} // namespace

Status changeCardFolder(Vtl15CefRnxCardController& card, Vtl15Imo& operation)
{
    const auto* change = dynamic_cast<const Vtl15CmotDirectoryChange*>(&operation);
    if (change == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    const Status status = card.changeFolder(change->path());
    if (status != Status_Ok)
        qWarning() << "unable to change directory. status:" << statusToString(status)
                   << change->path();
    return stored(operation, status);
}

Status listCardFolder(const Vtl15CefRnxCardController& card, Vtl15Imo& operation)
{
    auto* list = dynamic_cast<Vtl15CmotDirectoryList*>(&operation);
    if (list == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    // An empty root path stands for no open card. Without this check the caller would get
    // Status_Ok and a list, since nothing listWorkingFolder reports is looked at below.
    if (card.rootPath().isEmpty()) {
        qWarning() << "unable to list directory. status:" << statusToString(Status_NotFound);
        return stored(operation, Status_NotFound);
    }
    QList<Vtl15CmgFileInfo> entries;
    card.listWorkingFolder(entries);
    // The file system's order differs between machines; a card lists by name.
    std::sort(
        entries.begin(), entries.end(),
        [](const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b) { return a.path() < b.path(); });
    list->setEntries(entries);
    return stored(operation, Status_Ok);
}

// The offset comes with each request, so a whole file takes repeated requests: with a blockSize of
// 1000 they name offsets 0, 1000, 2000 and so on.
Status readCardBlock(Vtl15CefRnxCardController& card, Vtl15Imo& operation, quint32 blockSize)
{
    auto* read = dynamic_cast<Vtl15CmotFileRead*>(&operation);
    if (read == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    QByteArray data;
    const Status status = card.readBlock(read->path(), quint64(read->offset()), blockSize, data);
    // A failed read leaves the data already held by the operation unchanged.
    if (status != Status_Ok) {
        qWarning() << "unable to read file. status:" << statusToString(status);
        return stored(operation, status);
    }
    read->setData(data);
    return stored(operation, Status_Ok);
}

Status removeCardFile(const Vtl15CefRnxCardController& card, Vtl15Imo& operation)
{
    const auto* remove = dynamic_cast<const Vtl15CmotFileRemove*>(&operation);
    if (remove == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    const Status status = card.remove(remove->path());
    if (status != Status_Ok)
        qWarning() << "unable to remove file. status:" << statusToString(status);
    return stored(operation, status);
}

} // namespace Vtl15
