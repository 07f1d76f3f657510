#include "Vtl15CssR26msAverages_Current.h"

#include "Vtl15CssR26msAverages_Entire.h"

namespace Vtl15 {

Vtl15CssR26msAverages_Current::Vtl15CssR26msAverages_Current(Vtl15CmsR26Averages* averages)
    : m_averages(averages)
{
}

Vtl15CssR26msAverages_Current::~Vtl15CssR26msAverages_Current() = default;

Status Vtl15CssR26msAverages_Current::serialize(QByteArray& output)
{
    if (m_averages == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image(kSizeBytes, '\0');
    if (m_averages->current())
        image[0] = char(Vtl15CssR26msAverages_Entire::kCurrentBit);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msAverages_Current::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_averages == nullptr)
        return Status_ArgumentInvalid;
    m_averages->setCurrent((quint8(input.at(0)) & Vtl15CssR26msAverages_Entire::kCurrentBit) != 0);
    return Status_Ok;
}

} // namespace Vtl15
