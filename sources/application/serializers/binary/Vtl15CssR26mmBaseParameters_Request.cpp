#include "Vtl15CssR26mmBaseParameters_Request.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using FrameCodes = Vtl15CmgMap<EmgR26FrameType, quint8>;
using WireCodes = Vtl15CmgMap<Wire, quint8>;

// Frame types 2 and 3 share code 2, 4 and 5 code 3; the wire byte tells them apart.
const FrameCodes& frameTypeCodes()
{
    static const FrameCodes s_baseParametersFrameTypeCodes = FrameCodes()
        << qMakePair(0, quint8(0)) << qMakePair(1, quint8(1)) << qMakePair(2, quint8(2))
        << qMakePair(3, quint8(2)) << qMakePair(4, quint8(3)) << qMakePair(5, quint8(3))
        << qMakePair(6, quint8(6)) << qMakePair(7, quint8(4)) << qMakePair(8, quint8(5))
        << qMakePair(9, quint8(7)) << qMakePair(10, quint8(8));
    return s_baseParametersFrameTypeCodes;
}

const WireCodes& wireCodes()
{
    static const WireCodes s_baseParametersWireCodes = WireCodes()
        << qMakePair(Wire_L1, quint8(1)) << qMakePair(Wire_L2, quint8(2))
        << qMakePair(Wire_L3, quint8(3)) << qMakePair(Wire_N, quint8(4));
    return s_baseParametersWireCodes;
}

bool isOddFrame(EmgR26FrameType frameType)
{
    return frameType == 3 || frameType == 5;
}

// The first key, in key order, whose value is code.
template <typename Key>
bool keyOf(const Vtl15CmgMap<Key, quint8>& table, quint8 code, Key& key)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == code) {
            key = it.key();
            return true;
        }
    }
    return false;
}

} // namespace

Vtl15CssR26mmBaseParameters_Request::Vtl15CssR26mmBaseParameters_Request(
    Vtl15CmmR26BaseParameters* record)
    : m_record(record)
{
}

Vtl15CssR26mmBaseParameters_Request::~Vtl15CssR26mmBaseParameters_Request() = default;

Status Vtl15CssR26mmBaseParameters_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto frame = frameTypeCodes().constFind(m_record->frameType());
    const auto wire = wireCodes().constFind(m_record->wire());
    if (frame == frameTypeCodes().constEnd() || wire == wireCodes().constEnd())
        return Status_ArgumentInvalid;
    const quint8 wireByte =
        wire.value() + (isOddFrame(m_record->frameType()) ? kOddFrameWireOffset : 0);
    output = QByteArray(1, char(frame.value())) + char(wireByte);
    return Status_Ok;
}

Status Vtl15CssR26mmBaseParameters_Request::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    EmgR26FrameType frameType = 0;
    if (!keyOf(frameTypeCodes(), quint8(input.at(0)), frameType))
        return Status_ArgumentInvalid;
    quint8 wireByte = quint8(input.at(1));
    if (wireByte > wireCodes().value(Wire_N)) {
        if (frameType == 2 || frameType == 4)
            ++frameType;
    }
    if (isOddFrame(frameType))
        wireByte = quint8(wireByte - kOddFrameWireOffset);
    Wire wire = Wire_None;
    if (!keyOf(wireCodes(), wireByte, wire)) {
        qWarning() << "Invalid argument:" << char(wireByte);
        return Status_ArgumentInvalid;
    }
    // Both fields are taken together, so a refused request leaves the record as it was.
    m_record->setFrameType(frameType);
    m_record->setWire(wire);
    return Status_Ok;
}

} // namespace Vtl15
