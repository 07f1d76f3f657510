/*
 * Makes the feeder for one point's files of a kind. fileFormat() gives the name pattern the other
 * two methods build on: createFeeder() has the files listed with it, and recordedDays() cuts it
 * down to the day folder.
 */
#include "Vtl15CeimJoinRawDataFeederFactory.h"

#include "RecordingFolderModels.h"
#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

Vtl15CeimJoinRawDataFeederFactory::Vtl15CeimJoinRawDataFeederFactory(
    Vtl15CmimArchiveImportContex* context)
    : m_context(context)
{
}

QString Vtl15CeimJoinRawDataFeederFactory::fileFormat(const QString& extension) const
{
    QString folder;
    if (hasRecordingFolders(m_context->modelName())) {
        if (!m_context->dirTreeSpecs())
            return QString();
        folder = m_context->dirTreeSpecs()->pointFolder(recordingPoint(m_context->point()));
    } else {
        folder = QStringLiteral("POINT%1").arg(m_context->point() + 1);
    }
    // One arg() call fills all three places in a single pass, so the inserted %1 survives. Point 0
    // and PQA give 'POINT1/'yyyyMMdd'/'yyMMdd'%1.PQA', where the quotes keep letters from being
    // read as date fields.
    return QStringLiteral("'%1/'yyyyMMdd'/'yyMMdd'%2.%3'")
        .arg(folder, QStringLiteral("%1"), extension);
}

Vtl15CmtDateTimeRange Vtl15CeimJoinRawDataFeederFactory::recordedDays() const
{
    if (!m_context || !m_context->rawArchive() || !m_context->rawArchive()->isOpen())
        return Vtl15CmtDateTimeRange();
    // Every day that has a folder of the point; the folder is the same for every kind.
    const QString format = fileFormat(QString());
    // In 'POINT1/'yyyyMMdd the search finds the closing quote at 8; left(9) keeps it, so the
    // folder stays quoted.
    const int folderEnd = format.indexOf(QLatin1String("'yyyyMMdd"));
    return m_context->rawArchive()->dateRange(format.left(folderEnd + 1)
                                              + QStringLiteral("yyyyMMdd"));
}

std::unique_ptr<Vtl15IeimRawDataFeeder>
Vtl15CeimJoinRawDataFeederFactory::createFeeder(const QString& extension) const
{
    if (!m_context || !m_context->rawArchive() || !m_context->rawArchive()->isOpen())
        return nullptr;
    Vtl15CmtDateTimeRange days = m_context->range();
    if (days == Vtl15CmtDateTimeRange()) {
        days = recordedDays();
    } else {
        // A range ending on 5 March also searches the files of 6 March. Vtl15CeimPQAAggregate
        // checks each block's time itself.
        days = Vtl15CmtDateTimeRange(days.begin(), days.end() + Vtl15CmtDateTimeSpan::fromDays(1));
    }
    return std::make_unique<Vtl15CeimJoinRawDataFeeder>(
        m_context->rawArchive(), m_context->feedListing(days, fileFormat(extension)), m_context);
}

} // namespace Vtl15
