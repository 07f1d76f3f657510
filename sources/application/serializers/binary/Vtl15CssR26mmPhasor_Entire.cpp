#include "Vtl15CssR26mmPhasor_Entire.h"

#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CssmgVectorFloat.h"

namespace Vtl15 {

Vtl15CssR26mmPhasor_Entire::Vtl15CssR26mmPhasor_Entire(Vtl15CmmR26Phasor* record)
    : m_record(record)
{
}

Vtl15CssR26mmPhasor_Entire::~Vtl15CssR26mmPhasor_Entire() = default;

Status Vtl15CssR26mmPhasor_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    return Vtl15CssmgVectorFloat(&values, 0).serialize(output);
}

Status Vtl15CssR26mmPhasor_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    const Status status = Vtl15CssmgVectorFloat(&values, 0).deserialize(input);
    if (status == Status_Ok)
        m_record->setValues(values);
    return status;
}

} // namespace Vtl15
