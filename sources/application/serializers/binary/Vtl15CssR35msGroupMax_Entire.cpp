#include "Vtl15CssR35msGroupMax_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupMax.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupMax_Entire::Vtl15CssR35msGroupMax_Entire(Vtl15CmsR35GroupMax* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupMax_Entire::~Vtl15CssR35msGroupMax_Entire() = default;

Status Vtl15CssR35msGroupMax_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok)
            status = R35GroupBytes::appendFloat(bytes, m_record->value());
        return status;
    });
}

Status Vtl15CssR35msGroupMax_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            float value = 0.0f;
            status = R35GroupBytes::readFloat(input, 2, value);
            if (status == Status_Ok)
                m_record->setValue(value);
        }
        return status;
    });
}

} // namespace Vtl15
