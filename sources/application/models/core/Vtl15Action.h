#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// The recording action requested for a measurement point (the control section stores 3 to start
// and 1 to stop a recording; the settings adapters translate the value for each analyzer family).
// The values reach telegrams and files and never change; the R26 family also accepts the code 2,
// which has no name here.
enum Action : int {
    Action_ChangePoint = 0,
    Action_Stop = 1,
    Action_Start = 3
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Action)
