#pragma once

#include "Vtl15XmlElements.h"

#include "Vtl15Wire.h"

#include <QtXml/QDomElement>

#include <array>

namespace Vtl15 {

// The per-wire user elements of the live-mode groups: four elements, L1, L2, L3, N in this order.

constexpr std::array<Wire, 4> kLiveWires{{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

// Writes one user element per wire; makeCodec(wire) gives the wire's codec under the group.
template <typename MakeCodec>
void writeWireUsers(MakeCodec makeCodec)
{
    for (const Wire wire : kLiveWires)
        makeCodec(wire).serialize();
}

// Reads the group's user elements into the wires in document order when there are exactly four;
// any other count leaves every wire as it was (Status_Ok). A refused element gives its status.
template <typename MakeCodec>
Status readWireUsers(const QDomElement& group, const QString& userTag, MakeCodec makeCodec)
{
    const QList<QDomElement> users = descendantsNamed(group, userTag);
    if (users.size() != int(kLiveWires.size()))
        return Status_Ok;
    for (std::size_t i = 0; i < kLiveWires.size(); ++i) {
        const Status status = makeCodec(kLiveWires[i]).readElement(users.at(int(i)));
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

} // namespace Vtl15
