#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of the nominal mains frequency of a measurement point. The codes reach settings
// images, frames and files and never change.
enum Frequency : unsigned char {
    Frequency_50Hz = 0,
    Frequency_60Hz = 1,
    Frequency_DC = 2
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Frequency)
