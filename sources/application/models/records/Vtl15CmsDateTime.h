#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A date-time exchanged with analyzers as a record: its value is the date-time base. Note that
// isValid() is the record's test and is true even for the null date-time; use isNull() (or the
// date-time base's isValid()) to ask whether a time is set.
class Vtl15CmsDateTime : public Vtl15CmtDateTime, public Vtl15Ims
{
public:
    Vtl15CmsDateTime() = default;
    Vtl15CmsDateTime(const Vtl15CmtDateTime& dateTime);
    // The UTC instant of these fields with zero sub-second parts; fields that form no valid date
    // and time give the null date-time.
    Vtl15CmsDateTime(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                     quint8 second);
    Vtl15CmsDateTime(const Vtl15CmsDateTime&) = default;
    Vtl15CmsDateTime& operator=(const Vtl15CmsDateTime&) = default;
    Vtl15CmsDateTime& operator=(const Vtl15CmtDateTime& dateTime);
    ~Vtl15CmsDateTime() override = default;

    bool isValid() const override { return Vtl15Ims::isValid(); }
    bool isNull() const { return nanoseconds() == 0; }
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsDateTime)
