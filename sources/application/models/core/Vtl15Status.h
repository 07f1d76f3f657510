#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// Result of every operation of the link, archive and analysis code. 0 is success; failures are
// negative and grouped by range: general -1..-26, analyzer -40..-57, analysis data -60..-68.
enum Status : int {
    Status_Ok = 0,
    Status_NotSet = -1,
    Status_NotFound = -2,
    Status_CrcInvalid = -3,
    Status_SizeInvalid = -4,
    Status_ArgumentInvalid = -5,
    Status_OperationInvalid = -6,
    Status_OperationError = -7,
    Status_Busy = -8,
    Status_NotReady = -9,
    Status_IOError = -10,
    Status_AccessDenied = -11,
    Status_NoResources = -12,
    Status_AlreadyExists = -13,
    Status_TimedOut = -14,
    Status_NotConnected = -15,
    Status_ReadError = -16,
    Status_OpenError = -17,
    Status_WriteError = -18,
    Status_RemoveError = -19,
    Status_NoMatch = -20,
    Status_TemporaryUnavailable = -21,
    Status_Terminated = -22,
    Status_Dequeued = -23,
    Status_NotSupported = -24,
    Status_EndOfFile = -25,
    // A file was taken over except for damaged or missing parts, which kept their values (the
    // warnings name them): not plain success, but nothing was lost either.
    Status_PartiallyRead = -26,
    Status_Analyzer_InvalidCrc_Request = -40,
    Status_Analyzer_InvalidCrc_Fake = -41,
    Status_Analyzer_ResourceFull = -42,
    Status_Analyzer_AccessDenied = -43,
    Status_Analyzer_Locked = -44,
    Status_Analyzer_Card_Failure = -45,
    Status_Analyzer_Card_Format = -46,
    Status_Analyzer_Card_NotPresent = -47,
    Status_Analyzer_Card_Mismatch = -48,
    Status_Analyzer_Update = -49,
    Status_Analyzer_DeviceBusy_Medium = -50,
    Status_Analyzer_SchedulerTimePassed = -51,
    Status_Analyzer_TimeChangeForbidden = -52,
    Status_Analyzer_Unknown = -53,
    Status_Analyzer_RestoreFromMSFailed = -54,
    Status_Analyzer_NormFileError = -55,
    Status_Analyzer_FileMissing = -56,
    Status_Analyzer_AutoProbesDetectionError = -57,
    Status_Analysis_DetachFailed = -60,
    Status_Analysis_DataError = -61,
    Status_Analysis_Database_OpenError = -62,
    Status_Analysis_DataRemoveFailed = -63,
    Status_Analysis_DataOperationFailed = -64,
    Status_Analysis_FirmwareVerNotSupported = -65,
    Status_Analysis_NoDatabaseAttached = -66,
    Status_Analysis_CriticalError = -67,
    Status_Analysis_DataGPSTimeSkip = -68,
    Status_Undefined = -255
};

// The enumerator name of a status, or "??? [n]" for a value that names no status. Usable from any
// thread and during static initialisation: the names are a constant table.
QString statusToString(Status status);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Status)
