/*
 * Translates a reported R26 analyzer state through two constant tables, one leading to a Status
 * and one to the application's state. Both public methods pass their table to the same lookup, so
 * an unlisted value is logged and refused alike in each. The tables are built on first use and
 * only read afterwards.
 */
#include "Vtl15CegR26AnalyzerStateMapper.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using R26State = Vtl15CegR26AnalyzerStateMapper::R26State;

// Three states share Status_Ok, so a caller that must tell Stopped from InProgress needs
// toAnalyzerState as well.
const Vtl15CmgMap<R26State, Status>& stateStatuses()
{
    using Row = QPair<R26State, Status>;
    static const Vtl15CmgMap<R26State, Status> kStatuses = Vtl15CmgMap<R26State, Status>()
        << Row(R26State::AnalyzerState_Unknown, Status_Ok)
        << Row(R26State::AnalyzerState_Stopped, Status_Ok)
        << Row(R26State::AnalyzerState_InProgress, Status_Ok)
        << Row(R26State::AnalyzerState_Format, Status_Analyzer_Card_Format)
        << Row(R26State::AnalyzerState_NoCard, Status_Analyzer_Card_NotPresent)
        << Row(R26State::AnalyzerState_CardFailure, Status_Analyzer_Card_Failure)
        << Row(R26State::AnalyzerState_EnterPin, Status_Analyzer_Card_Mismatch)
        << Row(R26State::AnalyzerState_Update, Status_Analyzer_Update);
    return kStatuses;
}

// Pairs the states by enumerator rather than casting the number, so a value without a row is
// refused instead of passing through as an application state.
const Vtl15CmgMap<R26State, AnalyzerState>& applicationStates()
{
    using Row = QPair<R26State, AnalyzerState>;
    static const Vtl15CmgMap<R26State, AnalyzerState> kStates =
        Vtl15CmgMap<R26State, AnalyzerState>()
        << Row(R26State::AnalyzerState_Unknown, AnalyzerState_Unknown)
        << Row(R26State::AnalyzerState_Stopped, AnalyzerState_Stopped)
        << Row(R26State::AnalyzerState_InProgress, AnalyzerState_InProgress)
        << Row(R26State::AnalyzerState_Format, AnalyzerState_Format)
        << Row(R26State::AnalyzerState_NoCard, AnalyzerState_NoCard)
        << Row(R26State::AnalyzerState_CardFailure, AnalyzerState_CardFailure)
        << Row(R26State::AnalyzerState_EnterPin, AnalyzerState_EnterPin)
        << Row(R26State::AnalyzerState_Update, AnalyzerState_Update);
    return kStates;
}

// Shared by both tables, whose value types differ. The result tells whether value was written.
template <typename Value>
bool lookUp(const Vtl15CmgMap<R26State, Value>& table, R26State state, Value& value)
{
    const auto found = table.constFind(state);
    if (found == table.constEnd()) {
        // The cast logs the raw number, which works even for a value that has no enumerator.
        qWarning() << "invalid state identifier:" << int(state);
        return false;
    }
    // Reached only after a hit, so on failure the caller keeps what the variable held before.
    value = found.value();
    return true;
}

} // namespace

Vtl15CegR26AnalyzerStateMapper::~Vtl15CegR26AnalyzerStateMapper() = default;

bool Vtl15CegR26AnalyzerStateMapper::toStatus(R26State state, Status& status)
{
    return lookUp(stateStatuses(), state, status);
}

bool Vtl15CegR26AnalyzerStateMapper::toAnalyzerState(R26State state, AnalyzerState& analyzerState)
{
    return lookUp(applicationStates(), state, analyzerState);
}

} // namespace Vtl15
