#include "Vtl15CmimArchiveImportContex.h"

#include "Vtl15CeimRawArchive.h"

namespace Vtl15 {

Vtl15CmimArchiveImportContex::Vtl15CmimArchiveImportContex(Vtl15CeimRawArchive* rawArchive,
                                                           Vtl15CeaArchiverTRVAR20* destination,
                                                           const Vtl15CmtDateTimeRange& range,
                                                           int point,
                                                           const Vtl15ImgDirTreeLayout* dirTree,
                                                           const QString& modelName)
    : m_rawArchive(rawArchive)
    , m_destination(destination)
    , m_range(range)
    , m_point(point)
    , m_dirTree(dirTree)
    , m_modelName(modelName)
{
}

Vtl15CmimArchiveImportContex::~Vtl15CmimArchiveImportContex() = default;

void Vtl15CmimArchiveImportContex::setAveragingMode(quint8 mode)
{
    m_fastStream = mode == 4 || (mode >= 7 && mode <= 10);
    m_standardAggregation = mode != 0;
}

std::shared_ptr<const Vtl15CeimJoinRawDataFeeder::Listing>
Vtl15CmimArchiveImportContex::feedListing(const Vtl15CmtDateTimeRange& days, const QString& format)
{
    const QString key = QString::number(days.begin().nanoseconds()) + QLatin1Char(' ')
        + QString::number(days.end().nanoseconds()) + QLatin1Char(' ') + format;
    std::shared_ptr<const Vtl15CeimJoinRawDataFeeder::Listing>& listed = m_feedListings[key];
    if (!listed)
        listed = Vtl15CeimJoinRawDataFeeder::listing(m_rawArchive, days, format);
    return listed;
}

} // namespace Vtl15
