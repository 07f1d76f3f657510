#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmsDateTime;

// Codec of "DateTime": a date-time record as its UTC fields, year to microsecond.
class Vtl15CsxmsDateTime final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmsDateTime(Vtl15CmsDateTime* dateTime, QDomElement* parent);

    QString tagName() const override;
    // Replaces the record with the date-time of the fields. Fields that form no date-time, and a
    // field beyond its width (a year above 65535, a month above 255 ...), give the null one with
    // the warning "invalid date time:"; a field that is no number reads as 0.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsDateTime* m_dateTime = nullptr;
};

} // namespace Vtl15
