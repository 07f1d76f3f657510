#include "Vtl15CmoiPointDownload.h"

#include "OperationEquality.h"

namespace Vtl15 {

Vtl15CmoiPointDownload::Vtl15CmoiPointDownload(const Vtl15CmdDownloadConfig& config)
    : m_config(config)
{
}

bool Vtl15CmoiPointDownload::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmoiPointDownload>(*this, other);
}

bool Vtl15CmoiPointDownload::equals(const Vtl15CmoiPointDownload& other) const
{
    return type() == other.type() && m_config == other.m_config;
}

QSet<Status> Vtl15CmoiPointDownload::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_Dequeued, Status_Analyzer_FileMissing,
                                         Status_Analyzer_NormFileError};
    return kTolerated;
}

} // namespace Vtl15
