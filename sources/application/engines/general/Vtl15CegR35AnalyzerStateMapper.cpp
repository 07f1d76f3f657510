#include "Vtl15CegR35AnalyzerStateMapper.h"

#include "Vtl15CmgMap.h"
#include "Vtl15R35AnalyzerStates.h"

namespace Vtl15 {

namespace {

// The wire states share their enumerator names with the application's states; Wire names the
// first, the application's are written with their namespace.
namespace Wire = AnalyzerStateSpace;

// Wire state, application state, status: one row per state the analyzer may report.
struct Row
{
    int wireState;
    AnalyzerState applicationState;
    Status status;
};

constexpr Row kRows[] = {
    {Wire::AnalyzerState_Unknown, Vtl15::AnalyzerState_Unknown, Status_Analyzer_Unknown},
    {Wire::AnalyzerState_Stopped, Vtl15::AnalyzerState_Stopped, Status_Ok},
    {Wire::AnalyzerState_InProgress, Vtl15::AnalyzerState_InProgress, Status_Ok},
    {Wire::AnalyzerState_NoCard, Vtl15::AnalyzerState_NoCard, Status_Analyzer_Card_NotPresent},
    {Wire::AnalyzerState_CardFailure, Vtl15::AnalyzerState_CardFailure,
     Status_Analyzer_Card_Failure},
    {Wire::AnalyzerState_Update, Vtl15::AnalyzerState_Update, Status_Analyzer_Update},
    {Wire::AnalyzerState_Error, Vtl15::AnalyzerState_Unknown, Status_Analyzer_Unknown},
    // A state without a name of its own; the analyzer works normally in it.
    {9, Vtl15::AnalyzerState_Code8, Status_Ok},
};

const Vtl15CmgMap<int, AnalyzerState>& applicationStates()
{
    static const Vtl15CmgMap<int, AnalyzerState> table = [] {
        Vtl15CmgMap<int, AnalyzerState> rows;
        for (const Row& row : kRows)
            rows << qMakePair(row.wireState, row.applicationState);
        return rows;
    }();
    return table;
}

const Vtl15CmgMap<int, Status>& statuses()
{
    static const Vtl15CmgMap<int, Status> table = [] {
        Vtl15CmgMap<int, Status> rows;
        for (const Row& row : kRows)
            rows << qMakePair(row.wireState, row.status);
        return rows;
    }();
    return table;
}

} // namespace

Vtl15CegR35AnalyzerStateMapper::~Vtl15CegR35AnalyzerStateMapper() = default;

bool Vtl15CegR35AnalyzerStateMapper::toAnalyzerState(int wireState, AnalyzerState& state)
{
    const auto found = applicationStates().constFind(wireState);
    if (found == applicationStates().constEnd())
        return false;
    state = found.value();
    return true;
}

bool Vtl15CegR35AnalyzerStateMapper::toStatus(int wireState, Status& status)
{
    const auto found = statuses().constFind(wireState);
    if (found == statuses().constEnd())
        return false;
    status = found.value();
    return true;
}

} // namespace Vtl15
