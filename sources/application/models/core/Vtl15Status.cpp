/*
 * Finds the enumerator name of a status by a binary search over a table fixed at compile time, and
 * falls back to a text with the number when no row has exactly that value. The search relies on
 * the order of the rows, so a new status must be inserted at its place by value and not simply
 * appended.
 */
#include "Vtl15Status.h"

#include <algorithm>
#include <iterator>

namespace Vtl15 {
namespace {

// One table row; it holds only an int and a pointer to a literal, which lets the whole table be
// constexpr and need no construction at run time.
struct StatusName
{
    // Sort key of the table, kept as a plain int so that it compares directly with numbers that
    // match no enumerator.
    int value;
    const char* name;
};

// Sorted by descending value, so the lookup is a binary search over constant data.
constexpr StatusName kStatusNames[] = {
    {Status_Ok, "Status_Ok"},
    {Status_NotSet, "Status_NotSet"},
    {Status_NotFound, "Status_NotFound"},
    {Status_CrcInvalid, "Status_CrcInvalid"},
    {Status_SizeInvalid, "Status_SizeInvalid"},
    {Status_ArgumentInvalid, "Status_ArgumentInvalid"},
    {Status_OperationInvalid, "Status_OperationInvalid"},
    {Status_OperationError, "Status_OperationError"},
    {Status_Busy, "Status_Busy"},
    {Status_NotReady, "Status_NotReady"},
    {Status_IOError, "Status_IOError"},
    {Status_AccessDenied, "Status_AccessDenied"},
    {Status_NoResources, "Status_NoResources"},
    {Status_AlreadyExists, "Status_AlreadyExists"},
    {Status_TimedOut, "Status_TimedOut"},
    {Status_NotConnected, "Status_NotConnected"},
    {Status_ReadError, "Status_ReadError"},
    {Status_OpenError, "Status_OpenError"},
    {Status_WriteError, "Status_WriteError"},
    {Status_RemoveError, "Status_RemoveError"},
    {Status_NoMatch, "Status_NoMatch"},
    {Status_TemporaryUnavailable, "Status_TemporaryUnavailable"},
    {Status_Terminated, "Status_Terminated"},
    {Status_Dequeued, "Status_Dequeued"},
    {Status_NotSupported, "Status_NotSupported"},
    {Status_EndOfFile, "Status_EndOfFile"},
    {Status_PartiallyRead, "Status_PartiallyRead"},
    {Status_Analyzer_InvalidCrc_Request, "Status_Analyzer_InvalidCrc_Request"},
    {Status_Analyzer_InvalidCrc_Fake, "Status_Analyzer_InvalidCrc_Fake"},
    {Status_Analyzer_ResourceFull, "Status_Analyzer_ResourceFull"},
    {Status_Analyzer_AccessDenied, "Status_Analyzer_AccessDenied"},
    {Status_Analyzer_Locked, "Status_Analyzer_Locked"},
    {Status_Analyzer_Card_Failure, "Status_Analyzer_Card_Failure"},
    {Status_Analyzer_Card_Format, "Status_Analyzer_Card_Format"},
    {Status_Analyzer_Card_NotPresent, "Status_Analyzer_Card_NotPresent"},
    {Status_Analyzer_Card_Mismatch, "Status_Analyzer_Card_Mismatch"},
    {Status_Analyzer_Update, "Status_Analyzer_Update"},
    {Status_Analyzer_DeviceBusy_Medium, "Status_Analyzer_DeviceBusy_Medium"},
    {Status_Analyzer_SchedulerTimePassed, "Status_Analyzer_SchedulerTimePassed"},
    {Status_Analyzer_TimeChangeForbidden, "Status_Analyzer_TimeChangeForbidden"},
    {Status_Analyzer_Unknown, "Status_Analyzer_Unknown"},
    {Status_Analyzer_RestoreFromMSFailed, "Status_Analyzer_RestoreFromMSFailed"},
    {Status_Analyzer_NormFileError, "Status_Analyzer_NormFileError"},
    {Status_Analyzer_FileMissing, "Status_Analyzer_FileMissing"},
    {Status_Analyzer_AutoProbesDetectionError, "Status_Analyzer_AutoProbesDetectionError"},
    {Status_Analysis_DetachFailed, "Status_Analysis_DetachFailed"},
    {Status_Analysis_DataError, "Status_Analysis_DataError"},
    {Status_Analysis_Database_OpenError, "Status_Analysis_Database_OpenError"},
    {Status_Analysis_DataRemoveFailed, "Status_Analysis_DataRemoveFailed"},
    {Status_Analysis_DataOperationFailed, "Status_Analysis_DataOperationFailed"},
    {Status_Analysis_FirmwareVerNotSupported, "Status_Analysis_FirmwareVerNotSupported"},
    {Status_Analysis_NoDatabaseAttached, "Status_Analysis_NoDatabaseAttached"},
    {Status_Analysis_CriticalError, "Status_Analysis_CriticalError"},
    {Status_Analysis_DataGPSTimeSkip, "Status_Analysis_DataGPSTimeSkip"},
    {Status_Undefined, "Status_Undefined"},
};

} // namespace

// The 55 rows take at most six comparisons, and the only allocation is the returned text.
QString statusToString(Status status)
{
    const int value = static_cast<int>(status);
    const auto* end = std::end(kStatusNames);
    // The comparison is reversed to suit the descending rows: it skips those with a greater value
    // and stops at the first one that is equal or smaller. With the usual less-than the search
    // would miss names that are in the table.
    const auto* found =
        std::lower_bound(std::begin(kStatusNames), end, value,
                         [](const StatusName& entry, int v) { return entry.value > v; });
    // The row found may only be a neighbour: -30 falls in the gap after -26 and stops at the row
    // of -40, and 5 stops at the row of 0. A value below -255 reaches the end, so that test must
    // come before the row is read.
    if (found != end && found->value == value)
        return QString::fromLatin1(found->name);
    return QStringLiteral("??? [%1]").arg(value);
}

} // namespace Vtl15
