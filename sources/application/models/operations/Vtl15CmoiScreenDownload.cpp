#include "Vtl15CmoiScreenDownload.h"

#include "OperationEquality.h"

namespace Vtl15 {

Vtl15CmoiScreenDownload::Vtl15CmoiScreenDownload(const Vtl15CmdDownloadScreenConfig& config)
    : m_config(config)
{
}

bool Vtl15CmoiScreenDownload::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmoiScreenDownload>(*this, other);
}

bool Vtl15CmoiScreenDownload::equals(const Vtl15CmoiScreenDownload& other) const
{
    return type() == other.type() && m_config == other.m_config;
}

QSet<Status> Vtl15CmoiScreenDownload::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_Dequeued, Status_Analyzer_FileMissing,
                                         Status_Analyzer_NormFileError};
    return kTolerated;
}

} // namespace Vtl15
