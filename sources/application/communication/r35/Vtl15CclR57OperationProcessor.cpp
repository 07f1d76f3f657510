/*
 * Swaps the R57 status telegram into the inherited status operation, once in the request list and
 * once as the answer type read back.
 */
#include "Vtl15CclR57OperationProcessor.h"

#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR57AnalyzerStatus.h"

namespace Vtl15 {

Vtl15CmoR35TelegramList Vtl15CclR57OperationProcessor::analyzerStatusRequests() const
{
    Vtl15CmoR35TelegramList requests;
    requests.append(Vtl15CtsR57AnalyzerStatus());
    requests.append(Vtl15CtsR35AnalyzerInfo());
    return requests;
}

Status Vtl15CclR57OperationProcessor::takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers,
                                                         Vtl15CmlR35& data, int& index)
{
    // Moves index on to the information answer only when the status is accepted.
    return takeStatusAnswer<Vtl15CtsR57AnalyzerStatus>(answers, data, index);
}

} // namespace Vtl15
