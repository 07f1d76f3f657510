#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15ItgR26;

// Sends one R26 telegram to the analyzer of the present unit and checks the operation status of
// its answer. The live processor sends through it, so a test can put its own exchange in place.
class Vtl15IetR26Processor
{
public:
    virtual ~Vtl15IetR26Processor() = default;
    // Status_Ok when the answer came with operation status Ok; then the telegram holds it. The
    // exchange's failure as it came; Status_OperationError for another operation status.
    virtual Status process(Vtl15ItgR26* telegram) = 0;
};

} // namespace Vtl15
