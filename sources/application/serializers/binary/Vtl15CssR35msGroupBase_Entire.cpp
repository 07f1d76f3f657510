#include "Vtl15CssR35msGroupBase_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupBase_Entire::Vtl15CssR35msGroupBase_Entire(Vtl15CmsR35GroupBase* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupBase_Entire::~Vtl15CssR35msGroupBase_Entire() = default;

Status Vtl15CssR35msGroupBase_Entire::serialize(QByteArray& output)
{
    return R35GroupBytes::writeGroup(m_record, kSizeBytes, output,
                                     [](QByteArray&) { return Status_Ok; });
}

Status Vtl15CssR35msGroupBase_Entire::deserialize(const QByteArray& input)
{
    return R35GroupBytes::readGroup(m_record, kSizeBytes, input, [] { return Status_Ok; });
}

} // namespace Vtl15
