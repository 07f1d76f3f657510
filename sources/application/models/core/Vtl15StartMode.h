#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of how a recording starts. The codes reach settings images, frames and files and
// never change.
enum StartMode : unsigned char {
    StartMode_Immediately = 1,
    StartMode_Threshold = 2,
    StartMode_AccordingTime = 3,
    StartMode_Inrush = 4
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::StartMode)
