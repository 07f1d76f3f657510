#pragma once

#include "LogFileParser.h"
#include "RecordingPeriod.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Vtl15 {
class Vtl15CeaDefaultArchiveStorage;
class Vtl15CmimArchiveImportContex;
} // namespace Vtl15

namespace Vtl {

// The log step of a folder import: reads the analyzer's log of the imported point (or its
// ".recovered" copy when the log itself is inconsistent), stores the log unchanged as "log" and
// the point's recording periods that meet the import range as "rpd". Importer thread only.
class LogFileImport
{
public:
    // The context must outlive the step; its point, model and archives are taken as they are
    // now.
    explicit LogFileImport(Vtl15::Vtl15CmimArchiveImportContex* context);
    ~LogFileImport();

    LogFileImport(const LogFileImport&) = delete;
    LogFileImport& operator=(const LogFileImport&) = delete;

    // Status_NoResources without a card layout in the context; Status_ArgumentInvalid, warned of
    // and nothing written, for a context whose point index names no point; the parser's status
    // when neither the log nor its recovered copy is consistent; Status_WriteError without an
    // archive to write to; else the archive's status.
    Vtl15::Status import();
    // Writes "rpd" from the parsed periods.
    Vtl15::Status recordingPeriodDescriptionsImport(const LogFileParser& parser);

    // The "rpd" bytes of the periods: per period, big-endian, begin and end (signed 64-bit
    // nanoseconds), the stored bytes of the start and stop reason (LogCodes::channelCodeOf: 0 to
    // 12 as they are, 13 -> 253, 14 -> 254, others 255) and the probe type code.
    static QByteArray recordingPeriodDescriptions(const LogFileParser::Periods& periods);
    // The periods read from "rpd" (RecordingPeriod::deserialize keeps the stored bytes) with
    // their start and stop reasons read back (LogCodes::channelNumberOf: 253 -> 13, 254 -> 14,
    // 0 to 12 as they are, any other byte 15).
    static Vtl15::RecordingPeriods recordingPeriodsOfDescriptions(Vtl15::RecordingPeriods stored);
    // The same periods as the 19-byte records of the time line: the start and stop reasons as
    // the parser gives them (the time-line selector names them), then the probe type.
    static Vtl15::RecordingPeriods recordingPeriods(const LogFileParser::Periods& periods);

    // The parser's list of the import: the point's 0-based index for the models with points, the
    // first list for the models that keep one folder per recording.
    int listIndex() const;

private:
    Vtl15::Vtl15CmimArchiveImportContex* m_context = nullptr;
    // Writes the step's entries into the context's archive.
    std::unique_ptr<Vtl15::Vtl15CeaDefaultArchiveStorage> m_storage;
    // The imported point (index 0-3); for the models that keep a folder per recording, index 0
    // with the recording's number.
    Vtl15::Vtl15CmgMeasurementPointNumber m_point;
    // False when the context's point index names no point (models with points only).
    bool m_pointValid = true;
};

} // namespace Vtl
