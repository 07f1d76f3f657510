#pragma once

#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26 memory allocation telegrams ("OP" reads, "ZP" writes): the record the request
// carries or the answer fills.
class Vtl15ItcR26MemoryAllocation : public Vtl15ItgR26
{
public:
    ~Vtl15ItcR26MemoryAllocation() override;

    const Vtl15CmsR26MemoryAllocation& memoryAllocation() const { return m_record; }
    void setMemoryAllocation(const Vtl15CmsR26MemoryAllocation& record) { m_record = record; }

protected:
    Vtl15CmsR26MemoryAllocation m_record;
};

} // namespace Vtl15
