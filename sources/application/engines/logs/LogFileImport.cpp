#include "LogFileImport.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "LogCodes.h"
#include "RecordingFolderModels.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeaDefaultArchiveStorage.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QIODevice>
#include <QtCore/QtDebug>

namespace Vtl {

LogFileImport::LogFileImport(Vtl15::Vtl15CmimArchiveImportContex* context)
    : m_context(context)
    , m_storage(std::make_unique<Vtl15::Vtl15CeaDefaultArchiveStorage>(
          context ? context->rawArchive() : nullptr,
          context ? context->destinationArchive() : nullptr))
{
    if (!m_context)
        return;
    if (Vtl15::hasRecordingFolders(m_context->modelName())) {
        // The context holds the recording number, which names the recording's folder.
        m_point = Vtl15::recordingPoint(m_context->point());
        return;
    }
    // The context holds the 0-based index of the point (point 1 is index 0, its list 0). An
    // index of no point fails the step: its periods are no other point's.
    const int index = m_context->point();
    m_pointValid = index >= 0 && index < LogFileParser::kPointCount;
    m_point = Vtl15::Vtl15CmgMeasurementPointNumber(m_pointValid ? index : 0);
}

LogFileImport::~LogFileImport() = default;

int LogFileImport::listIndex() const
{
    // Index 0 for the models with recording folders: one list per recording.
    return m_point.index();
}

Vtl15::Status LogFileImport::import()
{
    Vtl15::importTrace(m_context, __LINE__, "Vtl15::Status Vtl::LogFileImport::import()");
    const Vtl15::Vtl15ImgDirTreeLayout* layout = m_context ? m_context->dirTreeSpecs() : nullptr;
    if (!layout || !m_context->rawArchive())
        return Vtl15::Status_NoResources;
    if (!m_pointValid) {
        qWarning().noquote() << "log import of an invalid point index:" << m_context->point()
                             << "status:" << Vtl15::statusToString(Vtl15::Status_ArgumentInvalid);
        return Vtl15::Status_ArgumentInvalid;
    }

    Vtl15::Vtl15CmgMeasurementPointNumber point = m_point;
    if (!Vtl15::hasRecordingFolders(m_context->modelName())
        && !layout->measurementPoints().contains(point))
        point = Vtl15::Vtl15CmgMeasurementPointNumber(0);
    const QString path = layout->pointLogFilePath(point);

    // The parser is given no present points: the analyzer memory the import screens hold is that
    // of the last analyzer read, not necessarily of this recording, and a point it lists could
    // fail the import of another analyzer's log. Every period must still be closed.
    LogFileParser parser;
    const QByteArray log = m_context->rawArchive()->readEntry(path);
    Vtl15::Status status = parser.parse(log);
    if (status != Vtl15::Status_Ok) {
        const QByteArray recovered = m_context->rawArchive()->readEntry(
            path + Vtl15::Vtl15ImgDirTreeLayout::recoveredFileSuffix());
        status = parser.parse(recovered);
        if (status != Vtl15::Status_Ok)
            return status;
    }
    // The archive keeps the analyzer's log as the card holds it, even where only the recovered
    // copy could be parsed (then possibly empty): the recovered copy is the program's, not the
    // analyzer's.
    const Vtl15::Status written = m_storage->writeEntry(log, Vtl15::logEntryName());
    if (written != Vtl15::Status_Ok)
        return written;
    return recordingPeriodDescriptionsImport(parser);
}

Vtl15::Status LogFileImport::recordingPeriodDescriptionsImport(const LogFileParser& parser)
{
    Vtl15::importTrace(m_context, __LINE__,
                       "Vtl15::Status Vtl::LogFileImport::recordingPeriodDescriptionsImport(const "
                       "Vtl::LogFileParser&)");
    const Vtl15::Vtl15CmtDateTimeRange range = m_context->range();
    // An import of the whole recording (no range) takes every period.
    const LogFileParser::Periods periods = range == Vtl15::Vtl15CmtDateTimeRange()
        ? parser.periods(listIndex())
        : parser.periodsInRange(listIndex(), range);
    return m_storage->writeEntry(recordingPeriodDescriptions(periods),
                                 Vtl15::recordingPeriodsLogEntryName());
}

QByteArray LogFileImport::recordingPeriodDescriptions(const LogFileParser::Periods& periods)
{
    Vtl15::RecordingPeriods records = recordingPeriods(periods);
    for (Vtl15::RecordingPeriod& record : records) {
        record.setFirstChannel(LogCodes::channelCodeOf(record.firstChannel()));
        record.setSecondChannel(LogCodes::channelCodeOf(record.secondChannel()));
    }
    return Vtl15::RecordingPeriod::serialize(records);
}

Vtl15::RecordingPeriods
LogFileImport::recordingPeriodsOfDescriptions(Vtl15::RecordingPeriods stored)
{
    for (Vtl15::RecordingPeriod& record : stored) {
        record.setFirstChannel(LogCodes::channelNumberOf(record.firstChannel()));
        record.setSecondChannel(LogCodes::channelNumberOf(record.secondChannel()));
    }
    return stored;
}

Vtl15::RecordingPeriods LogFileImport::recordingPeriods(const LogFileParser::Periods& periods)
{
    Vtl15::RecordingPeriods records;
    records.reserve(periods.size());
    for (const LogFileParser::Period& period : periods) {
        records.append(Vtl15::RecordingPeriod(qint64(period.begin.nanoseconds()),
                                              qint64(period.end.nanoseconds()), period.startReason,
                                              period.stopReason, period.probeType));
    }
    return records;
}

} // namespace Vtl
