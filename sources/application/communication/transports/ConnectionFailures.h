#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// A host the program cannot reach is told once, not at every scan that tries it again: the next
// failure to reach it is told once it has been reached in between. Any thread.
namespace ConnectionFailures {

// Whether the failure to reach the address is to be told: true the first time since the address
// was last reached (or ever), false after that.
bool tellFailure(const QString& address);
// The address was reached: its next failure is told again.
void reached(const QString& address);

} // namespace ConnectionFailures

} // namespace Vtl15
