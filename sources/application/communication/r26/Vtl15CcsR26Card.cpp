/*
 * Reads the settings of an R26 analyzer from the files on its memory card. The point
 * configurations and the card's size figures are gathered in a local record, which then replaces
 * m_analyzer and is converted into the documents; the norm files follow from the same root folder.
 * Operations that need a live analyzer are turned down through one helper. The memory estimate and
 * the default settings work without a card.
 */
#include "Vtl15CcsR26Card.h"

#include "R26DriversLogging.h"
#include "R26PointNormConversion.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CefR26ConfigurationFile.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenR26NormDefaultName.h"
#include "Vtl15CmgPointUsage.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15Icf.h"
#include "Vtl15IcsR26Documents.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QVector>

namespace Vtl15 {

namespace {

// Touched by the default norm names on a local read only; a remote read leaves it out there.
constexpr int kEdited = Vtl15IcsR26Documents::kEditedDocument;
constexpr int kAnalyzer = Vtl15IcsR26Documents::kAnalyzerDocument;
// Quotas come as fractions of one, while the memory allocation takes percent.
constexpr float kPercentPerShare = 100.0f;

} // namespace

Vtl15CcsR26Card::Vtl15CcsR26Card(const QString& moduleName, Vtl15IcsR26Documents* documents,
                                 Vtl15Icf* files, QObject* parent)
    : Vtl15Ics(moduleName, parent)
    , m_documents(documents)
    , m_files(files)
{
}

Vtl15CcsR26Card::~Vtl15CcsR26Card() = default;

QSet<Vtl15Imo::Operation> Vtl15CcsR26Card::supportedOperations() const
{
    // Names only the two reads, in line with the refusals further down.
    return {Vtl15Imo::Operation_SettingsRead, Vtl15Imo::Operation_SettingsReadRemote};
}

bool Vtl15CcsR26Card::presentCardRoot(QString& rootPath) const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    // Both a valid medium and an access code are needed, so a card whose unit has no code counts
    // as not connected. rootPath is set only when true is returned.
    if (!unit.medium().isValid() || unit.code().isNull())
        return false;
    rootPath = unit.medium().path();
    return true;
}

const Vtl15ImgDirTreeLayout* Vtl15CcsR26Card::dirTreeSpecs() const
{
    return Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
}

Vtl15IenNormDocuments* Vtl15CcsR26Card::normDocuments() const
{
    return dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
}

// Puts the refusal into the operation as well as into the result, so code that looks at either one
// sees it.
Status Vtl15CcsR26Card::notOnCard(Vtl15Imo& operation)
{
    operation.setStatus(Status_NotSupported);
    return Status_NotSupported;
}

Status Vtl15CcsR26Card::settingsRead(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    return readSettings(false);
}

Status Vtl15CcsR26Card::settingsReadRemote(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    return readSettings(true);
}

// Checks card, files controller, documents and layout first, each with its own early return, so
// the steps after them can use these without further tests. The documents are changed only once
// the configuration files and the disk size have been read.
Status Vtl15CcsR26Card::readSettings(bool remote)
{
    QString root;
    if (!presentCardRoot(root))
        return Status_NotConnected;
    if (m_files == nullptr) {
        qWarning() << "files controller not found";
        return Status_NotFound;
    }
    if (m_documents == nullptr) {
        qWarning() << "settings documents not found";
        return Status_NotFound;
    }
    const Vtl15ImgDirTreeLayout* layout = dirTreeSpecs();
    if (layout == nullptr) {
        qWarning() << "unable to obtain dir tree specs";
        return Status_NotFound;
    }

    // Nothing of the card is taken over until every file was read.
    Vtl15CmsR26Analyzer read;
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        // Starts from the point's default configuration, which is what remains when the file turns
        // out to belong to another point.
        Vtl15CmsR26MeasurementPoint configuration = read.point(point);
        const Status status =
            Vtl15CefR26ConfigurationFile::read(configuration, point, root, *layout);
        // A file that names another point (its warning logged) leaves this point at its default
        // configuration; the rest of the card is read as usual.
        if (status != Status_Ok && status != Status_NoMatch) {
            qWarning().noquote() << "unable to deserialize point configuration file. status:"
                                 << statusToString(status);
            return status;
        }
        read.setPoint(point, configuration);
    }
    Vtl15CmotDiskSize size(false);
    // The configuration files do not give the memory figures used here, so they come from the card
    // itself. A failure ends the read with nothing taken over.
    const Status sized = m_files->diskSize(size);
    if (sized != Status_Ok) {
        qWarning().noquote() << "unable to get disk size. status:" << statusToString(sized);
        return sized;
    }

    // The geometry in blocks of the card, each point's share in percent of it.
    Vtl15CmsR26DiskGeometry geometry = read.diskGeometry();
    geometry.setBlockSize(size.blockSize());
    geometry.setDiskSize(size.blockCount());
    // Guards the divisions below: a card that reports a block size of 0 is counted with 1, so
    // bytes are then taken as blocks.
    const qint64 block = qint64(qMax<quint32>(size.blockSize(), 1));
    QVector<qint32> allocations;
    QVector<qint32> usages;
    QVector<float> shares;
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        const Vtl15CmgPointUsage& usage = size.pointUsage(point);
        // Bytes become whole blocks, rounded down. With blocks of 512 bytes, a point of 1048576
        // bytes gives 2048 blocks, and 1000 used bytes give 1.
        allocations.append(qint32(usage.size() / block));
        usages.append(qint32(usage.used() / block));
        // A quota of 0.25 becomes a share of 25 percent.
        shares.append(usage.quota() * kPercentPerShare);
    }
    // A refused list keeps the record's defaults.
    geometry.setUsages(usages);
    // The three lists follow the layout's point order, so an entry's position tells which point it
    // belongs to.
    geometry.setAllocations(allocations);
    Vtl15CmsR26MemoryAllocation allocation;
    allocation.setShares(shares);
    read.setDiskGeometry(geometry);
    read.setMemoryAllocation(allocation);

    // The record is complete now. The conversion takes its data from m_analyzer, so this copy must
    // come first.
    m_analyzer = read;
    Vtl15IenNormDocuments* norms = normDocuments();
    R26PointNormConversion conversion(*m_documents, m_analyzer, remote, norms);
    conversion.convert();
    m_documents->setLoaded(kAnalyzer);

    if (norms == nullptr) {
        qCDebug(lcCommunicationR26) << "no norm documents: norm files not read";
        // Without norm documents the settings alone make a good read.
        return Status_Ok;
    }
    QList<Vtl15CmgMeasurementPointNumber> missing;
    // Reads from the card's folder directly, with no file operations over a link. It also collects
    // the points that need a default norm.
    const Status loaded =
        Vtl15CenNormDownloader(*norms, 0).loadFromFolder(root, layout, missing, remote);
    if (loaded != Status_Ok) {
        qWarning().noquote() << "unable to download norm files. status:" << statusToString(loaded);
        // The files read before the failure named their points' norms.
        conversion.convertChangedNorms();
        // Unlike the live session, a norm failure is reported to the caller here, and the default
        // names are not applied. The settings converted above stay in the documents all the same.
        return loaded;
    }
    const QList<int> sources = remote ? QList<int>{kAnalyzer} : QList<int>{kEdited, kAnalyzer};
    // Has to come before the last conversion, which carries the default names over together with
    // the norms read from files.
    Vtl15CenR26NormDefaultName::apply(sources, missing, m_analyzer, *norms);
    conversion.convertChangedNorms();
    return Status_Ok;
}

Status Vtl15CcsR26Card::settingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::settingsWriteSelected(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::dateTimeGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::dateTimeSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::analyzerControl(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::clampsOrientationGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::clampsOrientationSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::analyzerCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::keyboardCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::analyzerSettingsRead(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR26Card::analyzerSettingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

void Vtl15CcsR26Card::loadDefaultSettings()
{
    // The same resource as for the live session, so both start from equal defaults.
    Vtl15Ics::loadDefaultSettings(QStringLiteral(":/settings/default_OQTR26.settings"),
                                  moduleName());
}

double Vtl15CcsR26Card::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    // Uses the live session's static estimate, so a point gives the same figure in both sessions.
    return Vtl15CcsR26::estimateR26Recording(documentIndex, pointNumber);
}

Status Vtl15CcsR26Card::automaticAccessoriesGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

} // namespace Vtl15
