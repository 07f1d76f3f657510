#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Where an analyzer takes its power from, as its status answers report it.
enum PowerSource : int {
    PowerSource_Mains = 0,
    PowerSource_Accumulator = 1
};

// "Vtl15::PowerSource_Mains" or "Vtl15::PowerSource_Accumulator"; another value logs the warning
// "Unknown power source identifier: " with the value and gives "??? [value]".
QString powerSourceName(int source);

} // namespace Vtl15
