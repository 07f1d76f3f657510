#pragma once

#include "R35PointPayload.h"
#include "Vtl15ItsR35MeasurementPoint.h"

#include <typeinfo>

namespace Vtl15 {

// Reads one measurement point in the layout of Codec: the request is the point's code byte, the
// answer the point as Codec writes it. One instance per layout; instances of different codecs
// never compare equal.
template <typename Codec>
class Vtl15TtsMeasurementPointRead final : public Vtl15ItsR35MeasurementPoint
{
public:
    Vtl15TtsMeasurementPointRead()
        : Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation_Read)
    {
    }
    ~Vtl15TtsMeasurementPointRead() override = default;

    Vtl15ItgR35* clone() const override { return new Vtl15TtsMeasurementPointRead(*this); }
    bool isEqual(const Vtl15ItgR35& other) const override
    {
        return Vtl15ItsR35MeasurementPoint::isEqual(other);
    }
    // Status_SizeInvalid unless the code is one byte.
    QByteArray requestPayload() override { return encodePointNumber(); }
    Status setRequestPayload(const QByteArray& payload) override
    {
        return decodePointNumber(payload);
    }
    QByteArray answerPayload() override
    {
        QByteArray bytes;
        const Status status = R35PointPayload::encode<Codec>(m_record, bytes);
        return payloadResult(status, bytes);
    }
    Status setAnswerPayload(const QByteArray& payload) override
    {
        return setStatus(R35PointPayload::decode<Codec>(m_record, payload));
    }
};

} // namespace Vtl15
