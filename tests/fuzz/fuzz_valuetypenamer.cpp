// fuzz-links: vtl_engines_formatters
// Names, units and wires of value types read from recorded data: every byte pattern of a value
// type must give some text and unit without crashing. The input is read as records of eleven
// bytes: the nine bytes of a value type, an averaging code and a name style.

#include "ChannelWires.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QDebug>
#include <QtCore/QString>

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kRecordSize = sizeof(Vtl15::Vtl15CmgValueType) + 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vtl15::Vtl15CegValueTypeNamer;
    for (size_t offset = 0; offset + kRecordSize <= size; offset += kRecordSize) {
        Vtl15::Vtl15CmgValueType valueType;
        std::memcpy(&valueType, data + offset, sizeof(valueType));
        const quint8 averaging = data[offset + sizeof(valueType)];
        const int style = static_cast<int8_t>(data[offset + sizeof(valueType) + 1]);
        const quint8 type = valueType.measureType();
        const quint8 channel = valueType.channel();

        QString text = Vtl15CegValueTypeNamer::composeName(valueType, averaging, style, true);
        for (int knownStyle = 0; knownStyle <= 2; ++knownStyle)
            text += Vtl15CegValueTypeNamer::name(valueType, knownStyle);
        text += Vtl15CegValueTypeNamer::plainEventName(type, valueType.value(), channel,
                                                       valueType.harmonicOrder());
        text += Vtl15CegValueTypeNamer::htmlEventName(type, valueType.value(), channel,
                                                      valueType.harmonicOrder());
        text += Vtl15CegValueTypeNamer::phaseSuffix(type, channel, averaging);
        text = Vtl15CegValueTypeNamer::insertMethodSubscript(text, valueType.calculated(),
                                                             valueType.alternate());
        QDebug(&text) << valueType;

        const Vtl15::Vtl15CmgValueTypeWithUnit series(valueType, Vtl15::Averaging(averaging),
                                                      style);
        Vtl15::Vtl15CegValueTypeUnit::unitOf(valueType, false);
        Vtl15::Vtl15CegValueTypeUnit::unitOfType(type);
        Vtl15::Vtl15CegValueTypeUnit::makeValueTypeUnit(series);
        Vtl15::channelFor(type, Vtl15::Wire(averaging));
        Vtl15::wireOf(channel);
    }
    return 0;
}
