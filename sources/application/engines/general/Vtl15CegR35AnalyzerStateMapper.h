#pragma once

#include "Vtl15AnalyzerState.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Turns the analyzer state of an R35 status answer into the application's analyzer-state value
// and into the status a connect or status operation ends with. Stateless.
class Vtl15CegR35AnalyzerStateMapper
{
public:
    virtual ~Vtl15CegR35AnalyzerStateMapper();

    // The application's analyzer state (unknown, stopped, in progress, no card, card failure,
    // update; the wire error state gives unknown and the wire state 9 AnalyzerState_Code8).
    // False, and state untouched, for a wire state without a row (3, 6, 10 to 14).
    static bool toAnalyzerState(int wireState, AnalyzerState& state);
    // Status_Ok for a stopped or recording analyzer, else the status that names the trouble.
    // False, and status untouched, for a wire state without a row.
    static bool toStatus(int wireState, Status& status);
};

} // namespace Vtl15
