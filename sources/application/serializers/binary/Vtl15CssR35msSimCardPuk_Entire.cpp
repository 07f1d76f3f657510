#include "Vtl15CssR35msSimCardPuk_Entire.h"

#include "SimCardCodes.h"
#include "Vtl15CmsR35SimCardPuk.h"

namespace Vtl15 {

Vtl15CssR35msSimCardPuk_Entire::Vtl15CssR35msSimCardPuk_Entire(Vtl15CmsR35SimCardPuk* record)
    : m_record(record)
{
}

Vtl15CssR35msSimCardPuk_Entire::~Vtl15CssR35msSimCardPuk_Entire() = default;

Status Vtl15CssR35msSimCardPuk_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return SimCardCodes::write({m_record->puk()}, output);
}

Status Vtl15CssR35msSimCardPuk_Entire::deserialize(const QByteArray& input)
{
    QStringList codes;
    const Status status = SimCardCodes::read(input, 1, codes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setPuk(codes.first());
    return Status_Ok;
}

} // namespace Vtl15
