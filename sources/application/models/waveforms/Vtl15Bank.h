#pragma once

namespace Vtl15 {

// The side of a graph's vertical scale: 0 the left scale, 1 the right one.
enum Bank : int {
    Bank_Left = 0,
    Bank_Right = 1
};

} // namespace Vtl15
