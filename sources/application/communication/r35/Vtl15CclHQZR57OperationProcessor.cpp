#include "Vtl15CclHQZR57OperationProcessor.h"

#include "Vtl15CtsHQZR57AnalyzerStatus.h"
#include "Vtl15CtsR35AnalyzerInfo.h"

namespace Vtl15 {

Vtl15CmoR35TelegramList Vtl15CclHQZR57OperationProcessor::analyzerStatusRequests() const
{
    Vtl15CmoR35TelegramList requests;
    requests.append(Vtl15CtsHQZR57AnalyzerStatus());
    requests.append(Vtl15CtsR35AnalyzerInfo());
    return requests;
}

Status Vtl15CclHQZR57OperationProcessor::takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers,
                                                            Vtl15CmlR35& data, int& index)
{
    return takeStatusAnswer<Vtl15CtsHQZR57AnalyzerStatus>(answers, data, index);
}

} // namespace Vtl15
