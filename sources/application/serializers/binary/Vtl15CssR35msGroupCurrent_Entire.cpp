#include "Vtl15CssR35msGroupCurrent_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35ValueRange.h"
#include "Vtl15CssR35msValueRange_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupCurrent_Entire::Vtl15CssR35msGroupCurrent_Entire(Vtl15CmsR35GroupCurrent* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupCurrent_Entire::~Vtl15CssR35msGroupCurrent_Entire() = default;

Status Vtl15CssR35msGroupCurrent_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        if (status == Status_Ok) {
            Vtl15CmsR35ValueRange field = m_record->range();
            status = Vtl15CssR35msValueRange_Entire(&field).appendTo(bytes);
        }
        if (status == Status_Ok) {
            Vtl15CmsR35ValueRange field = m_record->secondRange();
            status = Vtl15CssR35msValueRange_Entire(&field).appendTo(bytes);
        }
        return status;
    });
}

Status Vtl15CssR35msGroupCurrent_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [&] {
        Status status = Status_Ok;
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
    });
}

} // namespace Vtl15
