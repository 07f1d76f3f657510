#include "Vtl15CmimArchiveImportContex.h"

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

} // namespace Vtl15
