/*
 * Carries out operations on an R35 analyzer: each builds telegrams, sends them through
 * m_processor, which also fills in the answers, and moves records between the analyzer and the
 * program's settings documents through the converter. On USB, GSM and Wi-Fi many telegrams travel
 * in one container; on radio each goes alone. A settings read fills m_analyzer, marks the
 * firmware, converts the documents and then fetches norm files. A settings write adapts the local
 * document into m_analyzer, uploads norm files and then sends the points. Answers are taken back
 * in exactly the order the requests were appended.
 */
#include "Vtl15CcsR35.h"

#include "AutomaticAccessoriesInfo.h"
#include "DecimalCode.h"
#include "NormTracker.h"
#include "PointNormConversion.h"
#include "R35AnswerWalk.h"
#include "R35DriversLogging.h"
#include "R35FamilyTables.h"
#include "R35ModelPointTelegrams.h"
#include "SecretText.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CasR35.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR35FileOperations.h"
#include "Vtl15CefR35FileOperationsTransport.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenNormUploader.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsTimeDateTime.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerCode.h"
#include "Vtl15CtsR35AnalyzerConfigurationRead.h"
#include "Vtl15CtsR35AnalyzerConfigurationWrite.h"
#include "Vtl15CtsR35ClampsOrientationRead.h"
#include "Vtl15CtsR35ClampsOrientationWrite.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35DiskQuotaRead.h"
#include "Vtl15CtsR35DiskQuotaWrite.h"
#include "Vtl15CtsR35GpsConfigurationRead.h"
#include "Vtl15CtsR35GpsConfigurationWrite.h"
#include "Vtl15CtsR35KeyboardCode.h"
#include "Vtl15CtsR35RealTimeClockRead.h"
#include "Vtl15CtsR35RealTimeClockWrite.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15IasR35aAnalyzer.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IefFileOperations.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15ItsR35MeasurementPoint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

// The action code of the control telegram that changes the active point.
constexpr quint8 kActionChangePoint = 0;

// Maps the error code in a control answer to the status the program shows. A code without a row
// has no entry here, and controlStatus turns it into Status_ArgumentInvalid.
const Vtl15CmgMap<int, Status>& controlStatuses()
{
    // A function-local static is built once, on the first call, and the reference handed out stays
    // valid until the program ends.
    static const Vtl15CmgMap<int, Status> table = Vtl15CmgMap<int, Status>()
        << qMakePair(int(Consts::TelegramErrorCode_Ok), Status_Ok)
        << qMakePair(int(Consts::TelegramErrorCode_RegistrationTriggerError),
                     Status_Analyzer_ResourceFull)
        << qMakePair(int(Consts::TelegramErrorCode_OperationError),
                     Status_Analyzer_AutoProbesDetectionError)
        << qMakePair(int(Consts::TelegramErrorCode_RegistrationScheduleError),
                     Status_Analyzer_SchedulerTimePassed);
    return table;
}

// Whether a listing entry is the 8.3 name of fileName (the analyzer pads and may change case).
bool isEntryOf(const Vtl15CmsR26FileNameSizeDateTime& entry, const QString& fileName)
{
    const Vtl15CmsR26FileName wanted = Vtl15IefFileOperations::fileNameOf(fileName);
    // Both parts are compared without case, and the listed parts without padding: a listed name
    // "LOG     " with extension "TXT" matches a wanted name "log" with extension "txt".
    return entry.fileName().name().trimmed().compare(wanted.name(), Qt::CaseInsensitive) == 0
        && entry.fileName().extension().trimmed().compare(wanted.extension(), Qt::CaseInsensitive)
        == 0;
}

// The size the listing gives for fileName; -1 when it is not listed.
qint64 listedSize(const QList<Vtl15CmsR26FileNameSizeDateTime>& entries, const QString& fileName)
{
    // -1 keeps an absent file apart from a listed file of 0 bytes. readAnalyzerFile relies on the
    // difference, since it fails for the first and gives empty bytes for the second.
    qint64 size = -1;
    // The loop does not stop at a match, so if several entries matched, the size of the last one
    // would be returned.
    for (const Vtl15CmsR26FileNameSizeDateTime& entry : entries) {
        if (isEntryOf(entry, fileName))
            size = qint64(entry.sizeDateTime().size());
    }
    return size;
}

// Describes a file for the read helpers. The same size has to be given when a read is appended and
// when its answer is taken, because both calls work from this description.
Vtl15CmgFileInfo fileOf(const QString& path, qint64 size)
{
    Vtl15CmgFileInfo file(Vtl15CmgFileInfo::Type_File);
    file.setPath(path);
    file.setSize(size);
    return file;
}

constexpr int kRootDirectory = Vtl15CmfR35CurrentDirectoryChange::Special_Root;

// What a telegram adds to a container's payload: a whole block for file data, room for a
// folder's entries for a listing, little for the rest.
constexpr int kSmallTelegramBytes = 64;
constexpr int kListingBytes = 2048;

// Estimates what one telegram adds to a container, so that exchangeTelegrams knows when to start
// the next. For example a directory print, two directory changes and a listing count 3 x 64 + 2048
// = 2240 bytes. A new telegram type that carries much data needs its own case here, or it counts
// as a small one.
int containerShare(const Vtl15ItgR35& telegram, int blockSize)
{
    // File telegrams are recognised by their dynamic type, and a whole block is counted even when
    // the last block of a file is shorter, so the estimate errs towards fuller containers.
    if (dynamic_cast<const Vtl15CtfR35FileRead*>(&telegram)
        || dynamic_cast<const Vtl15CtfR35FileWrite*>(&telegram))
        return blockSize + Vtl15CcfR35::kBlockOverheadBytes;
    if (dynamic_cast<const Vtl15CtfR35CurrentDirectoryList*>(&telegram))
        return kListingBytes;
    return kSmallTelegramBytes;
}

// The keys of the analyzer-settings operation and the configuration flag each stands for.
struct FlagRow
{
    // Pointers to members let one loop copy any flag in either direction. Getter and setter of a
    // row must belong to the same flag, or a read followed by a write would move a value from one
    // flag to another.
    bool (Vtl15CmsR35AnalyzerConfiguration::*get)() const = nullptr;
    void (Vtl15CmsR35AnalyzerConfiguration::*set)(bool) = nullptr;
};

// The one table behind analyzerFlagKeys, configurationToOperation and operationToConfiguration. A
// flag added as a row here is read, written and listed without further changes; its key must match
// the one used by whoever fills the operation.
const Vtl15CmgMap<int, FlagRow>& flagRows()
{
    using C = Vtl15CmsR35AnalyzerConfiguration;
    static const Vtl15CmgMap<int, FlagRow> table = Vtl15CmgMap<int, FlagRow>()
        << qMakePair(0, FlagRow{&C::antiTheft, &C::setAntiTheft})
        << qMakePair(1, FlagRow{&C::moduleXr9, &C::setModuleXr9})
        << qMakePair(2, FlagRow{&C::moduleGsm, &C::setModuleGsm})
        << qMakePair(3, FlagRow{&C::moduleWifi, &C::setModuleWifi})
        << qMakePair(4, FlagRow{&C::heater, &C::setHeater})
        << qMakePair(5, FlagRow{&C::autoOff, &C::setAutoOff})
        << qMakePair(6, FlagRow{&C::keyLock, &C::setKeyLock})
        << qMakePair(7, FlagRow{&C::sleepMode, &C::setSleepMode});
    return table;
}

// Asks for the unit anew at each call, so medium, firmware and module are those of the unit
// present at that moment and not of the one present when an operation began.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

// Advances the progress by one and lets the thread deliver its queued events, so that the
// progress display follows a long write.
void stepProgress(Vtl15IegProgress& progress)
{
    // Only a Vtl15CegProgress can be counted up. With another kind of progress the bar stays where
    // it is, but the events are still delivered.
    if (auto* counted = qobject_cast<Vtl15CegProgress*>(&progress))
        counted->slotIncrement();
    // Queued slots run right here, between two telegrams of a write, so whatever they change is
    // already changed when the caller goes on.
    QCoreApplication::processEvents();
}

} // namespace

// A null processor selects the standard one; passing another lets the same operations run over a
// different exchange of telegrams.
Vtl15CcsR35::Vtl15CcsR35(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15Ics(moduleName, parent)
    , Vtl15CcsTelegramFactory(moduleName)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Vtl15CcsR35::~Vtl15CcsR35() = default;

QSet<Vtl15Imo::Operation> Vtl15CcsR35::supportedOperations() const
{
    return Vtl15Ics::supportedOperations();
}

// Needs both a valid unit and a code that is not null; a unit that is valid but has no code yet
// counts as not connected.
bool Vtl15CcsR35::isConnected() const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

// Gives the status for an answer's error code. A code missing from the table becomes
// Status_ArgumentInvalid, so an unknown refusal is still reported as a failure.
Status Vtl15CcsR35::controlStatus(int errorCode)
{
    return controlStatuses().value(errorCode, Status_ArgumentInvalid);
}

// Sends one registration control telegram. The record is put together by
// prepareRegistrationControl, and a refusal by the analyzer is translated from the code in the
// answer into a more exact status.
Status Vtl15CcsR35::analyzerControl(Vtl15Imo& operation)
{
    if (!isConnected())
        return Status_NotConnected;
    const auto* control = dynamic_cast<const Vtl15CmotAnalyzerControl*>(&operation);
    if (!control)
        return Status_ArgumentInvalid;
    // The record is prepared before the telegram exists, so when there is no converter nothing is
    // sent.
    Vtl15CmsR35RegistrationControl record;
    const Status prepared = prepareRegistrationControl(record, *control);
    if (prepared != Status_Ok) {
        // Status_NoResources has already been logged where it arose, in
        // prepareRegistrationControl, so it is not logged a second time.
        if (prepared != Status_NoResources)
            qWarning().noquote() << "unable to preprate model. status:" << statusToString(prepared);
        return prepared;
    }
    Vtl15CtsR35RegistrationControl telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    // The processor turns every refusal into Status_OperationError; the answer's code says which.
    if (sent == Status_OperationError && telegram.errorCode() != Consts::TelegramErrorCode_Ok)
        return controlStatus(telegram.errorCode());
    // Reached on success, on failures of the link, and also on an operation error whose answer
    // carries the Ok code; in that last case the general status is all there is to report.
    return sent;
}

// Fills the record in two layers: first everything the local document's control section holds,
// then, for a change of point, the action and the point from the operation.
Status Vtl15CcsR35::prepareRegistrationControl(Vtl15CmsR35RegistrationControl& record,
                                               const Vtl15CmotAnalyzerControl& control)
{
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    // The window writes the chosen point and the command into the edited document's control
    // section; the operation itself only says whether the point changes.
    converter->localSection().writeControl(record);
    // Has to follow writeControl, because these two values must win over the action and point the
    // document holds. With changePoint() false the document's command goes out as it is.
    if (control.changePoint()) {
        record.setAction(kActionChangePoint);
        record.setPoint(control.point());
    }
    return Status_Ok;
}

void Vtl15CcsR35::advanceProgress(Vtl15IegProgress& progress)
{
    stepProgress(progress);
}

// These keys select the flags for analyzerSettingsRead and analyzerSettingsWrite. An empty list
// would not mean "none": both conversion methods take it as every row of the table.
QList<int> Vtl15CcsR35::analyzerFlagKeys() const
{
    return flagRows().keys();
}

// Sends the code that decimalCodeOf reads from the operation's text. It travels as a quint16, so
// no value above 65535 can be sent, and a text that gives no number is refused before anything
// goes to the analyzer.
Status Vtl15CcsR35::analyzerCodeWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotAnalyzerCodeWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    quint16 code = 0;
    if (!decimalCodeOf(write->code(), code)) {
        // The code is a secret: the line names the refusal, never the text.
        qWarning().noquote() << "invalid analyzer code format:" << secretText();
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerCode telegram;
    telegram.setRecord(Vtl15CmsR35Pin(code));
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning().noquote() << "unable to write analyzer code. status: " << statusToString(sent);
    return sent;
}

Status Vtl15CcsR35::keyboardCodeWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotKeyboardCodeWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    quint16 code = 0;
    if (!decimalCodeOf(write->code(), code)) {
        // The code is a secret: the line names the refusal, never the text.
        qWarning().noquote() << "invalid keyboard code format:" << secretText();
        return Status_ArgumentInvalid;
    }
    // The same steps as for the analyzer code but with another telegram type; both codes are
    // carried in a Vtl15CmsR35Pin record.
    Vtl15CtsR35KeyboardCode telegram;
    telegram.setRecord(Vtl15CmsR35Pin(code));
    return m_processor->process(&telegram);
}

// Reads into both the local and the remote document, so the values the user was editing are
// replaced. settingsReadRemote leaves the local document alone.
Status Vtl15CcsR35::settingsRead(Vtl15Imo&)
{
    return readSettingsImage(false);
}

Status Vtl15CcsR35::settingsReadRemote(Vtl15Imo&)
{
    return readSettingsImage(true);
}

// A whole write: all points, and on analyzers that have them also the disk quota and the GPS
// configuration.
Status Vtl15CcsR35::settingsWrite(Vtl15Imo&)
{
    return writeSettings(measurementPoints(), true);
}

// Writes a single point. Passing false for whole keeps the quota and GPS telegrams out of the
// exchange, so the analyzer's common settings stay as they are.
Status Vtl15CcsR35::settingsWriteSelected(Vtl15Imo& operation)
{
    // The point comes from the operation, so it is checked before it is used to pick a
    // configuration or a folder.
    const Vtl15CmgMeasurementPointNumber point = operation.measurementPoint();
    if (!point.isValid()) {
        qWarning() << "invalid measurement point:" << point.number();
        return Status_ArgumentInvalid;
    }
    return writeSettings({point}, false);
}

} // namespace Vtl15

namespace Vtl15 {

// Reads the analyzer's clock, keeps it in m_clock and shows it in the remote document. If the
// telegram fails, both keep what they held.
Status Vtl15CcsR35::dateTimeGet(Vtl15Imo&)
{
    if (!isConnected())
        return Status_NotConnected;
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    Vtl15CtsR35RealTimeClockRead telegram;
    const Status sent = processTelegram(telegram);
    if (sent != Status_Ok)
        return sent;
    m_clock = telegram.record();
    // The converter gets a temporary copy, so whatever readTime does with its argument cannot
    // alter m_clock.
    converter->remoteSection().readTime(Vtl15CmsR35RealTimeClock(m_clock));
    return Status_Ok;
}

// Sets the clock or only its time zone. Before the clock telegram goes out, the analyzer's log is
// read and checkDateTimeChange has to allow the new time; any failure up to that point ends the
// method with the analyzer's clock untouched.
Status Vtl15CcsR35::dateTimeSet(Vtl15Imo&)
{
    if (!isConnected())
        return Status_NotConnected;
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    Vtl15CmsR35RealTimeClock clock;
    converter->remoteSection().writeTime(clock);
    m_clock = clock;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
    if (!layout) {
        qWarning() << "unable to obtain directories specification";
        return Status_NotFound;
    }
    // Without the link's transfer capabilities no file can be read: that is the program's
    // failure, not a log the analyzer lacks.
    if (!transferCapabilities()) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    // The log is fetched before the analyzer is asked for its present time, so the time spent on
    // the file transfer does not make that reading old.
    QByteArray log;
    const Status read = readAnalyzerFile(layout->logFileName(), log);
    // Status_NotFound can stand for an unlisted log here only because the capabilities were tested
    // above; readAnalyzerFile gives the same status when they are missing.
    if (read == Status_NotFound || read == Status_OperationError) {
        // The analyzer answered but has no log to check against (no card, or no log on it):
        // the clock stays, and the link with it.
        qWarning().noquote() << "unable to read the analyzer log:" << layout->logFileName();
        return Status_Analyzer_FileMissing;
    }
    if (read != Status_Ok)
        return read;
    // The section gives the time in UTC, as the log's lines are. A change of the zone alone
    // carries no time, but the clock telegram always carries one (an analyzer refuses a clock
    // write without a date): the analyzer keeps its clock when it is given its own present time,
    // asked of the analyzer itself, with the new zone. That time is also the one checked. The
    // reading the program kept may be older than a clock set that has just moved the clock, and
    // would refuse the zone for a time the analyzer no longer has.
    QElapsedTimer sincePresent;
    // A null date and time means that only the zone changes. The present time then replaces the
    // null one, while the zone already in m_clock stays.
    if (m_clock.dateTime().isNull()) {
        Vtl15CtsR35RealTimeClockRead present;
        const Status asked = processTelegram(present);
        if (asked != Status_Ok)
            return asked;
        if (present.record().dateTime().isNull()) {
            qWarning() << "the analyzer gave no present time";
            return Status_OperationError;
        }
        // Started right after the answer arrives, so that the elapsed time covers the log check.
        // The timer also serves as a flag: it is valid only when the time came from the analyzer.
        sincePresent.start();
        m_clock.setDateTime(present.record().dateTime());
    }
    const Status allowed = checkDateTimeChange(m_clock.dateTime(), log);
    if (allowed != Status_Ok)
        return allowed;
    // When the user gave a time, the timer was never started and that time is sent unchanged.
    // Otherwise the check's duration is added: a present time of 12:00:00.000 and a check of 1500
    // ms give 12:00:01.500.
    if (sincePresent.isValid()) {
        // The analyzer's clock went on while the log was checked.
        m_clock.setDateTime(Vtl15CmsDateTime(Vtl15CmtDateTime::fromQDateTime(
            m_clock.dateTime().toQDateTime().addMSecs(sincePresent.elapsed()))));
    }
    Vtl15CtsR35RealTimeClockWrite telegram;
    telegram.setRecord(m_clock);
    return processTelegram(telegram);
}

// Reads one file from the analyzer's root folder in two exchanges: the listing gives the size, and
// the size determines the read packets. An empty file succeeds with empty bytes; a file that is
// not listed gives Status_NotFound.
Status Vtl15CcsR35::readAnalyzerFile(const QString& fileName, QByteArray& bytes)
{
    const Vtl15ImtcCapabilities* capabilities = transferCapabilities();
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    // The block size sets the length of file telegrams and the estimate for containers, so zero or
    // a negative value is refused before it can reach either.
    const int blockSize = capabilities->fileBlockSize();
    if (blockSize <= 0) {
        qWarning() << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    const Vtl15CefR35FileOperationsTransport files;
    Vtl15CmoR35TelegramList listing;
    files.appendDirectoryChange(listing, kRootDirectory);
    files.appendDirectoryList(listing);
    Vtl15CmoR35TelegramList listed;
    // The answers are taken in the order of the requests, the directory change first and then the
    // listing; index carries the position from one take to the next.
    Status status = exchangeTelegrams(listing, blockSize, listed);
    int index = 0;
    if (status == Status_Ok)
        status = files.takeDirectoryChange(listed, index);
    QList<Vtl15CmsR26FileNameSizeDateTime> entries;
    if (status == Status_Ok)
        status = files.takeDirectoryList(listed, index, entries);
    if (status != Status_Ok)
        return status;
    const qint64 size = listedSize(entries, fileName);
    if (size < 0) {
        qWarning().noquote() << "file not found:" << fileName;
        return Status_NotFound;
    }
    // Cleared only once the file is known to exist, so a caller's bytes stay as they were when the
    // listing fails or lacks the file.
    bytes.clear();
    if (size == 0)
        return Status_Ok;
    const Vtl15CmgFileInfo file = fileOf(fileName, size);
    Vtl15CefR35FileOperationsTransport::Packets packets;
    status = files.appendFileReadPackets(packets, file, capabilities);
    // Each packet is sent on its own and its requests are then replaced by the answers, so that
    // after the loop packets holds what takeFileReadPackets expects. The first failure stops the
    // loop, and no bytes are assembled from a partial set.
    for (std::size_t i = 0; status == Status_Ok && i < packets.size(); ++i) {
        Vtl15CmoR35TelegramList answers;
        status = exchangeTelegrams(packets[i], blockSize, answers);
        packets[i] = answers;
    }
    if (status != Status_Ok)
        return status;
    return files.takeFileReadPackets(packets, file, capabilities, bytes);
}

Status Vtl15CcsR35::clampsOrientationGet(Vtl15Imo&)
{
    if (!isConnected())
        return Status_NotConnected;
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    // The local document is changed only after a successful answer; on failure it keeps the
    // orientation it had.
    Vtl15CtsR35ClampsOrientationRead telegram;
    const Status sent = processTelegram(telegram);
    if (sent != Status_Ok)
        return sent;
    converter->localSection().readClampsOrientation(telegram.record());
    return Status_Ok;
}

Status Vtl15CcsR35::clampsOrientationSet(Vtl15Imo&)
{
    if (!isConnected())
        return Status_NotConnected;
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    Vtl15CtsR35ClampsOrientationWrite telegram;
    // The converter writes straight into the telegram's own record, so no separate setRecord call
    // is needed before sending.
    converter->localSection().writeClampsOrientation(telegram.record());
    return processTelegram(telegram);
}

Status Vtl15CcsR35::automaticAccessoriesGet(Vtl15Imo&)
{
    if (!isConnected())
        return Status_NotConnected;
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    Vtl::AutomaticAccessoriesInfo telegram;
    const Status sent = processTelegram(telegram);
    if (sent != Status_Ok)
        return sent;
    // Like the clamps orientation, the accessories the analyzer reports go into the local document
    // and not the remote one.
    converter->localSection().setAutomaticAccessories(telegram.record());
    return Status_Ok;
}

// Copies flags from the configuration into the operation. The operation is cleared first, so
// afterwards it holds exactly the chosen keys; an empty key list chooses all rows.
void Vtl15CcsR35::configurationToOperation(Vtl15ImotAnalyzerSettings& operation,
                                           const Vtl15CmsR35AnalyzerConfiguration& configuration,
                                           const QList<int>& keys)
{
    operation.clear();
    for (auto row = flagRows().cbegin(); row != flagRows().cend(); ++row) {
        if (keys.isEmpty() || keys.contains(row.key()))
            operation.valueRef(row.key()) = (configuration.*(row.value().get))();
    }
}

// Copies flags from the operation into the configuration, the reverse of configurationToOperation.
// The configuration is not cleared, so a flag that is not chosen or not given keeps its value.
void Vtl15CcsR35::operationToConfiguration(Vtl15CmsR35AnalyzerConfiguration& configuration,
                                           const Vtl15ImotAnalyzerSettings& operation,
                                           const QList<int>& keys)
{
    for (auto row = flagRows().cbegin(); row != flagRows().cend(); ++row) {
        if (!keys.isEmpty() && !keys.contains(row.key()))
            continue;
        // A key the operation does not hold gives an invalid QVariant and is passed over, and so
        // is a value of another type. An integer 1, for instance, does not switch a flag on.
        const QVariant value = operation.value(row.key());
        if (value.isValid() && value.userType() == QMetaType::Bool)
            (configuration.*(row.value().set))(value.toBool());
    }
}

Status Vtl15CcsR35::analyzerSettingsRead(Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotAnalyzerSettingsRead*>(&operation);
    if (!read) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerConfigurationRead telegram;
    const Status sent = processTelegram(telegram);
    if (sent != Status_Ok) {
        qWarning().noquote() << "unable to read analyzer settings. status: "
                             << statusToString(sent);
        return sent;
    }
    // The result goes back to the caller through the operation object itself, which is why the
    // cast above is to a non-const type.
    configurationToOperation(*read, telegram.record(), analyzerFlagKeys());
    return Status_Ok;
}

// Works as read, change, write: the telegram carries the whole configuration, so the analyzer's
// present one is read first and only the flags given in the operation are changed in it.
Status Vtl15CcsR35::analyzerSettingsWrite(Vtl15Imo& operation)
{
    auto* write = dynamic_cast<Vtl15CmotAnalyzerSettingsWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerConfigurationRead current;
    Status sent = processTelegram(current);
    if (sent != Status_Ok) {
        qWarning().noquote() << "unable to read analyzer settings. status: "
                             << statusToString(sent);
        return sent;
    }
    // Starting from a default record instead would overwrite on the analyzer every setting the
    // operation does not name.
    Vtl15CmsR35AnalyzerConfiguration configuration = current.record();
    operationToConfiguration(configuration, *write, analyzerFlagKeys());
    Vtl15CtsR35AnalyzerConfigurationWrite telegram;
    telegram.setRecord(configuration);
    sent = processTelegram(telegram);
    if (sent != Status_Ok)
        qWarning().noquote() << "unable to write analyzer settings. status: "
                             << statusToString(sent);
    return sent;
}

// Creates the converter on first use and keeps it. Without installed documents it returns null and
// remembers nothing, so a later call tries again; callers have to test the result.
Vtl15IasR35Base* Vtl15CcsR35::settingsConverter()
{
    if (!m_converter) {
        Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
        if (documents)
            m_converter = createSettingsConverter(documents, Vtl15IasAnalyzerLookup::installed());
    }
    return m_converter.get();
}

// Builds the converter for this module. The documents have been tested for null by
// settingsConverter, while the lookup is passed on as it comes.
std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR35::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR35>(moduleName(), documents, lookup);
}

// Sends one telegram, which may itself be a container. The answer is left in the same object, so
// callers read the record from the telegram they passed in.
Status Vtl15CcsR35::processTelegram(Vtl15ItgR35& telegram)
{
    return m_processor->process(&telegram);
}

// Decides between the two ways of exchanging telegrams and is asked by reads, writes and norm
// transfers alike. An unknown medium is logged and treated like radio, one telegram at a time.
bool Vtl15CcsR35::usesContainerTelegrams() const
{
    const Vtl15Imd::Medium medium = presentUnit().medium().medium();
    switch (medium) {
    case Vtl15Imd::Medium_Usb:
    case Vtl15Imd::Medium_GSM:
    case Vtl15Imd::Medium_WiFi: return true;
    case Vtl15Imd::Medium_Radio: return false;
    default:
        qWarning().noquote() << "invalid medium:" << Vtl15Imd::mediumName(medium);
        return false;
    }
}

// The number of steps a whole write will count, which must equal the number of stepProgress calls
// made along the way. With containers there are two: one at the end of uploadNormFiles and one
// once the settings container has been answered.
int Vtl15CcsR35::writeProgressMaximum() const
{
    if (usesContainerTelegrams())
        return 2;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
    // Only a layout with a norm file adds steps; writeSettings uses the same condition when it
    // chooses the norm points of a whole write, so the two stay in agreement.
    const int normPoints =
        layout && layout->hasNormConfigFile() ? layout->measurementPoints().size() : 0;
    return plainWriteSteps() + kNormStepsPerPoint * normPoints;
}

void Vtl15CcsR35::loadDefaultSettings()
{
    Vtl15Ics::loadDefaultSettings(defaultSettingsResource(moduleName()), moduleName());
}

namespace {

// The waveform record size of the connected analyzer by nominal-frequency code; every code
// without a row counts 512 bytes.
constexpr int kOtherWaveformRecordSize = 512;
const Vtl15CmgMap<quint8, int>& waveformRecordSizes()
{
    // One row only: frequency code 0 counts 614 bytes a record, and for example code 1 falls back
    // to 512.
    static const Vtl15CmgMap<quint8, int> sizes = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(0), 614);
    return sizes;
}

} // namespace

int Vtl15CcsR35::waveformRecordSize(quint8 nominalFrequencyCode) const
{
    return waveformRecordSizes().value(nominalFrequencyCode, kOtherWaveformRecordSize);
}

// Estimates the memory a point's settings will use. Firmware that is not supported is reckoned by
// one common schema; otherwise the user's records are counted, plus the norm's when EN 50160 is
// on. A point that cannot be found gives 0.
double Vtl15CcsR35::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    const Vtl15CpsMeasurementPoint* point = estimatedPoint(documentIndex, pointNumber);
    if (point == nullptr)
        return 0.0;
    const Vtl15CpsGeneral& general = point->general();
    const int waveformBytes = waveformRecordSize(general.nominalFrequencyCode());
    // The mark comes from the point's general section, where markFirmware sets it after a settings
    // read, so the estimate follows the firmware of the analyzer last read into that document.
    if (!general.isFirmwareSupported())
        return estimateOver(*point, Vtl15IcsPointSchemas::Schema_R35, waveformBytes);
    // Firmware that writes separate records keeps the norm's records beside the user's.
    const double norm = general.isEn50160()
        ? estimateOver(*point, Vtl15IcsPointSchemas::Schema_R35SeparateNorm, waveformBytes)
        : 0.0;
    return norm + estimateOver(*point, Vtl15IcsPointSchemas::Schema_R35SeparateUser, waveformBytes);
}

QStringList Vtl15CcsR35::settingsFormatVersions() const
{
    return R35ModelPointTelegrams::settingsFormatVersions(moduleName());
}

// The order of this list is also the order in which point telegrams are appended and their answers
// taken, so within one exchange it must not change.
QList<Vtl15CmgMeasurementPointNumber> Vtl15CcsR35::measurementPoints() const
{
    return Vtl15CmgMeasurementPointNumber::all();
}

// The whole settings read. The state is first read completely into a local object, then converted
// into the documents, then completed with the norm files; remoteOnly leaves the local document out
// of every step.
Status Vtl15CcsR35::readSettingsImage(bool remoteOnly)
{
    if (!isConnected())
        return Status_NotConnected;
    const bool containers = usesContainerTelegrams();
    Vtl15CmsR35Analyzer state;
    const Status read = containers ? readAnalyzerStateTransport(state) : readAnalyzerState(state);
    if (read != Status_Ok) {
        qWarning().noquote() << "unable to read settings."
                             << "transport telegrams:" << containers
                             << "status:" << statusToString(read);
        return read;
    }
    // Assigned only after a complete read, so a broken exchange does not leave m_analyzer with
    // some points new and others old.
    m_analyzer = state;

    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    // The marks go in before the conversion: the point converters consult them.
    markFirmware(remoteOnly);
    // The list starts with the remote document, and the local one is put in front when it takes
    // part, giving the order local, remote.
    QList<int> documents{Vtl15CasR35::kRemoteDocumentIndex};
    if (!remoteOnly)
        documents.prepend(Vtl15CasR35::kLocalDocumentIndex);
    const QString firmware = presentUnit().medium().firmware();
    // The conversion object is kept for the whole method: it converts once now and, after the norm
    // download, once more through convertChangedNorms. Its lambda holds references to locals, so
    // it must not outlive this call.
    PointNormConversion conversion(
        [&](int document) { converter->read(document, m_analyzer, firmware); }, documents,
        dynamic_cast<const Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed()));
    conversion.convert();

    Status result = Status_Ok;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
    if (!hasDiskGpsAndNormSettings()) {
        // No norm files to fetch.
    } else if (!layout) {
        qWarning() << "unable to obtain directories specification";
        result = Status_NotFound;
    } else {
        // Comes after the first conversion, because the download asks the documents which points
        // have EN 50160 enabled, and that answer comes from the settings just read.
        const Status norms = downloadNormFiles(*layout, remoteOnly);
        if (norms != Status_Ok) {
            qWarning().noquote() << "unable to download norm files. status:"
                                 << statusToString(norms);
            // Whatever the cause, a failed download is reported as a norm file error and does not
            // end the read: the settings themselves have arrived and are already in the documents.
            result = Status_Analyzer_NormFileError;
        }
        conversion.convertChangedNorms();
    }
    // Readers waiting for the analyzer's document get it also after a failed norm download.
    if (Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed())
        documents->settings(Vtl15CasR35::kRemoteDocumentIndex).setLoaded(true);
    return result;
}

// Marks each point with two facts about the connected firmware: whether it reaches the adapter's
// supported version and whether it reaches the version with full support. The second can be false
// while the first is true.
void Vtl15CcsR35::markFirmware(bool remoteOnly) const
{
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    if (!documents)
        return;
    const QString firmware = presentUnit().medium().firmware();
    // Both start as false and are written in any case, so without a module or its specifications
    // the marks of an earlier analyzer are cleared and not left standing.
    bool supported = false;
    bool current = false;
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(moduleName());
    const Vtl15ImgAnalyzerFeatures* specs =
        Vtl15CcgMainModuleUtilities::analyzerSpecs(moduleName());
    if (module && specs) {
        const Vtl15IaaSettings* adapter = module->settings();
        supported = adapter
            && Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, adapter->supportedVersion());
        current =
            Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, specs->minFirmwareFullSupport());
    }
    QList<int> sources{Vtl15CasR35::kRemoteDocumentIndex};
    if (!remoteOnly)
        sources.prepend(Vtl15CasR35::kLocalDocumentIndex);
    for (const int source : sources) {
        Vtl15Cps& document = documents->settings(source);
        for (const Vtl15CmgMeasurementPointNumber& point : measurementPoints()) {
            Vtl15CpsGeneral& general = document.measurementPoint(point).general();
            general.setFirmwareSupported(supported);
            general.setFirmwareCurrent(current);
        }
    }
}

// Builds the telegram for one point: a read request when written is null, otherwise a write
// carrying that point's configuration. The caller owns the result; null means that no telegram
// could be made, and status then says why.
std::unique_ptr<Vtl15ItsR35MeasurementPoint>
Vtl15CcsR35::pointTelegram(const Vtl15CmgMeasurementPointNumber& point,
                           const Vtl15CmsR35Analyzer* written, Status& status)
{
    std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram =
        R35ModelPointTelegrams::create(*this, presentUnit().medium().firmware(),
                                       presentUnit().medium().module(), written != nullptr, status);
    if (!telegram)
        return nullptr;
    Vtl15CmsR35MeasurementPoint request;
    request.setPointNumber(point);
    if (written)
        request.setPointConfiguration(written->pointConfiguration(point));
    telegram->setRecord(request);
    return telegram;
}

// Reads the state telegram by telegram, the counterpart of readAnalyzerStateTransport. The first
// failure ends it and leaves state partly filled, which is why the caller passes a local object.
Status Vtl15CcsR35::readAnalyzerState(Vtl15CmsR35Analyzer& state)
{
    for (const Vtl15CmgMeasurementPointNumber& point : measurementPoints()) {
        Status created = Status_Ok;
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram =
            pointTelegram(point, nullptr, created);
        if (!telegram)
            return created;
        const Status sent = processTelegram(*telegram);
        if (sent != Status_Ok)
            return sent;
        // An answer for another point than the one asked for is refused; stored under the asked
        // point, it would mix up two points' settings.
        if (telegram->record().pointNumber().index() != point.index())
            return Status_ArgumentInvalid;
        state.setMeasurementPoint(point, telegram->record().pointConfiguration());
    }
    if (!hasDiskGpsAndNormSettings())
        return Status_Ok;
    // Quota, disk information and GPS follow the points, in the same order as in the container
    // read.
    Vtl15CtsR35DiskQuotaRead quota;
    Status sent = processTelegram(quota);
    if (sent != Status_Ok)
        return sent;
    state.setDiskQuota(quota.record());
    Vtl15CtsR35DiskInfo disk;
    sent = processTelegram(disk);
    if (sent != Status_Ok)
        return sent;
    state.setDiskInfo(disk.record());
    Vtl15CtsR35GpsConfigurationRead gps;
    sent = processTelegram(gps);
    if (sent != Status_Ok)
        return sent;
    state.setGpsConfiguration(gps.record());
    return Status_Ok;
}

// Appends one read request for each point. takePointReadAnswers goes through the same list, so
// requests and answers pair up by position.
Status Vtl15CcsR35::appendPointReads(Vtl15CmoR35TelegramList& telegrams)
{
    for (const Vtl15CmgMeasurementPointNumber& point : measurementPoints()) {
        Status created = Status_Ok;
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram =
            pointTelegram(point, nullptr, created);
        if (!telegram)
            return created;
        telegrams.append(*telegram);
    }
    return Status_Ok;
}

// Takes the point answers starting at index and leaves index at the first telegram after them,
// where the caller goes on. It moves on only after an answer has been accepted, so on failure
// index still points at the one refused.
Status Vtl15CcsR35::takePointReadAnswers(Vtl15CmsR35Analyzer& state,
                                         const Vtl15CmoR35TelegramList& answers, int& index)
{
    const QString firmware = presentUnit().medium().firmware();
    const QString analyzerModule = presentUnit().medium().module();
    for (const Vtl15CmgMeasurementPointNumber& point : measurementPoints()) {
        Vtl15ItsR35MeasurementPoint* answer = nullptr;
        // The false says that these are answers to reads; verify needs it, with the firmware and
        // the module, to know which telegram type to expect at this position.
        const Status taken = R35ModelPointTelegrams::verify(*this, firmware, analyzerModule, false,
                                                            answers, index, answer);
        if (taken != Status_Ok)
            return taken;
        if (answer->record().pointNumber().index() != point.index())
            return Status_ArgumentInvalid;
        state.setMeasurementPoint(point, answer->record().pointConfiguration());
        ++index;
    }
    return Status_Ok;
}

Status Vtl15CcsR35::readAnalyzerStateTransport(Vtl15CmsR35Analyzer& state)
{
    Vtl15CtoR35Transport container;
    const Status appended = appendPointReads(container.telegramList());
    if (appended != Status_Ok)
        return appended;
    // Asked once and kept, so that the telegrams appended before sending and the answers taken
    // afterwards follow the same decision.
    const bool withDiskAndGps = hasDiskGpsAndNormSettings();
    if (withDiskAndGps) {
        container.telegramList().append(Vtl15CtsR35DiskQuotaRead());
        container.telegramList().append(Vtl15CtsR35DiskInfo());
        container.telegramList().append(Vtl15CtsR35GpsConfigurationRead());
    }
    const Status sent = processTelegram(container);
    if (sent != Status_Ok)
        return sent;

    // After processing, the container's list holds the answers in place of the requests, in the
    // same positions.
    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    int index = 0;
    const Status points = takePointReadAnswers(state, answers, index);
    if (points != Status_Ok) {
        qWarning().noquote() << "unable to process points. status:" << statusToString(points);
        return points;
    }
    if (!withDiskAndGps)
        return Status_Ok;
    // The takes repeat the order of the appends above: quota, disk information, GPS. Changing one
    // order without the other would make a take meet the wrong telegram type.
    Vtl15CtsR35DiskQuotaRead* quota = nullptr;
    Status taken = takeAnswer(answers, index, quota);
    if (taken != Status_Ok)
        return taken;
    state.setDiskQuota(quota->record());
    Vtl15CtsR35DiskInfo* disk = nullptr;
    taken = takeAnswer(answers, index, disk);
    if (taken != Status_Ok)
        return taken;
    state.setDiskInfo(disk->record());
    Vtl15CtsR35GpsConfigurationRead* gps = nullptr;
    taken = takeAnswer(answers, index, gps);
    if (taken != Status_Ok)
        return taken;
    state.setGpsConfiguration(gps->record());
    return Status_Ok;
}

// Turns the local settings document into the record set m_analyzer, which the write methods then
// send. It starts from an empty state, so nothing from an earlier read is carried into the write.
Status Vtl15CcsR35::adaptSettings()
{
    Vtl15IasR35Base* converter = settingsConverter();
    if (!converter) {
        qWarning() << "No adapter";
        return Status_NoResources;
    }
    Vtl15CmsR35Analyzer state;
    const Status adapted = converter->write(Vtl15CasR35::kLocalDocumentIndex, state);
    // Stored whether or not the conversion succeeded, so the contents may be sent only after the
    // returned status has been checked, as writeSettings does.
    m_analyzer = state;
    if (adapted != Status_Ok)
        qWarning().noquote() << "unable to adapt settings. status:" << statusToString(adapted);
    return adapted;
}

// The common path of both settings writes. The order is adapt, upload norm files, send settings:
// if the conversion or an upload fails, no settings telegram has gone out yet.
Status Vtl15CcsR35::writeSettings(const QList<Vtl15CmgMeasurementPointNumber>& points, bool whole)
{
    if (!isConnected()) {
        qWarning() << "analyzer not conntected";
        return Status_NotConnected;
    }
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName());
    if (!layout) {
        qWarning() << "unable to obtain directories specification";
        return Status_NotFound;
    }
    const Status adapted = adaptSettings();
    if (adapted != Status_Ok)
        return adapted;

    const bool containers = usesContainerTelegrams();
    // Without disk support no point has a norm file. A whole write takes the layout's points,
    // provided the layout has a norm file at all; a partial write takes the points it was given.
    const QList<Vtl15CmgMeasurementPointNumber> normPoints = !hasDiskGpsAndNormSettings()
        ? QList<Vtl15CmgMeasurementPointNumber>()
        : whole ? (layout->hasNormConfigFile() ? layout->measurementPoints()
                                               : QList<Vtl15CmgMeasurementPointNumber>())
                : points;
    // A write of some points counts only their telegrams and their norm steps, so that its bar
    // ends full as the whole write's does.
    const int maximum = whole || containers
        ? writeProgressMaximum()
        : points.size() + kNormStepsPerPoint * normPoints.size();
    // Over radio, one selected point with norm support gives a maximum of 1 + 3 x 1 = 4: three
    // steps for the norm file and one for the point's telegram.
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Sending, 0, uint(maximum));
    const Status uploaded = uploadNormFiles(*layout, normPoints, progress);
    if (uploaded != Status_Ok) {
        qWarning().noquote() << (whole ? "unable to upload norm files. status:"
                                       : "unable to upload norm file. status:")
                             << statusToString(uploaded);
        return uploaded;
    }
    // Both ways send the same m_analyzer records and differ in packing and in progress: one step
    // for the whole container, or one for each telegram.
    const Status written = containers
        ? writeAnalyzerStateTransport(m_analyzer, points, whole, progress)
        : writeAnalyzerState(m_analyzer, points, whole, progress);
    if (written != Status_Ok)
        qWarning().noquote() << "unable to write settings."
                             << "transport telegrams:" << containers
                             << "status:" << statusToString(written);
    return written;
}

// Sends the points one at a time and counts a step after each success. On failure the points
// already sent stay changed on the analyzer; nothing is taken back.
Status Vtl15CcsR35::writePoints(const Vtl15CmsR35Analyzer& state,
                                const QList<Vtl15CmgMeasurementPointNumber>& points,
                                Vtl15IegProgress& progress)
{
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        Status created = Status_Ok;
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram =
            pointTelegram(point, &state, created);
        if (!telegram)
            return created;
        const Status sent = processTelegram(*telegram);
        if (sent != Status_Ok)
            return sent;
        stepProgress(progress);
    }
    return Status_Ok;
}

Status Vtl15CcsR35::writeAnalyzerState(const Vtl15CmsR35Analyzer& state,
                                       const QList<Vtl15CmgMeasurementPointNumber>& points,
                                       bool whole, Vtl15IegProgress& progress)
{
    const Status written = writePoints(state, points, progress);
    // One exit for two cases: a failed point write returns its error, and a partial write or an
    // analyzer without disk and GPS settings returns Status_Ok because nothing is left to send.
    if (written != Status_Ok || !whole || !hasDiskGpsAndNormSettings())
        return written;
    // Of the three common records that are read, only quota and GPS are written; the disk
    // information is not sent back.
    Vtl15CtsR35DiskQuotaWrite quota;
    quota.setRecord(state.diskQuota());
    Status sent = processTelegram(quota);
    if (sent != Status_Ok)
        return sent;
    stepProgress(progress);
    Vtl15CtsR35GpsConfigurationWrite gps;
    gps.setRecord(state.gpsConfiguration());
    sent = processTelegram(gps);
    if (sent != Status_Ok)
        return sent;
    stepProgress(progress);
    return Status_Ok;
}

// Builds all write telegrams before anything is sent, so if one point's telegram cannot be
// created, the analyzer has not been changed at all.
Status Vtl15CcsR35::appendPointWrites(const Vtl15CmsR35Analyzer& state,
                                      Vtl15CmoR35TelegramList& telegrams,
                                      const QList<Vtl15CmgMeasurementPointNumber>& points)
{
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        Status created = Status_Ok;
        const std::unique_ptr<Vtl15ItsR35MeasurementPoint> telegram =
            pointTelegram(point, &state, created);
        if (!telegram)
            return created;
        telegrams.append(*telegram);
    }
    return Status_Ok;
}

// Checks that each written point got an answer of the expected type. The list of points serves
// only for its length; what was written is not compared here.
Status Vtl15CcsR35::takePointWriteAnswers(const Vtl15CmoR35TelegramList& answers,
                                          const QList<Vtl15CmgMeasurementPointNumber>& points,
                                          int& index)
{
    const QString firmware = presentUnit().medium().firmware();
    const QString analyzerModule = presentUnit().medium().module();
    for (int i = 0; i < points.size(); ++i) {
        Vtl15ItsR35MeasurementPoint* answer = nullptr;
        const Status taken = R35ModelPointTelegrams::verify(*this, firmware, analyzerModule, true,
                                                            answers, index, answer);
        if (taken != Status_Ok)
            return taken;
        ++index;
    }
    return Status_Ok;
}

Status Vtl15CcsR35::writeAnalyzerStateTransport(const Vtl15CmsR35Analyzer& state,
                                                const QList<Vtl15CmgMeasurementPointNumber>& points,
                                                bool whole, Vtl15IegProgress& progress)
{
    Vtl15CtoR35Transport container;
    const Status appended = appendPointWrites(state, container.telegramList(), points);
    if (appended != Status_Ok)
        return appended;
    // A partial write leaves out the quota and GPS telegrams, just as writeAnalyzerState does when
    // it goes telegram by telegram.
    const bool withDiskAndGps = whole && hasDiskGpsAndNormSettings();
    if (withDiskAndGps) {
        Vtl15CtsR35DiskQuotaWrite quota;
        quota.setRecord(state.diskQuota());
        container.telegramList().append(quota);
        Vtl15CtsR35GpsConfigurationWrite gps;
        gps.setRecord(state.gpsConfiguration());
        container.telegramList().append(gps);
    }
    const Status sent = processTelegram(container);
    if (sent != Status_Ok)
        return sent;
    // The second and last step of a container write. It is counted once the container has come
    // back, before the single answers are judged.
    stepProgress(progress);

    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    int index = 0;
    const Status pointsTaken = takePointWriteAnswers(answers, points, index);
    if (pointsTaken != Status_Ok) {
        qWarning().noquote() << "unable to process points. status:" << statusToString(pointsTaken);
        return pointsTaken;
    }
    if (!withDiskAndGps)
        return Status_Ok;
    // The pointers are needed only to tell takeAnswer which telegram type must stand at this
    // position; their records are not read.
    Vtl15CtsR35DiskQuotaWrite* quota = nullptr;
    const Status taken = takeAnswer(answers, index, quota);
    if (taken != Status_Ok)
        return taken;
    Vtl15CtsR35GpsConfigurationWrite* gps = nullptr;
    return takeAnswer(answers, index, gps);
}

// Capabilities set on this object go before those of the present link. The result can be null, and
// each caller tests for that.
const Vtl15ImtcCapabilities* Vtl15CcsR35::transferCapabilities() const
{
    return m_capabilities ? m_capabilities
                          : Vtl15CegMacAddressFormatter::presentTransferCapabilities();
}

// Checks what every norm transfer needs and gives back the block size. Callers must not use
// blockSize unless the status is Ok, since a refused value has already been stored in it.
Status Vtl15CcsR35::prepareTransfer(const Vtl15ImgDirTreeLayout* layout, int& blockSize)
{
    if (!layout) {
        qWarning() << "dir specs cannot be nullptr";
        return Status_ArgumentInvalid;
    }
    const Vtl15ImtcCapabilities* capabilities = transferCapabilities();
    if (!capabilities) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    blockSize = capabilities->fileBlockSize();
    if (blockSize <= 0) {
        qWarning() << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    return Status_Ok;
}

// Sends a list of requests over whichever exchange the medium uses and appends one answer for each
// request, in the same order. That pairing is what lets the callers walk the answers with a
// running index.
Status Vtl15CcsR35::exchangeTelegrams(const Vtl15CmoR35TelegramList& requests, int blockSize,
                                      Vtl15CmoR35TelegramList& answers)
{
    if (!usesContainerTelegrams()) {
        for (int i = 0; i < requests.count(); ++i) {
            // The requests are const and processing writes the answer into the telegram, so a copy
            // is sent and the copy becomes the answer.
            const std::unique_ptr<Vtl15ItgR35> telegram(requests.at(i)->clone());
            const Status sent = processTelegram(*telegram);
            // A refusal is the answer's to judge (a remove of an absent file is one).
            if (sent != Status_Ok && sent != Status_OperationError)
                return sent;
            answers.append(*telegram);
        }
        return Status_Ok;
    }
    int next = 0;
    // Each pass fills one container, sends it and appends its answers. next counts the requests
    // already packed, across all containers.
    while (next < requests.count()) {
        Vtl15CtoR35Transport container;
        int payload = 0;
        while (next < requests.count()) {
            const int share = containerShare(*requests.at(next), blockSize);
            // The first telegram is taken whatever its share. Without the count test, a block
            // larger than the container limit would never be packed and the outer loop would never
            // end.
            if (container.telegramList().count() > 0
                && payload + share > Vtl15CcfR35::kContainerPayloadBytes)
                break;
            container.telegramList().append(*requests.at(next));
            payload += share;
            ++next;
        }
        const int sentCount = container.telegramList().count();
        const Status sent = processTelegram(container);
        if (sent != Status_Ok)
            return sent;
        // A container that comes back with more or fewer telegrams would shift every later answer
        // against its request, so it is refused as a whole.
        if (container.telegramList().count() != sentCount)
            return Status_ArgumentInvalid;
        for (int i = 0; i < sentCount; ++i)
            answers.append(*container.telegramList().at(i));
    }
    return Status_Ok;
}

// Puts the norm files of those points that have EN 50160 enabled in the local document onto the
// analyzer and checks them there. With containers all requests go out first and the answers are
// judged afterwards; otherwise the uploader handles file by file.
Status Vtl15CcsR35::uploadNormFiles(const Vtl15ImgDirTreeLayout& layout,
                                    const QList<Vtl15CmgMeasurementPointNumber>& points,
                                    Vtl15IegProgress& progress)
{
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    // Without norm documents this list stays empty and the method ends at the early return below,
    // so the code after it may use norms without testing it again.
    QList<Vtl15CmgMeasurementPointNumber> taking;
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        if (norms
            && Vtl15CenNormStreamer::isEn50160EnabledAt(point, Vtl15CenNormStreamer::kSourceLocal,
                                                        *norms))
            taking.append(point);
    }
    const bool containers = usesContainerTelegrams();
    if (taking.isEmpty()) {
        // Telegram by telegram the write counts three steps a point; they pass all the same.
        const int steps = containers ? 1 : Vtl15CenNormUploader::kStepsPerPoint * points.size();
        for (int step = 0; step < steps; ++step)
            stepProgress(progress);
        return Status_Ok;
    }
    int blockSize = 0;
    // Comes after the early return, so a write without any norm file does not fail for missing
    // transfer capabilities.
    const Status prepared = prepareTransfer(&layout, blockSize);
    if (prepared != Status_Ok) {
        qWarning().noquote() << "operation 'prepare' failed. status: " << statusToString(prepared);
        return prepared;
    }
    if (!containers) {
        // One file operation a telegram: into each point's folder, the file put and got back,
        // out again, three progress steps a point.
        Vtl15CefR35FileOperations files(m_processor);
        // The uploader gets all points and not just those in taking, because its progress is
        // counted over the full list.
        return Vtl15CenNormUploader(*norms, quint32(blockSize), *NormTracker::instance())
            .upload(files, &layout, points, qobject_cast<Vtl15CegProgress*>(&progress), false);
    }

    const QString normFile = Vtl15ImgDirTreeLayout::normConfigFileName();
    const Vtl15CefR35FileOperationsTransport files;
    QList<QByteArray> streams;
    Vtl15CmoR35TelegramList requests;
    files.appendDirectoryPrint(requests);
    // For each point the requests are: to the root, into the point's folder, write the file, list
    // the folder, read the file back. The change to the root makes each point independent of the
    // folder the one before it ended in.
    for (const Vtl15CmgMeasurementPointNumber& point : taking) {
        QByteArray stream;
        const Status built = Vtl15CenNormStreamer::buildNormPayload(
            stream, point, Vtl15CenNormStreamer::kSourceLocal, *norms, *NormTracker::instance());
        if (built != Status_Ok) {
            qWarning() << "unable to create norm stream";
            return built;
        }
        if (stream.isEmpty()) {
            qWarning() << "invalid file size";
            return Status_ArgumentInvalid;
        }
        // The streams are kept in the same order as taking, since the walk below compares the
        // answers for point i with stream i.
        streams.append(stream);
        files.appendDirectoryChange(requests, kRootDirectory);
        files.appendDirectoryChange(requests, layout.pointFolder(point));
        Status appended = files.appendFileWrite(requests, normFile, stream, quint32(blockSize));
        files.appendDirectoryList(requests);
        if (appended == Status_Ok)
            appended =
                files.appendFileRead(requests, fileOf(normFile, stream.size()), quint32(blockSize));
        if (appended != Status_Ok)
            return appended;
    }
    files.appendDirectoryChange(requests, kRootDirectory);

    Vtl15CmoR35TelegramList answers;
    const Status exchanged = exchangeTelegrams(requests, blockSize, answers);
    if (exchanged != Status_Ok) {
        qWarning().noquote() << "Unable to process telegram. Status:" << statusToString(exchanged);
        return exchanged;
    }

    // Takes the answers in the order of the requests. A take left out or added here would judge
    // all later answers against the wrong telegrams.
    auto walk = [&]() -> Status {
        int index = 0;
        QString printed;
        Status taken = files.takeDirectoryPrint(answers, index, printed);
        if (taken != Status_Ok)
            return taken;
        for (int i = 0; i < taking.size(); ++i) {
            const QByteArray& stream = streams.at(i);
            // Two directory changes were sent for each point, one to the root and one into its
            // folder.
            for (int step = 0; step < 2 && taken == Status_Ok; ++step)
                taken = files.takeDirectoryChange(answers, index);
            if (taken == Status_Ok)
                taken = files.takeFileWrite(answers, index, stream.size());
            QList<Vtl15CmsR26FileNameSizeDateTime> entries;
            if (taken == Status_Ok)
                taken = files.takeDirectoryList(answers, index, entries);
            if (taken != Status_Ok)
                return taken;
            const qint64 listed = listedSize(entries, normFile);
            // An unlisted file gives -1 and fails here as well, because empty streams were refused
            // when the requests were built.
            if (listed != stream.size()) {
                qWarning() << "Norm file size invalid."
                           << "Expected:" << stream.size() << "Actual:" << listed;
                qWarning() << "unable to upload norm file for point:" << taking.at(i).number();
                return Status_OperationError;
            }
            QByteArray readBack;
            taken = files.takeFileRead(answers, index, fileOf(normFile, stream.size()), readBack);
            // Fewer bytes back than went up are a different content too.
            if (taken == Status_ReadError || (taken == Status_Ok && readBack != stream)) {
                qWarning() << "file contents mismatch";
                return Status_OperationError;
            }
            if (taken != Status_Ok)
                return taken;
            qCDebug(lcCommunicationR35)
                << "Norm file uploaded successfully for point:" << taking.at(i).number();
        }
        return files.takeDirectoryChange(answers, index);
    };
    // By now the analyzer has carried out the requests of all points. A fault found here does not
    // undo the files, but writeSettings stops on it and sends no settings.
    const Status walked = walk();
    if (walked != Status_Ok) {
        qWarning().noquote() << "unable to process file upload. status:" << statusToString(walked);
        return walked;
    }
    // The single step that stands for the whole norm upload when containers are used.
    stepProgress(progress);
    return Status_Ok;
}

// Fetches the norm files of the points that have EN 50160 enabled and stores them in the
// documents. Points without a usable file are gathered in missing and flagged at the end, so one
// bad file does not keep the others from being stored.
Status Vtl15CcsR35::downloadNormFiles(const Vtl15ImgDirTreeLayout& layout, bool remoteOnly)
{
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    if (!norms || !layout.hasNormConfigFile())
        return Status_Ok;
    // The document that decides which points have the norm enabled: the analyzer's for a
    // remote-only read, otherwise the local one, which has just been filled from the same reading.
    const int source =
        remoteOnly ? Vtl15CenNormStreamer::kSourceAnalyzer : Vtl15CenNormStreamer::kSourceLocal;
    const QList<Vtl15CmgMeasurementPointNumber> normPoints = layout.measurementPoints();
    QList<Vtl15CmgMeasurementPointNumber> taking;
    for (const Vtl15CmgMeasurementPointNumber& point : normPoints) {
        if (Vtl15CenNormStreamer::isEn50160EnabledAt(point, source, *norms))
            taking.append(point);
    }

    // Nothing to fetch: an analyzer without a card still gives its settings.
    if (taking.isEmpty()) {
        // Flags of an earlier read are cleared for all points of the layout, as no file is
        // expected now and so none can be missing.
        for (const Vtl15CmgMeasurementPointNumber& point : normPoints)
            Vtl15CenNormStreamer::setNormFileFlag(point, remoteOnly, false, *norms);
        return Status_Ok;
    }
    // Declared outside the lambda because both ways of downloading fill it and the flags are set
    // from it after either has finished.
    QList<Vtl15CmgMeasurementPointNumber> missing;
    auto download = [&]() -> Status {
        int blockSize = 0;
        const Status prepared = prepareTransfer(&layout, blockSize);
        if (prepared != Status_Ok) {
            qWarning().noquote() << "operation 'prepare' failed. status:"
                                 << statusToString(prepared);
            return prepared;
        }
        if (!usesContainerTelegrams()) {
            // One file operation a telegram over every point of the layout.
            Vtl15CefR35FileOperations files(m_processor);
            return Vtl15CenNormDownloader(*norms, quint32(blockSize))
                .download(files, &layout, missing, remoteOnly);
        }
        // Stage 1: where the analyzer is, and which points have their file.
        const QString normFile = Vtl15ImgDirTreeLayout::normConfigFileName();
        const Vtl15CefR35FileOperationsTransport files;
        Vtl15CmoR35TelegramList listing;
        files.appendDirectoryPrint(listing);
        for (const Vtl15CmgMeasurementPointNumber& point : taking) {
            files.appendDirectoryChange(listing, kRootDirectory);
            files.appendDirectoryChange(listing, layout.pointFolder(point));
            files.appendDirectoryList(listing);
        }
        Vtl15CmoR35TelegramList listed;
        Status status = exchangeTelegrams(listing, blockSize, listed);
        // Replaced by the path the analyzer prints. It is where the analyzer is sent back to once
        // the files have been read.
        QString returnTo = QStringLiteral("/");
        QList<QPair<Vtl15CmgMeasurementPointNumber, Vtl15CmgFileInfo>> found;
        int index = 0;
        if (status == Status_Ok)
            status = files.takeDirectoryPrint(listed, index, returnTo);
        for (int i = 0; status == Status_Ok && i < taking.size(); ++i) {
            const Vtl15CmgMeasurementPointNumber& point = taking.at(i);
            for (int step = 0; step < 2 && status == Status_Ok; ++step)
                status = files.takeDirectoryChange(listed, index);
            QList<Vtl15CmsR26FileNameSizeDateTime> entries;
            if (status == Status_Ok)
                status = files.takeDirectoryList(listed, index, entries);
            if (status != Status_Ok)
                break;
            const qint64 size = listedSize(entries, normFile);
            // An empty file is treated like an absent one here: 0 and -1 both put the point into
            // missing, and only files with content are asked for in stage 2.
            if (size > 0) {
                found.append(qMakePair(
                    point,
                    fileOf(QStringLiteral("%1/%2").arg(layout.pointFolder(point), normFile),
                           size)));
            } else {
                qWarning() << "norm file not found for point:" << point.number();
                missing.append(point);
            }
        }
        if (status != Status_Ok) {
            qWarning().noquote() << "unable to build file download list. status:"
                                 << statusToString(status);
            return status;
        }
        // All points are then in missing; Status_Ok lets the code after the lambda set their flags
        // and report the error.
        if (found.isEmpty())
            return Status_Ok;

        // Stage 2: the files, then back to where the analyzer was.
        Vtl15CmoR35TelegramList reads;
        for (const auto& entry : found) {
            files.appendDirectoryChange(reads, kRootDirectory);
            files.appendDirectoryChange(reads, layout.pointFolder(entry.first));
            const Status appended = files.appendFileRead(reads, entry.second, quint32(blockSize));
            if (appended != Status_Ok)
                return appended;
        }
        files.appendDirectoryChange(reads, kRootDirectory);
        // The path is walked back folder by folder from the root. A path "/A/B" gives the
        // components A and B, while "/" gives none and the analyzer stays in the root.
        const QStringList components = returnTo.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& component : components)
            files.appendDirectoryChange(reads, component);
        Vtl15CmoR35TelegramList answers;
        status = exchangeTelegrams(reads, blockSize, answers);
        // The answers of stage 2 are a new list, so the position starts again at 0.
        index = 0;
        for (int i = 0; status == Status_Ok && i < found.size(); ++i) {
            for (int step = 0; step < 2 && status == Status_Ok; ++step)
                status = files.takeDirectoryChange(answers, index);
            QByteArray data;
            if (status == Status_Ok)
                status = files.takeFileRead(answers, index, found.at(i).second, data);
            // A file shorter than its listing is unreadable like one that holds no norm: the
            // point counts as missing and keeps the norm it had.
            const bool complete = status == Status_Ok;
            // Reset so that the walk goes on with the next point. It counts on index standing
            // behind this file's answers also after a read error.
            if (status == Status_ReadError)
                status = Status_Ok;
            if (status != Status_Ok)
                break;
            // The order of the test matters: incomplete data is never handed to storeNormPayload,
            // which would write it into the documents.
            if (!complete
                || Vtl15CenNormStreamer::storeNormPayload(data, found.at(i).first, remoteOnly,
                                                          *norms)
                    != Status_Ok) {
                qWarning() << "unable to read norm from stream";
                missing.append(found.at(i).first);
            }
        }
        // Takes the answers of the way back, one for the root and one for each component; for
        // "/A/B" that is 1 + 2 = 3.
        for (int step = 0; status == Status_Ok && step < 1 + components.size(); ++step)
            status = files.takeDirectoryChange(answers, index);
        if (status != Status_Ok)
            qWarning().noquote() << "unable to process file download list. status:"
                                 << statusToString(status);
        return status;
    };
    const Status downloaded = download();
    // On a failed exchange the flags are left as they were, since it is not known which files the
    // analyzer really has.
    if (downloaded != Status_Ok) {
        qWarning().noquote() << "Unable to download norm files. Status:"
                             << statusToString(downloaded) << "(" << int(downloaded) << ")";
        return downloaded;
    }

    bool anyMissing = false;
    for (const Vtl15CmgMeasurementPointNumber& point : normPoints) {
        // A point is flagged only if it is in missing and has the norm enabled in the source
        // document. The flag is written for all points, so one whose file has arrived loses an
        // earlier mark.
        const bool flagged = Vtl15CenNormStreamer::isEn50160EnabledAt(point, source, *norms)
            && missing.contains(point);
        Vtl15CenNormStreamer::setNormFileFlag(point, remoteOnly, flagged, *norms);
        anyMissing = anyMissing || flagged;
    }
    // The files that did arrive are already stored. readSettingsImage takes this status as a norm
    // file error and still converts the changed norms.
    if (anyMissing) {
        qWarning() << "Norm file(s) missing";
        return Status_Analyzer_NormFileError;
    }
    return Status_Ok;
}

} // namespace Vtl15
