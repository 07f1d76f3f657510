#pragma once

#include "Vtl15ImotSMSAlarm.h"

namespace Vtl15 {

// Reads the analyzer's SMS alarm list.
class Vtl15CmotSMSAlarmRead final : public Vtl15ImotSMSAlarm
{
public:
    Vtl15CmotSMSAlarmRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotSMSAlarmRead(*this); }
    Operation type() const override { return Operation_SMSAlarmRead; }
};

} // namespace Vtl15
