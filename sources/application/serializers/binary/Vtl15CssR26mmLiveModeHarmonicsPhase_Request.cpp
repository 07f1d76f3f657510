#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Request.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26LiveModeHarmonicsPhase;

const Vtl15CmgMap<Wire, quint8>& wireBits()
{
    static const Vtl15CmgMap<Wire, quint8> s_harmonicsPhaseWireBits = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(1)) << qMakePair(Wire_L2, quint8(2))
        << qMakePair(Wire_L3, quint8(4)) << qMakePair(Wire_N, quint8(8));
    return s_harmonicsPhaseWireBits;
}

const Vtl15CmgMap<Wire, quint8>& wireIndices()
{
    static const Vtl15CmgMap<Wire, quint8> s_harmonicsPhaseWireIndices = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(0)) << qMakePair(Wire_L2, quint8(1))
        << qMakePair(Wire_L3, quint8(2)) << qMakePair(Wire_N, quint8(3));
    return s_harmonicsPhaseWireIndices;
}

// Each quantity flag is its own bit.
const Vtl15CmgMap<int, quint8>& quantityBits()
{
    static const Vtl15CmgMap<int, quint8> s_harmonicsPhaseQuantityBits = [] {
        Vtl15CmgMap<int, quint8> bits;
        for (int flag = 1; flag <= 64; flag <<= 1)
            bits << qMakePair(flag, quint8(flag));
        return bits;
    }();
    return s_harmonicsPhaseQuantityBits;
}

} // namespace

Vtl15CssR26mmLiveModeHarmonicsPhase_Request::Vtl15CssR26mmLiveModeHarmonicsPhase_Request(
    Record* record)
    : m_record(record)
{
}

Vtl15CssR26mmLiveModeHarmonicsPhase_Request::~Vtl15CssR26mmLiveModeHarmonicsPhase_Request() =
    default;

Status Vtl15CssR26mmLiveModeHarmonicsPhase_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    quint8 bits = 0;
    if (m_record->frameType() == Record::kFramePhase) {
        for (Wire wire : Vtl15CmmR26LiveModePhase::wiresOf(m_record->phase().wires()))
            bits |= wireBits().value(wire);
        output = QByteArray(2, '\0') + char(bits);
        return Status_Ok;
    }
    if (m_record->frameType() != Record::kFrameHarmonics) {
        qWarning() << "Invalid frame type identifier:" << m_record->frameType();
        return Status_ArgumentInvalid;
    }
    const Vtl15CmmR26LiveModeHarmonics& harmonics = m_record->harmonics();
    const auto index = wireIndices().constFind(harmonics.wire());
    if (index == wireIndices().constEnd()) {
        qWarning() << "Wire not handled:" << int(harmonics.wire());
        return Status_ArgumentInvalid;
    }
    for (int quantity : Vtl15CmmR26LiveModeHarmonics::quantitiesOf(harmonics.quantities()))
        bits |= quantityBits().value(quantity);
    output = QByteArray(1, char(Record::kFrameHarmonics)) + char(index.value()) + char(bits);
    return Status_Ok;
}

Status Vtl15CssR26mmLiveModeHarmonicsPhase_Request::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const quint8 frame = quint8(input.at(0));
    const quint8 bits = quint8(input.at(2));
    if (frame == Record::kFramePhase) {
        int wires = 0;
        for (auto it = wireBits().constBegin(); it != wireBits().constEnd(); ++it) {
            if ((bits & it.value()) == it.value())
                wires |= it.key();
        }
        Vtl15CmmR26LiveModePhase phase;
        phase.setWires(wires);
        m_record->setFrameType(Record::kFramePhase);
        m_record->setPhase(phase);
        return Status_Ok;
    }
    if (frame != Record::kFrameHarmonics) {
        qWarning() << "Invalide frame argument:" << int(frame);
        return Status_ArgumentInvalid;
    }
    const quint8 index = quint8(input.at(1));
    Wire wire = Wire_None;
    for (auto it = wireIndices().constBegin(); it != wireIndices().constEnd(); ++it) {
        if (it.value() == index)
            wire = it.key();
    }
    if (wire == Wire_None) {
        qWarning() << "Invalid wire identifier:" << int(index);
        return Status_ArgumentInvalid;
    }
    int quantities = 0;
    for (auto it = quantityBits().constBegin(); it != quantityBits().constEnd(); ++it) {
        if ((bits & it.value()) == it.value())
            quantities |= it.key();
    }
    Vtl15CmmR26LiveModeHarmonics harmonics;
    harmonics.setWire(wire);
    harmonics.setQuantities(quantities);
    m_record->setFrameType(Record::kFrameHarmonics);
    m_record->setHarmonics(harmonics);
    return Status_Ok;
}

} // namespace Vtl15
