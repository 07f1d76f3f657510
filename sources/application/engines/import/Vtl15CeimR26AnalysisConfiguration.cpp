/*
 * Carries the recording configuration and the recorded range from the analysis database into the
 * destination archive. The stored configuration lacks its leading revision byte, so import() has
 * revisedFrame() find it by trial against the CRC before the entry is written. The configuration
 * goes first, and an error there ends the step before the range is written.
 */
#include "Vtl15CeimR26AnalysisConfiguration.h"

#include "ArchiveEntryNames.h"
#include "MetaConfigWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmimSqlImportContex.h"

#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace Vtl15 {

namespace {

constexpr char kFirstRevision = 1;
constexpr char kLastRevision = 4;
constexpr int kCrcBytes = 2;
constexpr quint64 kNanosecondsPerMillisecond = 1000000;

// The recorded range in whole milliseconds, as the earlier generation kept its time ranges.
Vtl15CmtDateTimeRange wholeMilliseconds(const Vtl15CmtDateTimeRange& range)
{
    // The integer division drops the part below a millisecond: 1234567890 ns becomes 1234000000
    // ns.
    const auto cut = [](const Vtl15CmtDateTime& time) {
        return Vtl15CmtDateTime(time.nanoseconds() / kNanosecondsPerMillisecond
                                * kNanosecondsPerMillisecond);
    };
    return Vtl15CmtDateTimeRange(cut(range.begin()), cut(range.end()));
}

} // namespace

Vtl15CeimR26AnalysisConfiguration::Vtl15CeimR26AnalysisConfiguration(
    Vtl15CmimSqlImportContex* context)
    : m_context(context)
{
}

QByteArray Vtl15CeimR26AnalysisConfiguration::revisedFrame(const QByteArray& stored, bool* ok)
{
    // The placeholder byte moves the stored bytes up by one, so the loop can exchange the revision
    // in place without building the frame again.
    QByteArray frame = QByteArray(1, kFirstRevision) + stored;
    const Vtl15CmgR26CrcCalculator crc;
    for (char revision = kFirstRevision; revision <= kLastRevision; ++revision) {
        frame[0] = revision;
        // The size test keeps a frame without content away from the CRC: an empty record gives a
        // frame of one byte and fails for all four revisions.
        if (frame.size() > kCrcBytes && crc.verify(frame, frame.right(kCrcBytes))) {
            if (ok)
                *ok = true;
            return frame;
        }
    }
    if (ok)
        *ok = false;
    return frame;
}

Status Vtl15CeimR26AnalysisConfiguration::import()
{
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive)
        return Status_WriteError;
    const QSqlDatabase database = m_context->database();
    if (!database.isOpen())
        return Status_Analysis_Database_OpenError;
    QSqlQuery query(database);
    // A query that fails is treated like a table without a row: no "config" is written and the
    // step goes on to the range.
    if (query.exec(QStringLiteral("SELECT aucData FROM measurementpoint")) && query.next()) {
        bool ok = false;
        const QByteArray frame = revisedFrame(query.value(0).toByteArray(), &ok);
        if (!ok)
            return Status_CrcInvalid;
        const Status written = archive->addEntryData(configEntryName(), frame, true);
        if (written != Status_Ok)
            return written;
    }
    // Without a valid begin there is no range to store, and the step still succeeds.
    if (!m_context->range().begin().isValid())
        return Status_Ok;
    return MetaConfigWriter(*archive).writeTimeRange(wholeMilliseconds(m_context->range()));
}

} // namespace Vtl15
