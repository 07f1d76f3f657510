#include "Vtl15CssR26msAverages_Entire.h"

namespace Vtl15 {

Vtl15CssR26msAverages_Entire::Vtl15CssR26msAverages_Entire(Vtl15CmsR26Averages* averages)
    : m_averages(averages)
{
}

Vtl15CssR26msAverages_Entire::~Vtl15CssR26msAverages_Entire() = default;

quint8 Vtl15CssR26msAverages_Entire::toBits(const Vtl15CmsR26Averages& averages)
{
    quint8 bits = 0;
    if (averages.minimum())
        bits |= kMinimumBit;
    if (averages.maximum())
        bits |= kMaximumBit;
    if (averages.average())
        bits |= kAverageBit;
    if (averages.current())
        bits |= kCurrentBit;
    return bits;
}

Vtl15CmsR26Averages Vtl15CssR26msAverages_Entire::fromBits(quint8 bits)
{
    return Vtl15CmsR26Averages((bits & kMinimumBit) != 0, (bits & kMaximumBit) != 0,
                               (bits & kAverageBit) != 0, (bits & kCurrentBit) != 0);
}

Status Vtl15CssR26msAverages_Entire::serialize(QByteArray& output)
{
    if (m_averages == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image(kSizeBytes, '\0');
    image[0] = char(toBits(*m_averages));
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msAverages_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_averages == nullptr)
        return Status_ArgumentInvalid;
    *m_averages = fromBits(quint8(input.at(0)));
    return Status_Ok;
}

} // namespace Vtl15
