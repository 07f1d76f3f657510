#include "Vtl15CcfR35Card.h"

#include "CardFolderOperations.h"
#include "R35DriversLogging.h"
#include "Vtl15CcfPresentCardUnit.h"
#include "Vtl15CmlR35PointDataRemoved.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35mlPointDataRemoved_Entire.h"
#include "Vtl15IefFolderSizeFilter.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>

namespace Vtl15 {

namespace {

// Stores the result in the operation, as every handler does, and hands it back.
Status stored(Vtl15Imo& operation, Status status)
{
    operation.setStatus(status);
    return status;
}

std::shared_ptr<const Vtl15IefCardUnit> presentOr(std::shared_ptr<const Vtl15IefCardUnit> unit)
{
    return unit ? unit : std::make_shared<Vtl15CcfPresentCardUnit>();
}

} // namespace

Vtl15CcfR35Card::Vtl15CcfR35Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15IcfR35(parent)
    , m_unit(presentOr(std::move(unit)))
    , m_card(m_unit)
{
}

QSet<Vtl15Imo::Operation> Vtl15CcfR35Card::supportedOperations() const
{
    return {Vtl15Imo::Operation_DirectoryChange, Vtl15Imo::Operation_DirectoryList,
            Vtl15Imo::Operation_FileRead,        Vtl15Imo::Operation_FileRemove,
            Vtl15Imo::Operation_DiskSize,        Vtl15Imo::Operation_LogUpdate};
}

Status Vtl15CcfR35Card::directoryChange(Vtl15Imo& operation)
{
    return changeCardFolder(m_card, operation);
}

Status Vtl15CcfR35Card::directoryList(Vtl15Imo& operation)
{
    return listCardFolder(m_card, operation);
}

Status Vtl15CcfR35Card::fileRead(Vtl15Imo& operation)
{
    return readCardBlock(m_card, operation, kCardBlockSizeBytes);
}

Status Vtl15CcfR35Card::fileRemove(Vtl15Imo& operation)
{
    return removeCardFile(m_card, operation);
}

Status Vtl15CcfR35Card::diskSize(Vtl15Imo& operation)
{
    auto* disk = dynamic_cast<Vtl15CmotDiskSize*>(&operation);
    if (disk == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    const std::shared_ptr<const Vtl15ImgDirTreeLayout> specs = m_unit->dirTreeSpecs();
    if (!specs) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return stored(operation, Status_NotFound);
    }
    const QString root = m_card.rootPath();
    Vtl15CmsR35IdentificationFile record;
    Status status = identificationFile().read(record, root, *specs);
    if (status != Status_Ok)
        return stored(operation, status);

    disk->reset();
    const Vtl15CmsR35DiskQuotaGeometry& geometry = record.diskQuotaSpecs();
    disk->setBlockSize(geometry.bytesPerCluster());
    disk->setBlockCount(geometry.clusterCount());
    const quint64 diskBytes = disk->diskSize();
    // The download controller of the card's model says which files and folders of a point are
    // its recorded data (a filter set on this handler stands in for it).
    const Vtl15IefFolderSizeFilter* filter = m_filter ? m_filter : m_unit->folderSizeFilter();
    const quint32 cluster = geometry.bytesPerCluster() == 0 ? 1 : geometry.bytesPerCluster();
    for (const Vtl15CmgMeasurementPointNumber& point : specs->measurementPoints()) {
        const QString folder =
            QDir(root).filePath(specs->pointFolderPrefix() + specs->pointFolder(point));
        Vtl15CmgPointUsage usage;
        usage.setUsed(qint64(Vtl15CefRnxCardController::folderSize(folder, cluster, filter)));
        const float percent = geometry.diskQuota().quota(point);
        usage.setQuota(percent / 100.0f);
        // The share of the card from the percent itself: a fraction rounded to single precision
        // first (0.7 is 0.69999999) left many a whole percent a cluster short.
        usage.setSize(qint64(double(percent) * double(diskBytes) / 100.0));
        disk->setPointUsage(point, usage);
    }
    return stored(operation, Status_Ok);
}

Status Vtl15CcfR35Card::diskFormat(Vtl15Imo& operation)
{
    return stored(operation, Status_NotSupported);
}

Status Vtl15CcfR35Card::logUpdate(Vtl15Imo& operation)
{
    const auto* update = dynamic_cast<const Vtl15CmotLogUpdate*>(&operation);
    if (update == nullptr)
        return stored(operation, Status_ArgumentInvalid);
    // Only the points whose data were erased get the line: a reader of the log drops the
    // recordings of every point it finds erased.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        if (!update->points().contains(point))
            continue;
        Vtl15CmlR35PointDataRemoved entry;
        entry.setPoint(point);
        QByteArray bytes;
        Status status = Vtl15CssR35mlPointDataRemoved_Entire(&entry).serialize(bytes);
        if (status != Status_Ok) {
            qCDebug(lcCommunicationR35)
                << "unable to serialize log entry:" << statusToString(status);
            return stored(operation, status);
        }
        status = Vtl15CefRnxCardController::appendToLogFile(bytes, m_card.rootPath(), m_unit.get());
        if (status != Status_Ok) {
            qCDebug(lcCommunicationR35)
                << "unable to append entry to log:" << statusToString(status);
            return stored(operation, status);
        }
    }
    return stored(operation, Status_Ok);
}

} // namespace Vtl15
