#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// The highest harmonic order a measurement point records. The value is the order itself.
enum Harmonics : int {
    Harmonics_40 = 40,
    Harmonics_50 = 50,
    Harmonics_65 = 65
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Harmonics)
