#pragma once

#include "Vtl15ItsR35RealTimeClock.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35RealTimeClockWrite final : public Vtl15ItsR35RealTimeClock
{
public:
    Vtl15CtsR35RealTimeClockWrite();
    ~Vtl15CtsR35RealTimeClockWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
