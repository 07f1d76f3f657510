#pragma once

#include "R35PointPayload.h"
#include "Vtl15ItsR35MeasurementPoint.h"

namespace Vtl15 {

// Writes one measurement point in the layout of Codec: the request is the point as Codec writes
// it, the answer is empty. One instance per layout; instances of different codecs never compare
// equal.
template <typename Codec>
class Vtl15TtsMeasurementPointWrite final : public Vtl15ItsR35MeasurementPoint
{
public:
    Vtl15TtsMeasurementPointWrite()
        : Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation_Write)
    {
    }
    ~Vtl15TtsMeasurementPointWrite() override = default;

    Vtl15ItgR35* clone() const override { return new Vtl15TtsMeasurementPointWrite(*this); }
    bool isEqual(const Vtl15ItgR35& other) const override
    {
        return Vtl15ItsR35MeasurementPoint::isEqual(other);
    }
    QByteArray requestPayload() override
    {
        QByteArray bytes;
        const Status status = R35PointPayload::encode<Codec>(m_record, bytes);
        return payloadResult(status, bytes);
    }
    Status setRequestPayload(const QByteArray& payload) override
    {
        return setStatus(R35PointPayload::decode<Codec>(m_record, payload));
    }
};

} // namespace Vtl15
