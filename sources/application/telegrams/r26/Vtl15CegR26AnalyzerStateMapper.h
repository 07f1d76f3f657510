#pragma once

#include "Vtl15AnalyzerState.h"
#include "Vtl15CmsR26AnalyzerState.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Turns the state an R26 analyzer reports into the Status of opening a session with it and into
// the application's analyzer state.
class Vtl15CegR26AnalyzerStateMapper
{
public:
    using R26State = Vtl15CmsR26AnalyzerState::AnalyzerState;

    virtual ~Vtl15CegR26AnalyzerStateMapper();

    // Unknown, Stopped and InProgress give Status_Ok; Format, NoCard, CardFailure, EnterPin and
    // Update the card and update statuses. A value outside the table logs "invalid state
    // identifier:" and gives false, status untouched.
    static bool toStatus(R26State state, Status& status);
    // The application state of the same number (0 to 7); false as above.
    static bool toAnalyzerState(R26State state, AnalyzerState& analyzerState);
};

} // namespace Vtl15
