#pragma once

#include "Vtl15CclR35OperationProcessor.h"

namespace Vtl15 {

// The live operation processor of the HQZ-R57: the R35 one, reading the analyzer status in the
// HQZ-R57 payload layout. A plain object of the HQZ-R57 live handler.
class Vtl15CclHQZR57OperationProcessor : public Vtl15CclR35OperationProcessor
{
public:
    using Vtl15CclR35OperationProcessor::Vtl15CclR35OperationProcessor;

    // The HQZ-R57 status telegram, then the R35 information telegram.
    Vtl15CmoR35TelegramList analyzerStatusRequests() const override;
    Status takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers, Vtl15CmlR35& data,
                              int& index) override;
};

} // namespace Vtl15
