#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The A1 set an aggregate import writes for the block classes it takes: 3 when the classes
// hold both 1 and 2, the class itself when there is exactly one, otherwise 0 (the user's "A1").
// Order and repeats of the other classes do not matter.
int pqaClassSetCode(const QVector<int>& classes);

} // namespace Vtl15
