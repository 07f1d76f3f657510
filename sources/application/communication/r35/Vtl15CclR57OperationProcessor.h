#pragma once

#include "Vtl15CclR35OperationProcessor.h"

namespace Vtl15 {

// The live operation processor of the R57: the R35 one, reading the analyzer status in the
// R57 payload layout. A plain object of the R57 live handler.
class Vtl15CclR57OperationProcessor : public Vtl15CclR35OperationProcessor
{
public:
    using Vtl15CclR35OperationProcessor::Vtl15CclR35OperationProcessor;

    // The R57 status telegram, then the R35 information telegram.
    Vtl15CmoR35TelegramList analyzerStatusRequests() const override;
    Status takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers, Vtl15CmlR35& data,
                              int& index) override;
};

} // namespace Vtl15
