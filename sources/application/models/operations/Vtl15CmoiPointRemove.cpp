#include "Vtl15CmoiPointRemove.h"

namespace Vtl15 {

Vtl15CmoiPointRemove::Vtl15CmoiPointRemove(const Vtl15CmdRemoveConfig& config)
    : m_config(config)
{
}

bool Vtl15CmoiPointRemove::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmoiPointRemove>(*this, other);
}

bool Vtl15CmoiPointRemove::equals(const Vtl15CmoiPointRemove& other) const
{
    return type() == other.type() && m_config == other.m_config;
}

} // namespace Vtl15
