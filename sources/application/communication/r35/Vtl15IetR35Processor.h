#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15ItgR35;

// Sends one R35 telegram to the analyzer of the present unit and checks the error code of its
// answer. The drivers' handlers send through it, so a test can put its own exchange in place.
class Vtl15IetR35Processor
{
public:
    virtual ~Vtl15IetR35Processor() = default;
    // Status_Ok when the answer came with error code Ok; then the telegram holds it.
    virtual Status process(Vtl15ItgR35* telegram) = 0;
};

} // namespace Vtl15
