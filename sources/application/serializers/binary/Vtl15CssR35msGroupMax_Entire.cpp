#include "Vtl15CssR35msGroupMax_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupMax.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupMax_Entire::Vtl15CssR35msGroupMax_Entire(Vtl15CmsR35GroupMax* record)
    : m_record(record)
{ }

Vtl15CssR35msGroupMax_Entire::~Vtl15CssR35msGroupMax_Entire() = default;

Status Vtl15CssR35msGroupMax_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    if (status == Status_Ok)
        status = R35GroupBytes::appendFloat(bytes, m_record->value());
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msGroupMax_Entire::deserialize(const QByteArray& input)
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
            m_record->setValue(value);
    }
    return status;
}

} // namespace Vtl15
