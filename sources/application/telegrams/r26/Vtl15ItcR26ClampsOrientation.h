#pragma once

#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26 clamps orientation telegrams ("OI" reads, "ZI" writes): the record the request
// carries or the answer fills.
class Vtl15ItcR26ClampsOrientation : public Vtl15ItgR26
{
public:
    ~Vtl15ItcR26ClampsOrientation() override;

    const Vtl15CmsR26ClampsOrientation& clampsOrientation() const { return m_record; }
    void setClampsOrientation(const Vtl15CmsR26ClampsOrientation& record) { m_record = record; }

protected:
    Vtl15CmsR26ClampsOrientation m_record;
};

} // namespace Vtl15
