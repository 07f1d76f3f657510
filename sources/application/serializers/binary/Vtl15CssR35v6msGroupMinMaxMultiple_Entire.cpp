#include "Vtl15CssR35v6msGroupMinMaxMultiple_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35ValueRange.h"
#include "Vtl15CssR35msValueRange_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35v6msGroupMinMaxMultiple_Entire::Vtl15CssR35v6msGroupMinMaxMultiple_Entire(
    Vtl15CmsR35GroupMinMaxMultiple* record, int count)
    : m_record(record)
    , m_count(count < 0 ? 0 : count)
{
}

Vtl15CssR35v6msGroupMinMaxMultiple_Entire::~Vtl15CssR35v6msGroupMinMaxMultiple_Entire() = default;

Status Vtl15CssR35v6msGroupMinMaxMultiple_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, sizeBytes(), output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        for (auto element : m_record->ranges()) {
            if (status != Status_Ok)
                break;
            status = Vtl15CssR35msValueRange_Entire(&element).appendTo(bytes);
        }
        return status;
    });
}

Status Vtl15CssR35v6msGroupMinMaxMultiple_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, sizeBytes(), input, [&] {
        Status status = Status_Ok;
        QVector<Vtl15CmsR35ValueRange> ranges = m_record->ranges();
        ranges.resize(m_count);
        for (int i = 0; status == Status_Ok && i < m_count; ++i) {
            Vtl15CmsR35ValueRange range;
            status = Vtl15CssR35msValueRange_Entire(&range).deserialize(
                input.mid(2 + kElementSizeBytes * i, kElementSizeBytes));
            if (status == Status_Ok) {
                ranges[i] = range;
                m_record->setRanges(ranges);
            }
        }
        return status;
    });
}

} // namespace Vtl15
