#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// Number of one of the four scheduled recording periods of a measurement point. The values reach
// settings images and files and never change.
enum RegistrationPeriod : int {
    RegistrationPeriod_1 = 1,
    RegistrationPeriod_2 = 2,
    RegistrationPeriod_3 = 3,
    RegistrationPeriod_4 = 4
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::RegistrationPeriod)
