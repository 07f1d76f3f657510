#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmoR35Packet;

// Base of the codecs that concatenate the frames of a packet (its member transports back to back).
class Vtl15IssR35moPacket : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35moPacket() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35moPacket(Vtl15CmoR35Packet* record);

    Vtl15CmoR35Packet* record() const { return m_record; }

private:
    Vtl15CmoR35Packet* m_record = nullptr;
};

} // namespace Vtl15
