#include "Vtl15CssR35v2msGroupControlSignal_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupControlSignal.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35v2msGroupControlSignal_Entire::Vtl15CssR35v2msGroupControlSignal_Entire(
    Vtl15CmsR35GroupControlSignal* record)
    : m_record(record)
{
}

Vtl15CssR35v2msGroupControlSignal_Entire::~Vtl15CssR35v2msGroupControlSignal_Entire() = default;

Status Vtl15CssR35v2msGroupControlSignal_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok)
            status = R35GroupBytes::appendFloat(bytes, m_record->frequency());
        if (status == Status_Ok)
            status = R35GroupBytes::appendFloat(bytes, m_record->threshold());
        if (status == Status_Ok)
            R35GroupBytes::appendUInt16(bytes, m_record->registrationTime());
        return status;
    });
}

Status Vtl15CssR35v2msGroupControlSignal_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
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
    });
}

} // namespace Vtl15
