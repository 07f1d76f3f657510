#pragma once

#include "Vtl15CmsDateTime.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26 clock telegrams ("OT" reads, "ZT" writes): the date and time (UTC, whole
// seconds) the request carries or the answer fills; 2008-01-01 00:00:00 until filled.
class Vtl15ItcR26Time : public Vtl15ItgR26
{
public:
    Vtl15ItcR26Time();
    ~Vtl15ItcR26Time() override;

    const Vtl15CmsDateTime& time() const { return m_record; }
    void setTime(const Vtl15CmsDateTime& record) { m_record = record; }

protected:
    // Decodes a 7-byte date and time into the record; fields that form no calendar date or no
    // time of day, or a time not after 1970-01-01 00:00:00, give Status_ArgumentInvalid and
    // leave the record unchanged.
    Status decodeTime(const QByteArray& payload);

    Vtl15CmsDateTime m_record;
};

} // namespace Vtl15
