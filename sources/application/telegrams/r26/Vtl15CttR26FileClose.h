#pragma once

#include "Vtl15IttR26FileOperation.h"

namespace Vtl15 {

// Closes a file on an R26 analyzer's card after writing ("FQ"); the answer is a status.
class Vtl15CttR26FileClose final : public Vtl15IttR26FileOperation
{
public:
    Vtl15CttR26FileClose() = default;
    ~Vtl15CttR26FileClose() override;

    QByteArray commandCode() const override;
};

} // namespace Vtl15
