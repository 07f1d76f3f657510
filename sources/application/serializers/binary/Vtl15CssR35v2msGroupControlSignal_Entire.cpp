#include "Vtl15CssR35v2msGroupControlSignal_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupControlSignal.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35v2msGroupControlSignal_Entire::Vtl15CssR35v2msGroupControlSignal_Entire(
    Vtl15CmsR35GroupControlSignal* record)
    : m_record(record)
{ }

Vtl15CssR35v2msGroupControlSignal_Entire::~Vtl15CssR35v2msGroupControlSignal_Entire() = default;

Status Vtl15CssR35v2msGroupControlSignal_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->frequency());
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->threshold());
    if (status == Status_Ok)
        R35GroupBytes::appendUInt16(bytes, m_record->registrationTime());
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35v2msGroupControlSignal_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    status = R35GroupBytes::readConfig(input, *m_record);
    if (status == Status_Ok) {
        float value = 0.0f;
        status = R35GroupBytes::readFloat(input, 2, value);
        if (status == Status_Ok)
            m_record->setFrequency(value);
    }
    if (status == Status_Ok) {
        float value = 0.0f;
        status = R35GroupBytes::readFloat(input, 6, value);
        if (status == Status_Ok)
            m_record->setThreshold(value);
    }
    if (status == Status_Ok) {
        quint16 value = 0;
        status = R35GroupBytes::readUInt16(input, 10, value);
        if (status == Status_Ok)
            m_record->setRegistrationTime(value);
    }
    return status;
}

} // namespace Vtl15
