#include "Vtl15CssR35mmParameters_Arguments.h"

#include "CodeTables.h"
#include "R35GroupBytes.h"
#include "R35LiveCodes.h"
#include "R35LiveFeatures.h"
#include "Vtl15CmmR35Parameters.h"

namespace Vtl15 {

namespace {
constexpr int kSizeBytes = 2;
constexpr quint16 kAggregateFlag = 0x0001;
constexpr quint16 kWireMask = 0x001E;
constexpr quint16 kTemperatureFlag = 0x0020;
constexpr quint16 kFullQuadrantFlag = 0x0040;
constexpr quint16 kReducedQuadrantFlag = 0x0100;

quint16 quadrantFlag()
{
    return R35LiveFeatures::reducedQuadrantSet() ? kReducedQuadrantFlag : kFullQuadrantFlag;
}
} // namespace

Vtl15CssR35mmParameters_Arguments::Vtl15CssR35mmParameters_Arguments(Vtl15CmmR35Parameters* record)
    : Vtl15IssR35mmParameters(record)
{
}

Vtl15CssR35mmParameters_Arguments::~Vtl15CssR35mmParameters_Arguments() = default;

Status Vtl15CssR35mmParameters_Arguments::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    quint16 flags = 0;
    if (record()->aggregateValues() != nullptr)
        flags |= kAggregateFlag;
    for (Wire wire : record()->wires()) {
        quint16 flag = 0;
        if (!codeOf(R35LiveCodes::parametersWireFlags(), wire, flag))
            return Status_ArgumentInvalid;
        flags |= quint16(flag & kWireMask);
    }
    if (record()->temperature() != nullptr)
        flags |= kTemperatureFlag;
    if (record()->quadrantValues() != nullptr)
        flags |= quadrantFlag();
    QByteArray bytes;
    R35GroupBytes::appendUInt16(bytes, flags);
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmParameters_Arguments::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    quint16 flags = 0;
    R35GroupBytes::readUInt16(input, 0, flags);
    record()->clear();
    if (flags & kAggregateFlag)
        record()->setAggregateValues(Vtl15CmmR35AggregateValues());
    const auto& wireFlags = R35LiveCodes::parametersWireFlags();
    for (auto it = wireFlags.constBegin(); it != wireFlags.constEnd(); ++it) {
        if (flags & it.value() & kWireMask)
            record()->setPhaseValues(it.key(), Vtl15CmmR35PhaseValues());
    }
    if (flags & kTemperatureFlag)
        record()->setTemperature(0.0f);
    if (flags & quadrantFlag())
        record()->setQuadrantValues(Vtl15CmmR35QuadrantValues());
    return Status_Ok;
}

} // namespace Vtl15
