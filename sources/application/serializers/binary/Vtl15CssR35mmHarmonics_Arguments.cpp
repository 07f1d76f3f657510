#include "Vtl15CssR35mmHarmonics_Arguments.h"

#include "CodeTables.h"
#include "R35GroupBytes.h"
#include "R35LiveCodes.h"
#include "R35LiveFeatures.h"
#include "Vtl15CmmR35Harmonics.h"

namespace Vtl15 {

namespace {
constexpr int kSizeBytes = 3;
}

Vtl15CssR35mmHarmonics_Arguments::Vtl15CssR35mmHarmonics_Arguments(Vtl15CmmR35Harmonics* record)
    : Vtl15IssR35mmHarmonics(record)
{
}

Vtl15CssR35mmHarmonics_Arguments::~Vtl15CssR35mmHarmonics_Arguments() = default;

Status Vtl15CssR35mmHarmonics_Arguments::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    quint8 wire = 0;
    if (!codeOf(R35LiveCodes::harmonicsWireCodes(), record()->wire(), wire))
        return Status_ArgumentInvalid;
    const auto& codes = R35LiveCodes::harmonicQuantityCodes(R35LiveFeatures::extendedHarmonicSet());
    quint16 mask = 0;
    for (Vtl15CmmR35Harmonics::Quantity quantity : record()->quantities()) {
        quint16 code = 0;
        if (!codeOf(codes, quantity, code))
            return Status_ArgumentInvalid;
        mask |= code;
    }
    QByteArray bytes(1, char(wire));
    R35GroupBytes::appendUInt16(bytes, mask);
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmHarmonics_Arguments::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Wire wire = Wire_L1;
    if (!keyOf(R35LiveCodes::harmonicsWireCodes(), quint8(input.at(0)), wire))
        return Status_ArgumentInvalid;
    quint16 mask = 0;
    R35GroupBytes::readUInt16(input, 1, mask);
    Vtl15CmmR35Harmonics harmonics;
    harmonics.setWire(wire);
    const auto& codes = R35LiveCodes::harmonicQuantityCodes(R35LiveFeatures::extendedHarmonicSet());
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (mask & it.value())
            harmonics.setValues(it.key(), Vtl15CmmR35HarmonicValues());
    }
    *record() = harmonics;
    return Status_Ok;
}

} // namespace Vtl15
