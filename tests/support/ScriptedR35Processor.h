#pragma once

#include "Vtl15IetR35Processor.h"
#include "Vtl15ItgR35.h"

#include <functional>
#include <memory>
#include <vector>

// An exchange of the R35-family handlers for tests: keeps a copy of every telegram handed to it
// and answers with the scripted status; the answer hook may fill the telegram as the analyzer
// would (it runs only when the status is Ok).
class ScriptedR35Processor final : public Vtl15::Vtl15IetR35Processor
{
public:
    Vtl15::Status process(Vtl15::Vtl15ItgR35* telegram) override
    {
        sent.emplace_back(telegram->clone());
        if (status == Vtl15::Status_Ok && answer)
            answer(*telegram);
        return status;
    }

    Vtl15::Status status = Vtl15::Status_Ok;
    std::function<void(Vtl15::Vtl15ItgR35&)> answer;
    std::vector<std::unique_ptr<Vtl15::Vtl15ItgR35>> sent;
};
