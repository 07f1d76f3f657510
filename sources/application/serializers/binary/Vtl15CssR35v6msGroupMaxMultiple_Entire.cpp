#include "Vtl15CssR35v6msGroupMaxMultiple_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35v6msGroupMaxMultiple_Entire::Vtl15CssR35v6msGroupMaxMultiple_Entire(
    Vtl15CmsR35GroupMaxMultiple* record, int count)
    : m_record(record)
    , m_count(count < 0 ? 0 : count)
{ }

Vtl15CssR35v6msGroupMaxMultiple_Entire::~Vtl15CssR35v6msGroupMaxMultiple_Entire() = default;

Status Vtl15CssR35v6msGroupMaxMultiple_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    for (auto element : m_record->values()) {
        if (status != Status_Ok)
            break;
        status = R35GroupBytes::appendFloat(bytes, element);
    }
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), sizeBytes());
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35v6msGroupMaxMultiple_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), sizeBytes());
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    status = R35GroupBytes::readConfig(input, *m_record);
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
}

} // namespace Vtl15
