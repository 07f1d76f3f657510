/*
 * Fills the date-time base either from an existing value or from separate fields.
 */
#include "Vtl15CmsDateTime.h"

namespace Vtl15 {

Vtl15CmsDateTime::Vtl15CmsDateTime(const Vtl15CmtDateTime& dateTime)
    : Vtl15CmtDateTime(dateTime)
{
}

Vtl15CmsDateTime::Vtl15CmsDateTime(quint16 year, quint8 month, quint8 day, quint8 hour,
                                   quint8 minute, quint8 second)
{
    setDateTime(year, month, day, hour, minute, second);
}

Vtl15CmsDateTime& Vtl15CmsDateTime::operator=(const Vtl15CmtDateTime& dateTime)
{
    // The qualified call is needed: writing *this = dateTime would select this same operator and
    // recurse.
    Vtl15CmtDateTime::operator=(dateTime);
    return *this;
}

} // namespace Vtl15
