#pragma once

#include "Vtl15ItsR35GsmAlarmList.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35GsmAlarmListWrite final : public Vtl15ItsR35GsmAlarmList
{
public:
    Vtl15CtsR35GsmAlarmListWrite();
    ~Vtl15CtsR35GsmAlarmListWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
