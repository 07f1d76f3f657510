#include "Vtl15CssR26mmOscillogramGet_Request.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26OscillogramValues;

constexpr int kCurrentShift = 4;
constexpr int kNibbleMask = 0x0f;

const Vtl15CmgMap<int, quint8>& frameTypeCodes()
{
    static const Vtl15CmgMap<int, quint8> s_oscillogramFrameTypeCodes = Vtl15CmgMap<int, quint8>()
        << qMakePair(int(Record::FrameType_128xUChar), quint8(3))
        << qMakePair(int(Record::FrameType_256xUChar), quint8(1))
        << qMakePair(int(Record::FrameType_256xUShort), quint8(2));
    return s_oscillogramFrameTypeCodes;
}

} // namespace

Vtl15CssR26mmOscillogramGet_Request::Vtl15CssR26mmOscillogramGet_Request(Record* record)
    : m_record(record)
{
}

Vtl15CssR26mmOscillogramGet_Request::~Vtl15CssR26mmOscillogramGet_Request() = default;

Status Vtl15CssR26mmOscillogramGet_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto code = frameTypeCodes().constFind(m_record->frameType());
    if (code == frameTypeCodes().constEnd()) {
        qWarning() << "Value not handled in switch:" << m_record->frameType();
        return Status_ArgumentInvalid;
    }
    quint8 channels = 0;
    for (Record::Quantity quantity : Record::quantities()) {
        const int shift = quantity == Record::Quantity_Voltage ? 0 : kCurrentShift;
        for (Wire wire : Record::wiresOf(m_record->channels(quantity)))
            channels |= quint8(wire << shift);
    }
    output = QByteArray(1, char(code.value())) + char(channels) + char(m_record->periods());
    return Status_Ok;
}

Status Vtl15CssR26mmOscillogramGet_Request::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const quint8 code = quint8(input.at(0));
    int frameType = -1;
    for (auto it = frameTypeCodes().constBegin(); it != frameTypeCodes().constEnd(); ++it) {
        if (it.value() == code) {
            frameType = it.key();
            break;
        }
    }
    if (frameType < 0) {
        qWarning() << "Value not handled in switch:" << int(code);
        return Status_ArgumentInvalid;
    }
    const quint8 channels = quint8(input.at(1));
    m_record->setFrameType(frameType);
    m_record->setChannels(Record::Quantity_Voltage, channels & kNibbleMask);
    m_record->setChannels(Record::Quantity_Current, (channels >> kCurrentShift) & kNibbleMask);
    m_record->setPeriods(quint8(input.at(2)));
    return Status_Ok;
}

} // namespace Vtl15
