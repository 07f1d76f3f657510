#pragma once

namespace Vtl15 {

// The application's analyzer states, into which the states each family reports are mapped. The
// values 0 to 7 are the R26 family's own state numbers; 8 is what the R35 family's wire state 9,
// a state without a name of its own, maps to.
enum AnalyzerState : int {
    AnalyzerState_Unknown = 0,
    AnalyzerState_Stopped = 1,
    AnalyzerState_InProgress = 2,
    AnalyzerState_Format = 3,
    AnalyzerState_NoCard = 4,
    AnalyzerState_CardFailure = 5,
    AnalyzerState_EnterPin = 6,
    AnalyzerState_Update = 7,
    AnalyzerState_Code8 = 8
};

} // namespace Vtl15
