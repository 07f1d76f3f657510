#pragma once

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

enum PowerSource : int {
    PowerSource_Mains = 0,
    PowerSource_Accumulator = 1
};

enum ChargingState : int {
    ChargingState_Done = 0,
    ChargingState_Paused = 1,
    ChargingState_InProgress = 2,
    ChargingState_Precharging = 3
};

// "Vtl15::PowerSource_Mains" and so on; another value is logged and gives "??? [n]".
QString powerSourceToString(int source);
// "Vtl15::ChargingState_Done" and so on; another value is logged and gives "??? [n]".
QString chargingStateToString(int state);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::AnalyzerStateSpace::AnalyzerState)
Q_DECLARE_METATYPE(Vtl15::PowerSource)
Q_DECLARE_METATYPE(Vtl15::ChargingState)
