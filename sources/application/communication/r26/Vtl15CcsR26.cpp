/*
 * Carries out the session operations of a live R26 analyzer by moving records between telegrams
 * and the settings documents. A settings read gathers the answers in a local record, copies it to
 * m_analyzer and converts that into the documents; a write loads the edited document into
 * m_analyzer and sends it from there. Norm files travel beside the settings, through file
 * operations over the same processor. Codes and protection flags share one record, so changing one
 * means reading the record, altering it and sending it back whole. The operations that use
 * documents test the connection and the documents before their first telegram.
 */
#include "Vtl15CcsR26.h"

#include "NormTracker.h"
#include "R26DriversLogging.h"
#include "R26PointNormConversion.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR26FileOperations.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormUploader.h"
#include "Vtl15CenR26NormDefaultName.h"
#include "Vtl15CetR26Processor.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MeasurementPointGet.h"
#include "Vtl15CtcR26MeasurementPointSet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcsR26Documents.h"
#include "Vtl15IcsR26RecordingLog.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"
#include "WriteSelectedSettingsTelegram.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// What is written to the analyzer comes from this document; the clock is the exception and uses
// the one below.
constexpr int kEdited = Vtl15IcsR26Documents::kEditedDocument;
// Holds what was taken from the analyzer. readSettings marks it as loaded, and both clock
// operations keep their time in it.
constexpr int kAnalyzer = Vtl15IcsR26Documents::kAnalyzerDocument;
// The steps of one point's write besides its norm upload: the point's telegram. The upload adds
// its own steps, so the bar ends full.
constexpr uint kWriteSelectedProgressSteps = 1;

using SetFlag = void (Vtl15CmsR26RegistrationProtection::*)(bool);

// The analyzer-settings keys and the protection flag each stands for, in key order.
struct FlagRow
{
    // Index under which the operation object carries the flag's value.
    int key;
    bool (Vtl15CmsR26RegistrationProtection::*get)() const;
    SetFlag set;
};

// analyzerSettingsRead and analyzerSettingsWrite both walk this table, so a row added here takes
// effect in both directions.
const FlagRow kFlagRows[] = {
    {Vtl15CcsR26::kThirdFlagKey, &Vtl15CmsR26RegistrationProtection::thirdFlag,
     &Vtl15CmsR26RegistrationProtection::setThirdFlag},
    {Vtl15CcsR26::kKeyboardLockKey, &Vtl15CmsR26RegistrationProtection::keyboardLock,
     &Vtl15CmsR26RegistrationProtection::setKeyboardLock},
    {Vtl15CcsR26::kSleepModeKey, &Vtl15CmsR26RegistrationProtection::sleepMode,
     &Vtl15CmsR26RegistrationProtection::setSleepMode},
};

} // namespace

// The processor is settled here for the life of the session, while documents and log can still be
// set later. That is why the methods test those two for null but use m_processor directly.
Vtl15CcsR26::Vtl15CcsR26(const QString& moduleName, Vtl15IcsR26Documents* documents,
                         Vtl15IcsR26RecordingLog* log, Vtl15IetR26Processor* processor,
                         QObject* parent)
    : Vtl15Ics(moduleName, parent)
    , m_documents(documents)
    , m_log(log)
    , m_processor(processor != nullptr ? processor : Vtl15CetR26Processor::standard())
{
}

Vtl15CcsR26::~Vtl15CcsR26() = default;

bool Vtl15CcsR26::isConnected() const
{
    // A present unit is not enough: without its access code the session counts as not connected,
    // and the operations that ask here stop before sending.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

bool Vtl15CcsR26::hasDocuments() const
{
    if (m_documents == nullptr) {
        qWarning() << "settings documents not found";
        return false;
    }
    return true;
}

// The single way out for command telegrams. Norm files do not pass here; they use file operations
// built on the same processor.
Status Vtl15CcsR26::exchange(Vtl15ItgR26& telegram)
{
    return m_processor->process(&telegram);
}

const Vtl15ImgDirTreeLayout* Vtl15CcsR26::dirTreeSpecs() const
{
    return Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
}

const Vtl15ImtcCapabilities* Vtl15CcsR26::transferCapabilities() const
{
    // The capabilities depend on the medium of the unit present at the moment of the call, so they
    // are looked up anew and not kept.
    return Vtl15CagTaskCommanderTransfer::capabilities(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
}

Vtl15IenNormDocuments* Vtl15CcsR26::normDocuments() const
{
    // The installed settings documents may not offer the norm interface. The cast then gives null,
    // which the norm steps take as nothing to do.
    return dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
}

quint32 Vtl15CcsR26::blockSizeBytes() const
{
    const Vtl15ImtcCapabilities* capabilities = transferCapabilities();
    // Zero stands for no usable block size. The test comes before the cast because a negative size
    // would turn into a huge one: -1 would become 4294967295.
    if (capabilities == nullptr || capabilities->fileBlockSize() <= 0)
        return 0;
    return quint32(capabilities->fileBlockSize());
}

// Fetches the norm files and then names default norms for points without one. It returns nothing,
// since readSettings counts as successful whether or not the norms arrived; failures are only
// logged.
void Vtl15CcsR26::downloadNormFiles(const Vtl15ImgDirTreeLayout& layout, bool remote)
{
    Vtl15IenNormDocuments* norms = normDocuments();
    if (norms == nullptr) {
        qCDebug(lcCommunicationR26) << "no norm documents: norm files not read";
        return;
    }
    Vtl15CefR26FileOperations files(m_processor);
    QList<Vtl15CmgMeasurementPointNumber> missing;
    // The download fills missing with points that need a default norm. The list is passed on below
    // even after a failed download.
    const Status status =
        Vtl15CenNormDownloader(*norms, blockSizeBytes()).download(files, &layout, missing, remote);
    if (status != Status_Ok)
        qWarning().noquote() << "unable to download norm files. status:" << statusToString(status);
    // A remote read applies the default names to the analyzer's document alone, which keeps them
    // out of the edited one. A local read covers both.
    const QList<int> sources = remote ? QList<int>{kAnalyzer} : QList<int>{kEdited, kAnalyzer};
    Vtl15CenR26NormDefaultName::apply(sources, missing, m_analyzer, *norms);
}

// Sends the norm files of the given points: the layout's points for a whole write, a single one
// for a selected write. Both callers stop on a failure, so no point configuration follows norm
// files that did not get through.
Status Vtl15CcsR26::uploadNormFiles(const Vtl15ImgDirTreeLayout& layout,
                                    const QList<Vtl15CmgMeasurementPointNumber>& points,
                                    Vtl15CegProgress& progress)
{
    Vtl15IenNormDocuments* norms = normDocuments();
    if (norms == nullptr) {
        qCDebug(lcCommunicationR26) << "no norm documents: norm files not written";
        // Ok and not an error, so that settings can still be written where no norm documents are
        // installed.
        return Status_Ok;
    }
    Vtl15CefR26FileOperations files(m_processor);
    const Status status = Vtl15CenNormUploader(*norms, blockSizeBytes(), *NormTracker::instance())
                              .upload(files, &layout, points, &progress, false);
    if (status != Status_Ok)
        qWarning().noquote() << "unable to upload norm files. status:" << statusToString(status);
    return status;
}

namespace {

// Hands the pointer back unchanged after logging a null, so a caller can test the result in the
// same expression.
const Vtl15ImgDirTreeLayout* reportMissing(const Vtl15ImgDirTreeLayout* layout)
{
    if (layout == nullptr)
        qWarning() << "unable to obtain directories specification";
    return layout;
}

} // namespace

Status Vtl15CcsR26::settingsRead(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    return readSettings(false);
}

Status Vtl15CcsR26::settingsReadRemote(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    return readSettings(true);
}

// Shared by the local and the remote read. The remote flag is handed to the conversion and to the
// norm download, which choose by it what they touch. The order is fixed: telegrams first, then
// m_analyzer, the documents, and last the norm files, which need the converted settings in place.
Status Vtl15CcsR26::readSettings(bool remote)
{
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;

    // Nothing of the analyzer is taken over until every answer came.
    Vtl15CmsR26Analyzer read;
    // An early return in this loop or below drops the local record, so m_analyzer and the
    // documents still hold the previous read in full.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CtcR26MeasurementPointGet get(point);
        const Status status = exchange(get);
        if (status != Status_Ok)
            return status;
        // The number inside the answer is not the analyzer's promise: the configuration
        // belongs to the point that was asked for.
        read.setPoint(point, get.measurementPoint().measurementPoint());
    }
    Vtl15CtcR26MemoryAllocationGet allocation;
    Status status = exchange(allocation);
    if (status != Status_Ok)
        return status;
    read.setMemoryAllocation(allocation.memoryAllocation());
    Vtl15CtcR26DiskGeometryGet geometry;
    status = exchange(geometry);
    if (status != Status_Ok)
        return status;
    read.setDiskGeometry(geometry.diskGeometry());

    // From here on the read is taken over. The conversion works on m_analyzer, so the copy has to
    // come before it.
    m_analyzer = read;
    R26PointNormConversion conversion(*m_documents, m_analyzer, remote, normDocuments());
    conversion.convert();
    m_documents->setLoaded(kAnalyzer);

    // The settings are already in the documents at this point. A missing layout still gives
    // Status_NotFound, but it only keeps the norm files from being read.
    const Vtl15ImgDirTreeLayout* layout = reportMissing(dirTreeSpecs());
    if (layout == nullptr)
        return Status_NotFound;
    // A norm file that cannot be read leaves the settings read good.
    downloadNormFiles(*layout, remote);
    // The first conversion ran before the norm files arrived. This second pass brings in the norms
    // that the download or the default names changed.
    conversion.convertChangedNorms();
    return Status_Ok;
}

// Sends one point out of m_analyzer, so the caller must have loaded the edited document into it
// first. The record pairs the configuration with its number, which tells the analyzer where it
// belongs.
Status Vtl15CcsR26::writePoint(const Vtl15CmgMeasurementPointNumber& point)
{
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(point);
    numbered.setMeasurementPoint(m_analyzer.point(point));
    Vtl15CtcR26MeasurementPointSet set;
    set.setMeasurementPoint(numbered);
    return exchange(set);
}

// Writes the whole edited document in a fixed order: norm files, point configurations, memory
// split. The first failure ends it, and points sent before that stay written, as nothing is rolled
// back.
Status Vtl15CcsR26::settingsWrite(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    const Vtl15ImgDirTreeLayout* layout = dirTreeSpecs();
    // The maximum is the sum of both parts. With 20 upload steps, for example, it would be 5 + 20
    // = 25: the upload counts its 20, the four points and the memory split the rest.
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Sending, 0,
                              kWriteProgressSteps
                                  + uint(Vtl15CenNormUploader::progressSteps(layout)));
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    // Read into a local record, so a document that cannot be read leaves m_analyzer as it was.
    Vtl15CmsR26Analyzer edited;
    const Status read = m_documents->readAnalyzer(kEdited, edited);
    if (read != Status_Ok) {
        qWarning() << "unable to read settings document. status:" << statusToString(read);
        return read;
    }
    // writePoint and the memory split below take their data from m_analyzer, not from the
    // document.
    m_analyzer = edited;
    if (reportMissing(layout) == nullptr)
        return Status_NotFound;
    const Status uploaded = uploadNormFiles(*layout, layout->measurementPoints(), progress);
    if (uploaded != Status_Ok)
        return uploaded;

    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const Status status = writePoint(point);
        if (status != Status_Ok)
            return status;
        progress.slotIncrement();
        // Lets pending events run between telegrams, so the progress can be shown during the
        // write. Slots may therefore run in the middle of this loop.
        QCoreApplication::processEvents();
    }
    Vtl15CtcR26MemoryAllocationSet allocation;
    // The split goes last, after the points have been accepted. Its progress step is counted only
    // on success, so a failed write does not reach the maximum.
    allocation.setMemoryAllocation(m_analyzer.memoryAllocation());
    const Status status = exchange(allocation);
    if (status == Status_Ok) {
        progress.slotIncrement();
        QCoreApplication::processEvents();
    }
    return status;
}

// Writes one point with its norm file. The whole edited document is loaded into m_analyzer, but
// the other points and the memory split are not sent.
Status Vtl15CcsR26::settingsWriteSelected(Vtl15Imo& operation)
{
    const Vtl15ImgDirTreeLayout* layout = dirTreeSpecs();
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Sending, 0,
                              kWriteSelectedProgressSteps + Vtl15CenNormUploader::kStepsPerPoint);
    if (!isConnected()) {
        qWarning() << "analyzer not connected";
        return Status_NotConnected;
    }
    // The point number travels in the operation object, so an operation of another type cannot be
    // served and is refused before any telegram.
    const auto* selected = dynamic_cast<const WriteSelectedSettingsTelegram*>(&operation);
    if (selected == nullptr) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    if (reportMissing(layout) == nullptr)
        return Status_NotFound;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CmsR26Analyzer edited;
    const Status read = m_documents->readAnalyzer(kEdited, edited);
    if (read != Status_Ok) {
        qWarning() << "unable to read settings document. status:" << statusToString(read);
        return read;
    }
    m_analyzer = edited;
    // Same order as the whole write: the norm file goes first, and its failure keeps the point's
    // configuration from being sent.
    const Status uploaded = uploadNormFiles(*layout, {selected->point()}, progress);
    if (uploaded != Status_Ok)
        return uploaded;
    const Status status = writePoint(selected->point());
    if (status == Status_Ok)
        progress.slotIncrement();
    return status;
}

Status Vtl15CcsR26::dateTimeGet(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CtcR26TimeGet get;
    const Status status = exchange(get);
    if (status != Status_Ok)
        return status;
    // Reached only after a good answer, so a failed request leaves both the kept time and the
    // document's time untouched.
    m_time = get.time();
    m_documents->writeTime(kAnalyzer, m_time);
    return Status_Ok;
}

Status Vtl15CcsR26::checkDateTimeChange(const QDateTime& value, const QDateTime& latestEnd)
{
    // Without a valid end there is nothing to protect. With an end of 12:00:00, a value of
    // 11:59:59 is refused, while 12:00:00 itself passes because only earlier values are turned
    // away.
    if (latestEnd.isValid() && value < latestEnd)
        return Status_Analyzer_TimeChangeForbidden;
    return Status_Ok;
}

// Sets the clock only after the recording log has been asked, because a clock moved back behind
// the latest recording would let new data overlap old periods in time.
Status Vtl15CcsR26::dateTimeSet(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CmsDateTime wanted;
    m_documents->readTime(kAnalyzer, wanted);
    // The value checked is the value sent: a document without one sends nothing.
    if (wanted.isNull()) {
        qWarning() << "invalid date time";
        return Status_ArgumentInvalid;
    }
    // Without a log the latest recording end is unknown, so the guard cannot be applied and the
    // change is refused.
    if (m_log == nullptr) {
        qWarning() << "unable to read the analyzer log";
        return Status_NotFound;
    }
    QDateTime latestEnd;
    Status status = m_log->latestRecordingEnd(latestEnd);
    // The guard runs only when the log was read. A log error and a forbidden change both end in
    // the check below, before the time is sent.
    if (status == Status_Ok)
        status = checkDateTimeChange(wanted.toQDateTime(), latestEnd);
    if (status != Status_Ok) {
        qWarning() << "unable to change date time. status:" << statusToString(status);
        return status;
    }
    m_time = wanted;
    Vtl15CtcR26TimeSet set;
    set.setTime(m_time);
    return exchange(set);
}

// Sends the registration control of the edited document, with the point change of the operation
// laid over it when there is one.
Status Vtl15CcsR26::analyzerControl(Vtl15Imo& operation)
{
    const auto* control = dynamic_cast<const Vtl15CmotAnalyzerControl*>(&operation);
    if (control == nullptr)
        return Status_ArgumentInvalid;
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CmsR26RegistrationEnable enable;
    m_documents->readControl(kEdited, enable);
    // Only the local copy is altered, so the document keeps its own action and point number.
    // Without a point change the document's control goes out as read.
    if (control->changePoint()) {
        enable.setAction(Action_ChangePoint);
        enable.setPointNumber(control->point());
    }
    Vtl15CtcR26RegistrationControlSet set;
    set.setRegistrationEnable(enable);
    return exchange(set);
}

Status Vtl15CcsR26::clampsOrientationGet(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CtcR26ClampsOrientationGet get;
    const Status status = exchange(get);
    // Stored in the edited document, the one clampsOrientationSet sends from, so a set straight
    // after a get returns the same orientation to the analyzer.
    if (status == Status_Ok)
        m_documents->writeClampsOrientation(kEdited, get.clampsOrientation());
    return status;
}

Status Vtl15CcsR26::clampsOrientationSet(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    if (!isConnected())
        return Status_NotConnected;
    if (!hasDocuments())
        return Status_NotFound;
    Vtl15CmsR26ClampsOrientation orientation;
    m_documents->readClampsOrientation(kEdited, orientation);
    Vtl15CtcR26ClampsOrientationSet set;
    set.setClampsOrientation(orientation);
    return exchange(set);
}

// Common path for both codes; analyzerCode selects which one is replaced. The set telegram carries
// the full protection record, so the current one is fetched first and everything but the chosen
// code goes back as it came.
Status Vtl15CcsR26::codeWrite(Vtl15Imo& operation, bool analyzerCode)
{
    const auto* analyzer = dynamic_cast<const Vtl15CmotAnalyzerCodeWrite*>(&operation);
    const auto* keyboard = dynamic_cast<const Vtl15CmotKeyboardCodeWrite*>(&operation);
    // Only the pointer that belongs to the chosen code has to be non-null. The other is normally
    // null and is not used further down.
    if ((analyzerCode && analyzer == nullptr) || (!analyzerCode && keyboard == nullptr)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26RegistrationProtectionGet get;
    Status status = exchange(get);
    if (status != Status_Ok)
        return status;
    // The operations log a malformed code without showing it.
    bool ok = false;
    const quint16 value = analyzerCode ? analyzer->codeValue(&ok) : keyboard->codeValue(&ok);
    if (!ok)
        return Status_ArgumentInvalid;
    Vtl15CmsR26Pin code;
    // The text may be a proper 16-bit number and still not be a code the record accepts. Both
    // refusals come before the set telegram, so the analyzer keeps its old code.
    if (!code.setCode(value))
        return Status_ArgumentInvalid;
    Vtl15CmsR26RegistrationProtection protection = get.registrationProtection();
    if (analyzerCode)
        protection.setAnalyzerCode(code);
    else
        protection.setKeyboardCode(code);
    Vtl15CtcR26RegistrationProtectionSet set;
    set.setRegistrationProtection(protection);
    return exchange(set);
}

Status Vtl15CcsR26::analyzerCodeWrite(Vtl15Imo& operation)
{
    return codeWrite(operation, true);
}

Status Vtl15CcsR26::keyboardCodeWrite(Vtl15Imo& operation)
{
    return codeWrite(operation, false);
}

Status Vtl15CcsR26::analyzerSettingsRead(Vtl15Imo& operation)
{
    auto* settings = dynamic_cast<Vtl15CmotAnalyzerSettingsRead*>(&operation);
    if (settings == nullptr) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26RegistrationProtectionGet get;
    const Status status = exchange(get);
    if (status != Status_Ok)
        return status;
    // Old values are cleared only after the answer came, so a failed read leaves the operation's
    // values alone.
    settings->clear();
    const Vtl15CmsR26RegistrationProtection& protection = get.registrationProtection();
    for (const FlagRow& row : kFlagRows)
        settings->valueRef(row.key) = QVariant((protection.*row.get)());
    return Status_Ok;
}

// Changes the flags the operation names and keeps the rest. Both codes go back as read, since they
// sit in the same record.
Status Vtl15CcsR26::analyzerSettingsWrite(Vtl15Imo& operation)
{
    const auto* settings = dynamic_cast<const Vtl15CmotAnalyzerSettingsWrite*>(&operation);
    if (settings == nullptr) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26RegistrationProtectionGet get;
    const Status status = exchange(get);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26RegistrationProtection protection = get.registrationProtection();
    for (const FlagRow& row : kFlagRows) {
        const QVariant value = settings->value(row.key);
        // A value that is absent or not a bool leaves the flag as the analyzer had it. If only key
        // 6 holds true, the keyboard lock is switched on while the flags of keys 5 and 7 stay
        // unchanged.
        if (value.type() == QVariant::Bool)
            (protection.*row.set)(value.toBool());
    }
    Vtl15CtcR26RegistrationProtectionSet set;
    set.setRegistrationProtection(protection);
    return exchange(set);
}

void Vtl15CcsR26::loadDefaultSettings()
{
    // The class name is needed here: this method hides the base class method of the same name that
    // takes the file and the module.
    Vtl15Ics::loadDefaultSettings(QStringLiteral(":/settings/default_OQTR26.settings"),
                                  moduleName());
}

double Vtl15CcsR26::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    return estimateR26Recording(documentIndex, pointNumber);
}

// Static, so that the card session can use it without having a live session. It works on the
// installed point schemas and not on m_analyzer.
double Vtl15CcsR26::estimateR26Recording(int documentIndex, int pointNumber)
{
    const Vtl15CpsMeasurementPoint* point = estimatedPoint(documentIndex, pointNumber);
    if (point == nullptr)
        return 0.0;
    return estimateOver(*point, Vtl15IcsPointSchemas::Schema_R26, kWaveformRecordSize);
}

// Refused without a telegram, whether or not an analyzer is connected.
Status Vtl15CcsR26::automaticAccessoriesGet(Vtl15Imo& operation)
{
    Q_UNUSED(operation)
    return Status_NotSupported;
}

} // namespace Vtl15
