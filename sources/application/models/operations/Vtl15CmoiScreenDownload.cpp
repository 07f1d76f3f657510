#include "Vtl15CmoiScreenDownload.h"

namespace Vtl15 {

Vtl15CmoiScreenDownload::Vtl15CmoiScreenDownload(const Vtl15CmdDownloadScreenConfig& config)
    : m_config(config)
{
}

bool Vtl15CmoiScreenDownload::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiScreenDownload>(*this, other);
}

bool Vtl15CmoiScreenDownload::equals(const Vtl15CmoiScreenDownload& other) const
{
    return type() == other.type() && m_config == other.m_config;
}

} // namespace Vtl15
