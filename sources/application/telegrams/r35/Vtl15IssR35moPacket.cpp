#include "Vtl15IssR35moPacket.h"

namespace Vtl15 {

Vtl15IssR35moPacket::Vtl15IssR35moPacket(Vtl15CmoR35Packet* record)
    : m_record(record)
{
}

Vtl15IssR35moPacket::~Vtl15IssR35moPacket() = default;

} // namespace Vtl15
