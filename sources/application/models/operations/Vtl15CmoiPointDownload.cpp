#include "Vtl15CmoiPointDownload.h"

namespace Vtl15 {

Vtl15CmoiPointDownload::Vtl15CmoiPointDownload(const Vtl15CmdDownloadConfig& config)
    : m_config(config)
{
}

bool Vtl15CmoiPointDownload::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiPointDownload>(*this, other);
}

bool Vtl15CmoiPointDownload::equals(const Vtl15CmoiPointDownload& other) const
{
    return type() == other.type() && m_config == other.m_config;
}

} // namespace Vtl15
