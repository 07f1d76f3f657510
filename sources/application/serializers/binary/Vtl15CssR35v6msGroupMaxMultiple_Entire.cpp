#include "Vtl15CssR35v6msGroupMaxMultiple_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35v6msGroupMaxMultiple_Entire::Vtl15CssR35v6msGroupMaxMultiple_Entire(
    Vtl15CmsR35GroupMaxMultiple* record, int count)
    : m_record(record)
    , m_count(count < 0 ? 0 : count)
{
}

Vtl15CssR35v6msGroupMaxMultiple_Entire::~Vtl15CssR35v6msGroupMaxMultiple_Entire() = default;

Status Vtl15CssR35v6msGroupMaxMultiple_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, sizeBytes(), output, [&](QByteArray& bytes) {
        Status status = Status_Ok;
        for (auto element : m_record->values()) {
            if (status != Status_Ok)
                break;
            status = R35GroupBytes::appendFloat(bytes, element);
        }
        return status;
    });
}

Status Vtl15CssR35v6msGroupMaxMultiple_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, sizeBytes(), input, [&] {
        Status status = Status_Ok;
        QVector<float> values = m_record->values();
        values.resize(m_count);
        for (int i = 0; status == Status_Ok && i < m_count; ++i) {
            float value = 0.0f;
            status = R35GroupBytes::readFloat(input, 2 + kElementSizeBytes * i, value);
            if (status == Status_Ok) {
                values[i] = value;
                m_record->setValues(values);
            }
        }
        return status;
    });
}

} // namespace Vtl15
