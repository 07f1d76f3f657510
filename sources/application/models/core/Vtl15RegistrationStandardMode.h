#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// The norm a recording is evaluated against while the analyzer records. An integer-wide code that
// settings images and frames carry; a value read from an analyzer may lie outside the list and is
// kept as it is.
enum class RegistrationStandardMode : int {
    Disabled = 0,
    EN50160 = 1,
    Polish = 2,
    GOST = 3,
    IEEE_519 = 4,
    Chilean = 5,
    NEC22087 = 6,
    Microinstallations_1s = 7,
    Microinstallations_5s = 8,
    Microinstallations_10s = 9,
    Microinstallations_30s = 10
};

// "RegistrationStandardMode::EN50160" and so on; any other value gives "??? [n]".
QString registrationStandardModeToString(RegistrationStandardMode mode);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::RegistrationStandardMode)
