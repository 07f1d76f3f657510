#include "Vtl15CegR35AnalyzerStateMapper.h"

#include "Vtl15CmgMap.h"
#include "Vtl15R35AnalyzerStates.h"

namespace Vtl15 {

namespace {

using namespace AnalyzerStateSpace;

// Wire state, application state, status: one row per state the analyzer may report.
struct Row
{
    int wireState;
    int applicationState;
    Status status;
};

constexpr Row kRows[] = {
    {AnalyzerState_Unknown, 0, Status_Analyzer_Unknown},
    {AnalyzerState_Stopped, 1, Status_Ok},
    {AnalyzerState_InProgress, 2, Status_Ok},
    {AnalyzerState_NoCard, 4, Status_Analyzer_Card_NotPresent},
    {AnalyzerState_CardFailure, 5, Status_Analyzer_Card_Failure},
    {AnalyzerState_Update, 7, Status_Analyzer_Update},
    {AnalyzerState_Error, 0, Status_Analyzer_Unknown},
    // A state without a name of its own; the analyzer works normally in it.
    {9, 8, Status_Ok},
};

const Vtl15CmgMap<int, int>& applicationStates()
{
    static const Vtl15CmgMap<int, int> table = [] {
        Vtl15CmgMap<int, int> rows;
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

bool Vtl15CegR35AnalyzerStateMapper::toAnalyzerState(int wireState, int& state)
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
