#pragma once

#include "Vtl15CmsR26kxPortSettings.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26kx port-settings telegrams ("OU" reads, "ZU" writes): the line settings the
// request carries or the answer fills.
class Vtl15ItcR26kxPortSettings : public Vtl15ItgR26
{
public:
    ~Vtl15ItcR26kxPortSettings() override;

    const Vtl15CmsR26kxPortSettings& portSettings() const { return m_record; }
    void setPortSettings(const Vtl15CmsR26kxPortSettings& record) { m_record = record; }

protected:
    Vtl15CmsR26kxPortSettings m_record;
};

} // namespace Vtl15
