#pragma once

#include "Vtl15IssR35moPacket.h"

namespace Vtl15 {

// The request frames of the members of a packet (its member transports back to back), in order.
class Vtl15CssR35moPacket_Request final : public Vtl15IssR35moPacket
{
public:
    explicit Vtl15CssR35moPacket_Request(Vtl15CmoR35Packet* record);
    ~Vtl15CssR35moPacket_Request() override;

    // A missing member gives Status_ArgumentInvalid; a member whose build fails ends it with
    // its status and output is unchanged.
    Status serialize(QByteArray& output) override;
    // Each member takes its frame from the running offset, retried once with the real size when
    // its expected size was wrong;
    // trailing bytes are accepted.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
