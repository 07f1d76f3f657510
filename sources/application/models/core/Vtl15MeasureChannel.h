#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of the wire or wire pair of a value type: its second byte.
enum MeasureChannel : unsigned char {
    MeasureChannel_L1N = 0,
    MeasureChannel_L2N = 1,
    MeasureChannel_L3N = 2,
    MeasureChannel_NPE = 3,
    MeasureChannel_L1L2 = 4,
    MeasureChannel_L2L3 = 5,
    MeasureChannel_L3L1 = 6,
    MeasureChannel_L1 = 7,
    MeasureChannel_L2 = 8,
    MeasureChannel_L3 = 9,
    MeasureChannel_N = 10,
    MeasureChannel_L1PE = 11,
    MeasureChannel_L2PE = 12,
    MeasureChannel_L3PE = 13,
    MeasureChannel_Total = 14,
    MeasureChannel_ACDC = 15,
    MeasureChannel_DC = 16,
    MeasureChannel_AC = 17,
    MeasureChannel_Any = 254,
    MeasureChannel_Unknown = 255
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::MeasureChannel)
