/*
 * Reads the settings of a card that is present as a drive and passes them to the settings
 * documents. Both read operations end in readSettings, which first checks that the card can be
 * read, gathers points and disk geometry in a local record, then takes that record over into
 * m_analyzer and lets the adapter fill the documents from it. Norm files follow once the documents
 * are filled. Model sessions change the run through the virtual hooks for the configuration file,
 * the point walk, the adapter and readsCardSettings. The other operations share one refusal.
 */
#include "Vtl15CcsR35Card.h"

#include "PointNormConversion.h"
#include "R35FamilyTables.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CasR35.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgPointUsage.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmgR35bModuleId.h"
#include "Vtl15CmgR35mModuleId.h"
#include "Vtl15CmgR64ModuleId.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Cps.h"
#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15IasR35aAnalyzer.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15Icf.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

// The modules whose cards keep their point settings in the R35 configuration files that the R35
// adapter reads.
const QStringList& r35CardSettingsModules()
{
    // The OQT-R35B and OQT-R35M keep the R35's card, read by this session itself.
    static const QStringList modules{Vtl15CmgR35ModuleId::name(), Vtl15CmgR35bModuleId::name(),
                                     Vtl15CmgR35mModuleId::name(), Vtl15CmgR64ModuleId::name()};
    // Built on the first call. C++ guards the initialization of a function-local static against
    // concurrent calls, which matters because missingCardFile gets here from the scanning thread.
    return modules;
}

// Turns a point's share into percent: a usage quota of 0.25 is stored as 25.
constexpr float kPercent = 100.0f;

} // namespace

void Vtl15CcsR35Card::loadDefaultSettings()
{
    // The override without arguments hides the two-argument overload of the base class, so the
    // call needs the qualifier.
    Vtl15Ics::loadDefaultSettings(defaultSettingsResource(moduleName()), moduleName());
}

Vtl15CcsR35Card::Vtl15CcsR35Card(const QString& moduleName, QObject* parent)
    : Vtl15Ics(moduleName, parent)
{
}

// Defined here and not in the header, where Vtl15IasR35Base is only declared: destroying m_adapter
// needs the complete type.
Vtl15CcsR35Card::~Vtl15CcsR35Card() = default;

QSet<Vtl15Imo::Operation> Vtl15CcsR35Card::supportedOperations() const
{
    // The set does not depend on the module: a session whose readsCardSettings is false lists both
    // reads too and answers them with Status_NotSupported.
    return {Vtl15Imo::Operation_SettingsRead, Vtl15Imo::Operation_SettingsReadRemote};
}

bool Vtl15CcsR35Card::readsCardSettingsOf(const QString& moduleName)
{
    // The comparison is exact and case-sensitive, so a variant name that is not in the list counts
    // as not readable.
    return r35CardSettingsModules().contains(moduleName);
}

Status Vtl15CcsR35Card::notOnCard(Vtl15Imo& operation)
{
    operation.setStatus(Status_NotSupported);
    return Status_NotSupported;
}

// Full read: false puts both the local and the remote document on the conversion list. The status
// goes into the operation as well as to the caller, so both see the same result.
Status Vtl15CcsR35Card::settingsRead(Vtl15Imo& operation)
{
    const Status status = readSettings(false);
    operation.setStatus(status);
    return status;
}

// The card is read as completely as in settingsRead; true only keeps the local document out of the
// conversion and is passed on to the norm loader.
Status Vtl15CcsR35Card::settingsReadRemote(Vtl15Imo& operation)
{
    const Status status = readSettings(true);
    operation.setStatus(status);
    return status;
}

// readSettings and missingCardFile both ask this hook, so an override changes the read and the
// file check together.
bool Vtl15CcsR35Card::readsCardSettings() const
{
    return readsCardSettingsOf(moduleName());
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR35Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                       const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR35>(moduleName(), documents, lookup);
}

Vtl15IasR35Base* Vtl15CcsR35Card::settingsAdapter()
{
    // While no documents are installed nothing is kept and null is returned, so a later call tries
    // again. Once made, the adapter belongs to the session and is reused; callers must not delete
    // it.
    if (!m_adapter) {
        if (Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed())
            m_adapter = createSettingsAdapter(documents, Vtl15IasAnalyzerLookup::installed());
    }
    return m_adapter.get();
}

Status Vtl15CcsR35Card::readPointConfigurations(Vtl15CmsR35Analyzer& record,
                                                const Vtl15CmgAnalyzerUnit& unit,
                                                const Vtl15ImgDirTreeLayout& layout)
{
    const QString root = unit.medium().path();
    for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
        // A new object for each point, so that no value of the previous point can carry over.
        Vtl15CmsR35MeasurementPoint configuration;
        const Status status =
            configurationFile().readConfigurationFile(configuration, point, root, layout);
        if (status != Status_Ok) {
            qWarning().noquote() << "unable to read point configuration file of point"
                                 << point.number() << "status:" << statusToString(status);
            // Points read before the failure stay in record. readSettings passes a local record
            // and drops it in this case.
            return status;
        }
        record.setMeasurementPoint(point, configuration.pointConfiguration());
    }
    return Status_Ok;
}

QString Vtl15CcsR35Card::missingCardFile(const QString& root,
                                         const Vtl15ImgDirTreeLayout& layout) const
{
    if (!readsCardSettings())
        return QString();
    for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
        const QString path = layout.pointFolderPrefix() + layout.pointFolder(point)
            + QLatin1Char('/') + layout.pointDataFileName(point);
        // A directory with the expected name counts as missing too.
        if (!QFileInfo(root + QLatin1Char('/') + path).isFile()) {
            // Brings the path into a form relative to root: "/P1//data.cfg" is cleaned to
            // "/P1/data.cfg" and returned as "P1/data.cfg".
            QString relative = QDir::cleanPath(path);
            while (relative.startsWith(QLatin1Char('/')))
                relative.remove(0, 1);
            return relative;
        }
    }
    return QString();
}

Status Vtl15CcsR35Card::readSettings(bool remote)
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (!unit.medium().isValid() || unit.code().isNull())
        return Status_NotConnected;
    // This and the next two checks come before the first point file is opened, so a card that
    // cannot be handled is refused early.
    if (!readsCardSettings()) {
        qWarning().noquote() << "settings of this card are not read:" << moduleName()
                             << "status:" << statusToString(Status_NotSupported);
        return Status_NotSupported;
    }
    if (m_files == nullptr) {
        qWarning() << "files controller not found"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    const Vtl15ImgDirTreeLayout* unitLayout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    if (unitLayout == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }

    // Nothing of the card is taken over until every file and the geometry were read.
    Vtl15CmsR35Analyzer record;
    const Status points = readPointConfigurations(record, unit, *unitLayout);
    if (points != Status_Ok)
        return points;
    Vtl15CmotDiskSize size(false);
    const Status sized = m_files->diskSize(size);
    if (sized != Status_Ok) {
        qWarning().noquote() << "unable to get disk size. status:" << statusToString(sized);
        return sized;
    }
    // Both are local copies: the values set below reach the record only through setDiskInfo and
    // setDiskQuota after the loop.
    Vtl15CmsR35DiskInfo disk = record.diskInfo();
    Vtl15CmsR35DiskQuota quota = record.diskQuota();
    disk.setBytesPerCluster(size.blockSize());
    disk.setClusterCount(size.blockCount());
    const quint64 block = size.blockSize();
    for (const Vtl15CmgMeasurementPointNumber& point : unitLayout->measurementPoints()) {
        const Vtl15CmgPointUsage& usage = size.pointUsage(point);
        // Bytes become whole clusters and a remainder is dropped: with a block size of 4096, 10000
        // used bytes count as 2 clusters. A block size of zero gives 0 clusters instead of a
        // division by zero.
        disk.setAllocatedClusters(point, block ? quint32(quint64(usage.size()) / block) : 0u);
        disk.setUsedClusters(point, block ? quint32(quint64(usage.used()) / block) : 0u);
        quota.setQuota(point, usage.quota() * kPercent);
    }
    record.setDiskInfo(disk);
    record.setDiskQuota(quota);

    Vtl15IasR35Base* adapter = settingsAdapter();
    if (adapter == nullptr) {
        qWarning() << "No adapter"
                   << "status:" << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    // Every earlier return leaves m_analyzer as it was. The assignment must come before the
    // conversion, because the lambda and the geometry-only branch read m_analyzer, not record.
    m_analyzer = record;
    QList<int> documents{Vtl15CasR35::kRemoteDocumentIndex};
    // The list is {local, remote} for a full read and {remote} for a remote read.
    if (!remote)
        documents.prepend(Vtl15CasR35::kLocalDocumentIndex);
    const QString firmware = unit.medium().firmware();
    // Null if the installed documents do not offer the norm interface. The norm step is then
    // skipped without an error status.
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    // The lambda holds references to adapter and firmware of this call, so conversion must not
    // outlive it.
    PointNormConversion conversion(
        [&](int document) { adapter->read(document, m_analyzer, firmware); }, documents, norms);
    if (m_analyzer.pointConfigurations().isEmpty()) {
        // A card that keeps no point files (the R57 line's) gives the documents its geometry
        // only: converting the record's empty points would replace the documents' points by a
        // configuration without values.
        if (!remote)
            adapter->localSection().readAnalyzer(m_analyzer);
        adapter->remoteSection().readAnalyzer(m_analyzer);
    } else {
        conversion.convert();
    }

    Status result = Status_Ok;
    // Looked up by the session's module name, while the layout for the points came from the
    // medium's module. If it is missing, the documents are already filled: only the norm step is
    // left out, and document 1 is still marked loaded.
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
    if (layout == nullptr) {
        qWarning() << "unable to obtain directories specification"
                   << "status:" << statusToString(Status_NotFound);
        result = Status_NotFound;
    } else if (norms != nullptr) {
        QList<Vtl15CmgMeasurementPointNumber> missing;
        const Status loaded = Vtl15CenNormDownloader(*norms, 0).loadFromFolder(
            unit.medium().path(), layout, missing, remote);
        if (loaded != Status_Ok) {
            qWarning().noquote() << "unable to download norm files. status:"
                                 << statusToString(loaded);
            // The loader's own status appears only in the log; callers get this one code for every
            // norm failure. The run goes on, so convertChangedNorms is called after a failed load
            // too.
            result = Status_Analyzer_NormFileError;
        }
        conversion.convertChangedNorms();
    }
    // Readers waiting for the analyzer's document get it also after a failed norm read.
    if (Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed())
        documents->settings(Vtl15CasR35::kRemoteDocumentIndex).setLoaded(true);
    return result;
}

// This and all operations below refuse at once, without touching the card or the documents. An
// operation added to supportedOperations needs a real body here.
Status Vtl15CcsR35Card::settingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::settingsWriteSelected(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::dateTimeGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::dateTimeSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerControl(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::clampsOrientationGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::clampsOrientationSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::keyboardCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

// Not a second way to the card's settings: those come in through settingsRead and
// settingsReadRemote only.
Status Vtl15CcsR35Card::analyzerSettingsRead(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerSettingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::automaticAccessoriesGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

} // namespace Vtl15
