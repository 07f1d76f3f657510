#pragma once

#include "Vtl15ImotSMSAlarm.h"

namespace Vtl15 {

// Overwrites the first entries of the analyzer's SMS alarm list with the operation's entries.
class Vtl15CmotSMSAlarmWrite final : public Vtl15ImotSMSAlarm
{
public:
    Vtl15CmotSMSAlarmWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotSMSAlarmWrite(*this); }
    Operation type() const override { return Operation_SMSAlarmWrite; }
};

} // namespace Vtl15
