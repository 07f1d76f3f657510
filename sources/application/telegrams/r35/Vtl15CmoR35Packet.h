#pragma once

#include "Vtl15ImoR35.h"

#include <memory>
#include <vector>

class QDebug;

namespace Vtl15 {

class Vtl15CtoR35Transport;
class Vtl15ItgR35;

// The members of a packet: transport containers sent back to back in one write over the GSM and
// Wi-Fi links. Owns clones of the transports it is given; copies clone every member.
class Vtl15CmoR35Packet : public Vtl15ImoR35
{
public:
    Vtl15CmoR35Packet();
    Vtl15CmoR35Packet(const Vtl15CmoR35Packet& other);
    Vtl15CmoR35Packet& operator=(const Vtl15CmoR35Packet& other);
    ~Vtl15CmoR35Packet() override;

    // Stores a clone of telegram when it is a transport container; anything else is dropped and
    // the packet stays as it was.
    void append(const Vtl15ItgR35& telegram);
    int count() const { return int(m_members.size()); }
    // Null for an index outside the packet.
    Vtl15CtoR35Transport* at(int index);
    const Vtl15CtoR35Transport* at(int index) const;

    // Same count and pairwise equal members.
    friend bool operator==(const Vtl15CmoR35Packet& a, const Vtl15CmoR35Packet& b);
    friend bool operator!=(const Vtl15CmoR35Packet& a, const Vtl15CmoR35Packet& b)
    {
        return !(a == b);
    }

private:
    std::vector<std::unique_ptr<Vtl15CtoR35Transport>> m_members;
};

// "[Vtl15::Vtl15CmoR35Packet]", then per member "\n> i:" and its telegram list.
QDebug operator<<(QDebug debug, const Vtl15CmoR35Packet& packet);

} // namespace Vtl15
