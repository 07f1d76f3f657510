#pragma once

#include "Vtl15IasR26.h"

namespace Vtl15 {

class Vtl15CmsDateTime;
class Vtl15CpsTimeDateTime;

// Moves the analyzer clock between the settings presenter's date-time group and the R26
// date-time record. The group is the presenter's, whatever the document index.
class Vtl15CasR26aTime : public Vtl15IasR26
{
public:
    using Vtl15IasR26::Vtl15IasR26;
    ~Vtl15CasR26aTime() override = default;

    // The group worked on; null (logged) without a document source.
    virtual Vtl15CpsTimeDateTime* timeDateTime() const;

    // The R26 clock keeps no zone: the offset becomes 0 and summer time off.
    void read(const Vtl15CmsDateTime& dateTime) const;
    void write(Vtl15CmsDateTime& dateTime) const;
};

} // namespace Vtl15
