#pragma once

#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26 protection telegrams ("OZ" reads, "ZZ" writes): the protection record the
// request carries or the answer fills.
class Vtl15ItcR26RegistrationProtection : public Vtl15ItgR26
{
public:
    ~Vtl15ItcR26RegistrationProtection() override;

    const Vtl15CmsR26RegistrationProtection& registrationProtection() const { return m_record; }
    void setRegistrationProtection(const Vtl15CmsR26RegistrationProtection& record)
    {
        m_record = record;
    }

protected:
    Vtl15CmsR26RegistrationProtection m_record;
};

} // namespace Vtl15
