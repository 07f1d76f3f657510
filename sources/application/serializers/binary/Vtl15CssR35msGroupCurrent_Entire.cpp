#include "Vtl15CssR35msGroupCurrent_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CssR35msValueRange_Entire.h"
#include "Vtl15CmsR35ValueRange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupCurrent_Entire::Vtl15CssR35msGroupCurrent_Entire(Vtl15CmsR35GroupCurrent* record)
    : m_record(record)
{ }

Vtl15CssR35msGroupCurrent_Entire::~Vtl15CssR35msGroupCurrent_Entire() = default;

Status Vtl15CssR35msGroupCurrent_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    if (status == Status_Ok) {
        Vtl15CmsR35ValueRange field = m_record->range();
        status = Vtl15CssR35msValueRange_Entire(&field).serialize(bytes);
    }
    if (status == Status_Ok) {
        Vtl15CmsR35ValueRange field = m_record->secondRange();
        status = Vtl15CssR35msValueRange_Entire(&field).serialize(bytes);
    }
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msGroupCurrent_Entire::deserialize(const QByteArray& input)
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
        Vtl15CmsR35ValueRange field = m_record->range();
        status = Vtl15CssR35msValueRange_Entire(&field).deserialize(input.mid(2, 8));
        if (status == Status_Ok)
            m_record->setRange(field);
    }
    if (status == Status_Ok) {
        Vtl15CmsR35ValueRange field = m_record->secondRange();
        status = Vtl15CssR35msValueRange_Entire(&field).deserialize(input.mid(10, 8));
        if (status == Status_Ok)
            m_record->setSecondRange(field);
    }
    return status;
}

} // namespace Vtl15
