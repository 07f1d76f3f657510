#include "Vtl15CssR26msValueRange_Entire.h"

#include "R26ImageFields.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26ValueRange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msValueRange_Entire::Vtl15CssR26msValueRange_Entire(Vtl15CmsR26ValueRange* record)
    : m_record(record)
{
}

Vtl15CssR26msValueRange_Entire::~Vtl15CssR26msValueRange_Entire() = default;

Status Vtl15CssR26msValueRange_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray image;
    appendR26Float(image, m_record->minimum());
    appendR26Float(image, m_record->maximum());
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msValueRange_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    float minimum = 0.0f;
    float maximum = 0.0f;
    Status status = readR26Float(input, 0, minimum);
    if (status == Status_Ok)
        status = readR26Float(input, kR26FloatSizeBytes, maximum);
    if (status != Status_Ok)
        return status;
    m_record->setMinimum(minimum);
    m_record->setMaximum(maximum);
    return Status_Ok;
}

} // namespace Vtl15
