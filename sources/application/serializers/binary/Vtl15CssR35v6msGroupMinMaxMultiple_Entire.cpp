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
{ }

Vtl15CssR35v6msGroupMinMaxMultiple_Entire::~Vtl15CssR35v6msGroupMinMaxMultiple_Entire() = default;

Status Vtl15CssR35v6msGroupMinMaxMultiple_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    for (auto element : m_record->ranges()) {
        if (status != Status_Ok)
            break;
        status = Vtl15CssR35msValueRange_Entire(&element).serialize(bytes);
    }
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), sizeBytes());
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35v6msGroupMinMaxMultiple_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), sizeBytes());
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    status = R35GroupBytes::readConfig(input, *m_record);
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
}

} // namespace Vtl15
