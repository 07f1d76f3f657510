#include "Vtl15CeimRawDataFeederFactory.h"

#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmtDateTimeSpan.h"

namespace Vtl15 {

Vtl15CeimRawDataFeederFactory::Vtl15CeimRawDataFeederFactory(Vtl15CmimArchiveImportContex* context)
    : m_context(context)
{
}

QString Vtl15CeimRawDataFeederFactory::fileFormat(const QString& extension) const
{
    return QStringLiteral("'POINT%1/'yyyyMMdd'/'yyyyMMdd'.%2'")
        .arg(m_context->point() + 1)
        .arg(extension);
}

std::unique_ptr<Vtl15IeimRawDataFeeder>
Vtl15CeimRawDataFeederFactory::createFeeder(const QString& extension) const
{
    if (!m_context || !m_context->rawArchive() || !m_context->rawArchive()->isOpen())
        return nullptr;
    Vtl15CmtDateTimeRange days = m_context->range();
    if (days == Vtl15CmtDateTimeRange()) {
        // The whole recording: every day that has a folder of the point.
        days = m_context->rawArchive()->dateRange(
            QStringLiteral("'POINT%1/'yyyyMMdd").arg(m_context->point() + 1));
    } else {
        days = Vtl15CmtDateTimeRange(days.begin(), days.end() + Vtl15CmtDateTimeSpan::fromDays(1));
    }
    return std::make_unique<Vtl15CeimJoinRawDataFeeder>(m_context->rawArchive(), days,
                                                        fileFormat(extension), m_context);
}

} // namespace Vtl15
