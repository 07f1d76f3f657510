#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of the averaging period of recorded data. 255 means not set.
enum Averaging : unsigned char {
    Averaging_HalfPeriod = 1,
    Averaging_Period = 2,
    Averaging_200ms = 3,
    Averaging_1s = 4,
    Averaging_3s = 5,
    Averaging_5s = 6,
    Averaging_10s = 7,
    Averaging_15s = 8,
    Averaging_30s = 9,
    Averaging_1min = 10,
    Averaging_3min = 11,
    Averaging_5min = 12,
    Averaging_10min = 13,
    Averaging_15min = 14,
    Averaging_30min = 15,
    Averaging_60min = 16,
    Averaging_120min = 17,
    Averaging_Pqa10min = 18,
    Averaging_All = 20,
    Averaging_Pqa15min = 21,
    Averaging_Undefined = 255
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Averaging)
