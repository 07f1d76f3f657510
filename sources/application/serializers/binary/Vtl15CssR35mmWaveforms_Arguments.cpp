#include "Vtl15CssR35mmWaveforms_Arguments.h"

#include "CodeTables.h"
#include "R35LiveCodes.h"
#include "Vtl15CmmR35Waveforms.h"

namespace Vtl15 {

namespace {
constexpr int kSizeBytes = 3;
constexpr int kCurrentShift = 4;
} // namespace

Vtl15CssR35mmWaveforms_Arguments::Vtl15CssR35mmWaveforms_Arguments(Vtl15CmmR35Waveforms* record)
    : Vtl15IssR35mmWaveforms(record)
{
}

Vtl15CssR35mmWaveforms_Arguments::~Vtl15CssR35mmWaveforms_Arguments() = default;

Status Vtl15CssR35mmWaveforms_Arguments::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    quint8 format = 0;
    if (!codeOf(R35LiveCodes::waveformFormatCodes(), record()->dataFormat(), format))
        return Status_ArgumentInvalid;
    quint8 channels = 0;
    for (int quantity : R35LiveCodes::waveformQuantities()) {
        const int shift = quantity == Vtl15CmmR35Waveforms::Quantity_Current ? kCurrentShift : 0;
        for (Wire wire : record()->channels(quantity)) {
            quint8 code = 0;
            if (!codeOf(R35LiveCodes::waveformWireCodes(), wire, code))
                return Status_ArgumentInvalid;
            channels |= quint8(code << shift);
        }
    }
    QByteArray bytes;
    bytes.append(char(format)).append(char(channels)).append(char(record()->periods()));
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmWaveforms_Arguments::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmmR35Waveforms::DataFormat format = Vtl15CmmR35Waveforms::DataFormat_Char;
    if (!keyOf(R35LiveCodes::waveformFormatCodes(), quint8(input.at(0)), format))
        return Status_ArgumentInvalid;
    const quint8 channels = quint8(input.at(1));
    Vtl15CmmR35Waveforms waveforms;
    waveforms.setDataFormat(format);
    for (int quantity : R35LiveCodes::waveformQuantities()) {
        const int shift = quantity == Vtl15CmmR35Waveforms::Quantity_Current ? kCurrentShift : 0;
        for (Wire wire : R35LiveCodes::waveformWires()) {
            const quint8 code = R35LiveCodes::waveformWireCodes().value(wire);
            if ((channels >> shift) & code)
                waveforms.setSamples(quantity, wire, QVector<float>());
        }
    }
    waveforms.setPeriods(quint8(input.at(2)));
    *record() = waveforms;
    return Status_Ok;
}

} // namespace Vtl15
