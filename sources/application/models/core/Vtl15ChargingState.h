#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The charging state of an analyzer's accumulator, as its status answers report it.
enum ChargingState : int {
    ChargingState_Done = 0,
    ChargingState_Paused = 1,
    ChargingState_InProgress = 2,
    ChargingState_Precharging = 3
};

// "Vtl15::ChargingState_Done" and so on; another value logs the warning "Unknown charging state
// identifier: " with the value and gives "??? [value]".
QString chargingStateName(int state);

} // namespace Vtl15
