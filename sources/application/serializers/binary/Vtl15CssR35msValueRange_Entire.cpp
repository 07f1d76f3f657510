#include "Vtl15CssR35msValueRange_Entire.h"

#include "R35FloatFields.h"
#include "Vtl15CmsR35ValueRange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const std::array<R35FloatFields::Field<Vtl15CmsR35ValueRange>, 2> kFields = {{
    {&Vtl15CmsR35ValueRange::minimum, &Vtl15CmsR35ValueRange::setMinimum},
    {&Vtl15CmsR35ValueRange::maximum, &Vtl15CmsR35ValueRange::setMaximum},
}};

} // namespace

Vtl15CssR35msValueRange_Entire::Vtl15CssR35msValueRange_Entire(Vtl15CmsR35ValueRange* record)
    : m_record(record)
{
}

Vtl15CssR35msValueRange_Entire::~Vtl15CssR35msValueRange_Entire() = default;

Status Vtl15CssR35msValueRange_Entire::serialize(QByteArray& output)
{
    return R35FloatFields::write(m_record, kFields, output);
}

Status Vtl15CssR35msValueRange_Entire::deserialize(const QByteArray& input)
{
    return R35FloatFields::read(m_record, kFields, input);
}

} // namespace Vtl15
