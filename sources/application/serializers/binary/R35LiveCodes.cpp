#include "R35LiveCodes.h"

namespace Vtl15 {
namespace R35LiveCodes {

using Quantity = Vtl15CmmR35Consts::HarmonicQuantity;

const Vtl15CmgMap<Wire, quint16>& parametersWireFlags()
{
    static const Vtl15CmgMap<Wire, quint16> flags = Vtl15CmgMap<Wire, quint16>()
        << qMakePair(Wire_L1, quint16(0x0002)) << qMakePair(Wire_L2, quint16(0x0004))
        << qMakePair(Wire_L3, quint16(0x0008)) << qMakePair(Wire_N, quint16(0x0010));
    return flags;
}

const Vtl15CmgMap<Wire, quint8>& harmonicsWireCodes()
{
    static const Vtl15CmgMap<Wire, quint8> codes = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(0)) << qMakePair(Wire_L2, quint8(1))
        << qMakePair(Wire_L3, quint8(2)) << qMakePair(Wire_N, quint8(3));
    return codes;
}

const Vtl15CmgMap<Quantity, quint16>& harmonicQuantityCodes(bool extended)
{
    static const Vtl15CmgMap<Quantity, quint16> plain = [] {
        Vtl15CmgMap<Quantity, quint16> table;
        for (int quantity : {1, 2, 4, 8, 16, 32, 64, 128, 256})
            table << qMakePair(Quantity(quantity), quint16(quantity));
        return table;
    }();
    static const Vtl15CmgMap<Quantity, quint16> withReserved = [] {
        Vtl15CmgMap<Quantity, quint16> table = plain;
        table << qMakePair(Vtl15CmmR35Consts::HarmonicQuantity_Reserved, quint16(1024));
        return table;
    }();
    return extended ? withReserved : plain;
}

const Vtl15CmgMap<Quantity, int>& harmonicValueCounts()
{
    static const Vtl15CmgMap<Quantity, int> counts = [] {
        Vtl15CmgMap<Quantity, int> table;
        for (int quantity : {1, 2, 4, 8, 16, 32, 64})
            table << qMakePair(Quantity(quantity), 50);
        for (int quantity : {128, 256})
            table << qMakePair(Quantity(quantity), 51);
        return table;
    }();
    return counts;
}

const QList<Quantity>& harmonicAnswerOrder()
{
    static const QList<Quantity> order = [] {
        QList<Quantity> list;
        for (int quantity : {1, 2, 4, 8, 16, 32, 64, 128, 256})
            list.append(Quantity(quantity));
        return list;
    }();
    return order;
}

const Vtl15CmgMap<Vtl15CmmR35Waveforms::DataFormat, quint8>& waveformFormatCodes()
{
    using W = Vtl15CmmR35Waveforms;
    static const Vtl15CmgMap<W::DataFormat, quint8> codes = Vtl15CmgMap<W::DataFormat, quint8>()
        << qMakePair(W::DataFormat_Char, quint8(1)) << qMakePair(W::DataFormat_Short, quint8(2))
        << qMakePair(W::DataFormat_CharHalfRate, quint8(3));
    return codes;
}

const Vtl15CmgMap<Wire, quint8>& waveformWireCodes()
{
    static const Vtl15CmgMap<Wire, quint8> codes = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(1)) << qMakePair(Wire_L2, quint8(2))
        << qMakePair(Wire_L3, quint8(4)) << qMakePair(Wire_N, quint8(8));
    return codes;
}

const Vtl15CmgMap<Frequency, quint8>& waveformFrequencyCodes()
{
    static const Vtl15CmgMap<Frequency, quint8> codes = Vtl15CmgMap<Frequency, quint8>()
        << qMakePair(Frequency_50Hz, quint8(0)) << qMakePair(Frequency_60Hz, quint8(1))
        << qMakePair(Frequency_DC, quint8(2));
    return codes;
}

const QList<int>& waveformQuantities()
{
    static const QList<int> quantities = {Vtl15CmmR35Waveforms::Quantity_Voltage,
                                          Vtl15CmmR35Waveforms::Quantity_Current};
    return quantities;
}

const QList<Wire>& waveformWires()
{
    static const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return wires;
}

} // namespace R35LiveCodes
} // namespace Vtl15
