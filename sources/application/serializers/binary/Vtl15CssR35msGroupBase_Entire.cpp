#include "Vtl15CssR35msGroupBase_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupBase_Entire::Vtl15CssR35msGroupBase_Entire(Vtl15CmsR35GroupBase* record)
    : m_record(record)
{ }

Vtl15CssR35msGroupBase_Entire::~Vtl15CssR35msGroupBase_Entire() = default;

Status Vtl15CssR35msGroupBase_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);

    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msGroupBase_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    status = R35GroupBytes::readConfig(input, *m_record);

    return status;
}

} // namespace Vtl15
