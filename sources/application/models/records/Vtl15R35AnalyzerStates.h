#pragma once

#include "Vtl15ChargingState.h"
#include "Vtl15PowerSource.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// The state, power source and charging codes that an R35-family analyzer reports in its status
// answer, with their log texts. The values come from the analyzer and never change.
namespace Vtl15 {

namespace AnalyzerStateSpace {

enum AnalyzerState : int {
    AnalyzerState_Unknown = 0,
    AnalyzerState_Stopped = 1,
    AnalyzerState_InProgress = 2,
    AnalyzerState_NoCard = 4,
    AnalyzerState_CardFailure = 5,
    AnalyzerState_Update = 7,
    AnalyzerState_Error = 8,
    AnalyzerState_NoSdCardAndStart = 11,
    AnalyzerState_NoSdCardAndStop = 12,
    AnalyzerState_OkSdCardAndStart = 13,
    AnalyzerState_OkSdCardAndStop = 14
};

// "AnalyzerStateSpace::AnalyzerState::AnalyzerState_Stopped" and so on; another value (9 among
// them) gives "??? [n]".
QString analyzerStateToString(int state);

} // namespace AnalyzerStateSpace

// The names of the power source and charging codes (powerSourceName, chargingStateName): another
// value is logged and gives "??? [n]".
QString powerSourceToString(int source);
QString chargingStateToString(int state);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::AnalyzerStateSpace::AnalyzerState)
Q_DECLARE_METATYPE(Vtl15::PowerSource)
Q_DECLARE_METATYPE(Vtl15::ChargingState)
