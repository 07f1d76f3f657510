#include "Vtl15CssR26msVoltageThreshold_Entire.h"

#include "R26ImageFields.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26VoltageThreshold.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msVoltageThreshold_Entire::Vtl15CssR26msVoltageThreshold_Entire(
    Vtl15CmsR26VoltageThreshold* record)
    : m_record(record)
{
}

Vtl15CssR26msVoltageThreshold_Entire::~Vtl15CssR26msVoltageThreshold_Entire() = default;

Status Vtl15CssR26msVoltageThreshold_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray image;
    appendR26Float(image, m_record->fall());
    appendR26Float(image, m_record->supertension());
    appendR26Float(image, m_record->powerFailure());
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msVoltageThreshold_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    float fall = 0.0f;
    float supertension = 0.0f;
    float powerFailure = 0.0f;
    Status status = readR26Float(input, 0, fall);
    if (status == Status_Ok)
        status = readR26Float(input, kR26FloatSizeBytes, supertension);
    if (status == Status_Ok)
        status = readR26Float(input, 2 * kR26FloatSizeBytes, powerFailure);
    if (status != Status_Ok)
        return status;
    m_record->setFall(fall);
    m_record->setSupertension(supertension);
    m_record->setPowerFailure(powerFailure);
    return Status_Ok;
}

} // namespace Vtl15
