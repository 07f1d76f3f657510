/*
 * Answers questions about a kind of operation from its number alone, using two constant tables:
 * one with enumerator names for logs, the other with queueing and failure properties. Both are
 * built on first use and only read afterwards. A number without a row is no error to the caller:
 * kindProperties silently gives default properties, while operationName logs a warning and gives a
 * placeholder text. A new operation therefore needs a row in each table, or it falls back to those
 * answers.
 */
#include "Vtl15Imo.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Names = Vtl15CmgMap<qint32, QString>;

// Makes the key and the text from one token, so they cannot differ: Operation_Connect gives its
// number and "Operation_Connect". The argument must be the bare enumerator, since the class prefix
// is added here. Renaming an enumerator also changes the logged text.
#define VTL_OPERATION_ROW(name) qMakePair(qint32(Vtl15Imo::name), QStringLiteral(#name))

// Operation_ScreenDownload has no row: its name is the fallback text.
const Names& operationNames()
{
    // Initialized on the first call, and once only even if several threads arrive together.
    static const Names kNames = Names()
        << VTL_OPERATION_ROW(Operation_Undefined) << VTL_OPERATION_ROW(Operation_Connect)
        << VTL_OPERATION_ROW(Operation_Reconnect) << VTL_OPERATION_ROW(Operation_Disconnect)
        << VTL_OPERATION_ROW(Operation_Waveforms) << VTL_OPERATION_ROW(Operation_Timeplot)
        << VTL_OPERATION_ROW(Operation_Measurements) << VTL_OPERATION_ROW(Operation_Phasor)
        << VTL_OPERATION_ROW(Operation_Harmonics) << VTL_OPERATION_ROW(Operation_Interharmonics)
        << VTL_OPERATION_ROW(Operation_AnalyzerStatus) << VTL_OPERATION_ROW(Operation_SettingsRead)
        << VTL_OPERATION_ROW(Operation_SettingsReadRemote)
        << VTL_OPERATION_ROW(Operation_SettingsWrite)
        << VTL_OPERATION_ROW(Operation_SettingsWriteSelected)
        << VTL_OPERATION_ROW(Operation_DateTimeGet) << VTL_OPERATION_ROW(Operation_DateTimeSet)
        << VTL_OPERATION_ROW(Operation_AnalyzerSettingsRead)
        << VTL_OPERATION_ROW(Operation_AnalyzerSettingsWrite)
        << VTL_OPERATION_ROW(Operation_AnalyzerControl)
        << VTL_OPERATION_ROW(Operation_ClampsOrientationGet)
        << VTL_OPERATION_ROW(Operation_ClampsOrientationSet)
        << VTL_OPERATION_ROW(Operation_AnalyzerCodeWrite)
        << VTL_OPERATION_ROW(Operation_KeyboardCodeWrite)
        << VTL_OPERATION_ROW(Operation_AutomaticAccessoriesGet)
        << VTL_OPERATION_ROW(Operation_FileRead) << VTL_OPERATION_ROW(Operation_FileRemove)
        << VTL_OPERATION_ROW(Operation_DirectoryChange)
        << VTL_OPERATION_ROW(Operation_DirectoryList) << VTL_OPERATION_ROW(Operation_DiskFormat)
        << VTL_OPERATION_ROW(Operation_DiskSize) << VTL_OPERATION_ROW(Operation_LogUpdate)
        << VTL_OPERATION_ROW(Operation_PointSize) << VTL_OPERATION_ROW(Operation_PointDownload)
        << VTL_OPERATION_ROW(Operation_PointRemove) << VTL_OPERATION_ROW(Operation_LogImport)
        << VTL_OPERATION_ROW(Operation_LogRecover) << VTL_OPERATION_ROW(Operation_PortSettingsGet)
        << VTL_OPERATION_ROW(Operation_PortSettingsSet) << VTL_OPERATION_ROW(Operation_SMSAlarmRead)
        << VTL_OPERATION_ROW(Operation_SMSAlarmWrite)
        << VTL_OPERATION_ROW(Operation_AnalyzerLanguageRead)
        << VTL_OPERATION_ROW(Operation_AnalyzerLanguageWrite)
        << VTL_OPERATION_ROW(Operation_SimCardPinChange)
        << VTL_OPERATION_ROW(Operation_SimCardPinEnter)
        << VTL_OPERATION_ROW(Operation_SimCardUnlock)
        << VTL_OPERATION_ROW(Operation_GsmApnConfigRead)
        << VTL_OPERATION_ROW(Operation_GsmApnConfigWrite)
        << VTL_OPERATION_ROW(Operation_WiFiConfigRead)
        << VTL_OPERATION_ROW(Operation_WiFiConfigWrite)
        << VTL_OPERATION_ROW(Operation_MassStorageEnter)
        << VTL_OPERATION_ROW(Operation_MassStorageExit) << VTL_OPERATION_ROW(Operation_Batch)
        << VTL_OPERATION_ROW(Operation_GsmStatusRead);
    return kNames;
}

#undef VTL_OPERATION_ROW

using Properties = Vtl15Imo::KindProperties;
using Table = Vtl15CmgMap<qint32, Properties>;

// Names for the last column of the master table, where a bare true or false would not show what it
// chooses. With kTypeOnly, two operations of the same kind count as equal whatever they carry;
// kByFields leaves the comparison to their contents as well.
constexpr bool kTypeOnly = true;
constexpr bool kByFields = false;

// Builds one table entry. The set is taken by value, so a row can pass a shared named set or write
// its own list in braces.
QPair<qint32, Properties> row(Vtl15Imo::Operation operation, int priority,
                              Vtl15Imo::Removability removability, QSet<Status> tolerated,
                              bool typeOnlyEquality)
{
    // Starts from the default properties and assigns by name, so the order of the fields in the
    // structure does not matter, and a field not set here keeps its default.
    Properties properties;
    properties.priority = priority;
    properties.removability = removability;
    // The parameter is already this function's own copy, so moving it leaves the caller's set
    // intact.
    properties.tolerated = std::move(tolerated);
    properties.typeOnlyEquality = typeOnlyEquality;
    return qMakePair(qint32(operation), properties);
}

// The master table: priority, removability, tolerated failure statuses and whether equality is by
// kind only, one row per operation class, in the order of the enumeration.
const Table& masterTable()
{
    using O = Vtl15Imo;
    // Used by waveforms, timeplot, measurements and phasor. Harmonics and interharmonics tolerate
    // the same wrong-size answer but run at kNormal.
    constexpr int kLive = O::kLivePriority;
    constexpr int kNormal = O::kDefaultPriority;
    // Shared by the file and directory operations and Operation_AnalyzerControl;
    // Operation_DiskFormat and Operation_DiskSize stay at kNormal.
    constexpr int kFile = O::kFilePriority;
    // Reserved for connect, reconnect and disconnect.
    constexpr int kLink = O::kConnectionPriority;
    constexpr O::Removability kNo = O::Removability_No;
    // Given to operations that only fetch something, such as live data, the analyzer status, the
    // clock or the point size. Operations that write or change something are kNo, and so are many
    // reads.
    constexpr O::Removability kYes = O::Removability_Yes;
    // Used by Operation_DiskSize alone; the other rows fix the answer for the whole kind.
    constexpr O::Removability kAsBuilt = O::Removability_AsBuilt;
    // The empty set: no failure status is tolerated for the kind.
    const QSet<Status> kNone;
    // Shared by the settings reads and writes, the clock read, the clamp orientation and the
    // automatic accessories. kClock repeats these two statuses and adds a third, so a change here
    // does not reach it. Operation_AnalyzerSettingsRead and Operation_AnalyzerSettingsWrite,
    // despite their names, take kNone.
    const QSet<Status> kSettings{Status_Analyzer_TimeChangeForbidden,
                                 Status_Analyzer_NormFileError};
    // A clock set refused because the analyzer has no log to check the new time against leaves
    // the link as it is.
    const QSet<Status> kClock{Status_Analyzer_TimeChangeForbidden, Status_Analyzer_NormFileError,
                              Status_Analyzer_FileMissing};
    // Shared by the PIN change, the PIN entry and the unlock.
    const QSet<Status> kSimCard{Status_OperationError};
    // A code or access-point entry the operation refuses (malformed code text, GSM port other
    // than 4001) never reached the analyzer: the link stays.
    const QSet<Status> kRefusedInput{Status_ArgumentInvalid};
    // A live answer of the wrong size is refused by its decoder; the frame itself came whole, so
    // the link stays and the next poll asks again.
    const QSet<Status> kLiveAnswer{Status_SizeInvalid};
    // The rows hold their own copies of the sets above, so the table does not depend on those
    // locals after the first call. Sets used by few rows are written in place; those of
    // Operation_PointDownload and Operation_ScreenDownload are equal but separate, so a change to
    // one must be repeated in the other if both are meant. As an example, Operation_PointSize
    // reads as normal priority, removable, Status_Dequeued tolerated, equal by kind.
    // Operation_Undefined has a name but no row here, so it gets the default properties.
    static const Table kTable = Table()
        << row(O::Operation_Connect, kLink, kNo, kNone, kTypeOnly)
        << row(O::Operation_Reconnect, kLink, kNo, kNone, kTypeOnly)
        << row(O::Operation_Disconnect, kLink, kNo, kNone, kByFields)
        << row(O::Operation_Waveforms, kLive, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_Timeplot, kLive, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_Measurements, kLive, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_Phasor, kLive, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_Harmonics, kNormal, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_Interharmonics, kNormal, kYes, kLiveAnswer, kByFields)
        << row(O::Operation_AnalyzerStatus, kNormal, kYes, kNone, kTypeOnly)
        << row(O::Operation_SettingsRead, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_SettingsReadRemote, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_SettingsWrite, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_SettingsWriteSelected, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_DateTimeGet, kNormal, kYes, kSettings, kTypeOnly)
        << row(O::Operation_DateTimeSet, kNormal, kNo, kClock, kTypeOnly)
        << row(O::Operation_AnalyzerSettingsRead, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_AnalyzerSettingsWrite, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_AnalyzerControl, kFile, kNo,
               {Status_Analyzer_ResourceFull, Status_Analyzer_SchedulerTimePassed,
                Status_OperationError},
               kByFields)
        << row(O::Operation_ClampsOrientationGet, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_ClampsOrientationSet, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_AnalyzerCodeWrite, kNormal, kNo, kRefusedInput, kByFields)
        << row(O::Operation_KeyboardCodeWrite, kNormal, kNo, kRefusedInput, kByFields)
        << row(O::Operation_AutomaticAccessoriesGet, kNormal, kNo, kSettings, kTypeOnly)
        << row(O::Operation_FileRead, kFile, kNo, kNone, kByFields)
        << row(O::Operation_FileRemove, kFile, kNo, kNone, kByFields)
        << row(O::Operation_DirectoryChange, kFile, kNo, kNone, kTypeOnly)
        << row(O::Operation_DirectoryList, kFile, kNo, kNone, kByFields)
        << row(O::Operation_DiskFormat, kNormal, kNo, {Status_OperationError}, kByFields)
        << row(O::Operation_DiskSize, kNormal, kAsBuilt, kNone, kByFields)
        << row(O::Operation_LogUpdate, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_PointSize, kNormal, kYes, {Status_Dequeued}, kTypeOnly)
        << row(O::Operation_PointDownload, kNormal, kNo,
               {Status_Dequeued, Status_Analyzer_FileMissing, Status_Analyzer_NormFileError},
               kByFields)
        << row(O::Operation_PointRemove, kNormal, kNo, {Status_Dequeued, Status_RemoveError},
               kByFields)
        << row(O::Operation_LogImport, kNormal, kNo, {Status_NotFound, Status_Analysis_DataError},
               kTypeOnly)
        << row(O::Operation_LogRecover, kNormal, kNo,
               {Status_NotFound, Status_NoResources, Status_ReadError}, kTypeOnly)
        << row(O::Operation_PortSettingsGet, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_PortSettingsSet, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_SMSAlarmRead, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_SMSAlarmWrite, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_AnalyzerLanguageRead, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_AnalyzerLanguageWrite, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_SimCardPinChange, kNormal, kNo, kSimCard, kByFields)
        << row(O::Operation_SimCardPinEnter, kNormal, kNo, kSimCard, kByFields)
        << row(O::Operation_SimCardUnlock, kNormal, kNo, kSimCard, kByFields)
        << row(O::Operation_GsmApnConfigRead, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_GsmApnConfigWrite, kNormal, kNo, kRefusedInput, kByFields)
        << row(O::Operation_WiFiConfigRead, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_WiFiConfigWrite, kNormal, kNo, kNone, kByFields)
        << row(O::Operation_MassStorageEnter, kNormal, kNo, {Status_TemporaryUnavailable},
               kTypeOnly)
        << row(O::Operation_MassStorageExit, kNormal, kNo, kNone, kTypeOnly)
        << row(O::Operation_Batch, kNormal, kNo, {Status_Terminated}, kByFields)
        << row(O::Operation_ScreenDownload, kNormal, kNo,
               {Status_Dequeued, Status_Analyzer_FileMissing, Status_Analyzer_NormFileError},
               kByFields)
        << row(O::Operation_GsmStatusRead, kNormal, kNo, kNone, kTypeOnly);
    // The table lives until the program ends, which lets kindProperties hand out references into
    // it.
    return kTable;
}

} // namespace

// Gives point number 0 without reading any member.
Vtl15CmgMeasurementPointNumber Vtl15Imo::measurementPoint() const
{
    return Vtl15CmgMeasurementPointNumber(0);
}

const Vtl15Imo::KindProperties& Vtl15Imo::kindProperties(qint32 operation)
{
    // Static because the function returns a reference: a default object local to the call would be
    // gone before the caller could read it. Its values are the defaults of KindProperties.
    static const KindProperties kNoRow;
    const auto found = masterTable().constFind(operation);
    // Both results have to be existing objects of the same type; if either were a temporary, the
    // returned reference would dangle. A miss is not logged here, unlike in operationName.
    return found != masterTable().constEnd() ? found.value() : kNoRow;
}

// Meant for logs: the text is the enumerator's spelling and is not translated.
QString Vtl15Imo::operationName(qint32 operation)
{
    const auto found = operationNames().constFind(operation);
    if (found != operationNames().constEnd())
        return found.value();
    // Operation_ScreenDownload also ends here because it has no name row, so this warning alone
    // does not prove that the number is outside the enumeration.
    qWarning() << "invalid operation identifier:" << operation;
    // Keeps the number in the text, so that log lines for different unnamed operations can still
    // be told apart.
    return QStringLiteral("??? [%1]").arg(operation);
}

} // namespace Vtl15
