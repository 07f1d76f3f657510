#include "Vtl15CssR35mmTimePlot_Entire.h"

#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15CssmgVectorFloat.h"

namespace Vtl15 {

Vtl15CssR35mmTimePlot_Entire::Vtl15CssR35mmTimePlot_Entire(Vtl15CmmR35TimePlot* record)
    : m_record(record)
{
}

Vtl15CssR35mmTimePlot_Entire::~Vtl15CssR35mmTimePlot_Entire() = default;

Status Vtl15CssR35mmTimePlot_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    QByteArray bytes;
    const Status status = Vtl15CssmgVectorFloat(&values, 0).serialize(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmTimePlot_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> values(Vtl15CmmR35TimePlot::kValueCount);
    const Status status = Vtl15CssmgVectorFloat(&values, 0).deserialize(input);
    if (status != Status_Ok)
        return status;
    m_record->setValues(values);
    return Status_Ok;
}

} // namespace Vtl15
