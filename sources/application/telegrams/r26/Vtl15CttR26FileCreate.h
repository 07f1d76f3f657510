#pragma once

#include "Vtl15IttR26FileOperation.h"

namespace Vtl15 {

// Creates a file in the current directory of an R26 analyzer's card ("FA"); the answer is a
// status.
class Vtl15CttR26FileCreate final : public Vtl15IttR26FileOperation
{
public:
    Vtl15CttR26FileCreate() = default;
    ~Vtl15CttR26FileCreate() override;

    QByteArray commandCode() const override;
};

} // namespace Vtl15
