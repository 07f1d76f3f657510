#include "Vtl15CssR35msGsmAlarmList_Entire.h"

#include "Vtl15CmsR35GsmAlarmList.h"
#include "Vtl15CssR35String2Stream.h"

namespace Vtl15 {

namespace {
using Text = Vtl15CssR35String2Stream;
constexpr quint8 kLargestFlags = 0x0F;
} // namespace

Vtl15CssR35msGsmAlarmList_Entire::Vtl15CssR35msGsmAlarmList_Entire(Vtl15CmsR35GsmAlarmList* record)
    : m_record(record)
{
}

Vtl15CssR35msGsmAlarmList_Entire::~Vtl15CssR35msGsmAlarmList_Entire() = default;

Status Vtl15CssR35msGsmAlarmList_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr || m_record->count() > kEntryCount)
        return Status_ArgumentInvalid;
    quint8 flags = 0;
    for (int i = 0; i < m_record->count(); ++i) {
        if (m_record->isActive(i))
            flags |= quint8(1 << i);
    }
    QByteArray bytes(1, char(flags));
    for (int i = 0; i < m_record->count(); ++i) {
        QByteArray number;
        const Status status = Text::writeLatin1(number, m_record->number(i), kNumberBytes, '\0');
        if (status != Status_Ok)
            return status;
        bytes.append(number);
    }
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msGsmAlarmList_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const quint8 flags = quint8(input.at(0));
    if (flags > kLargestFlags)
        return Status_ArgumentInvalid;
    if (m_record->count() < kEntryCount)
        m_record->setCount(kEntryCount);
    for (int i = 0; i < kEntryCount; ++i) {
        QString number;
        Text::readLatin1(number, input, 1 + i * kNumberBytes, kNumberBytes, '\0');
        m_record->setNumber(i, number);
        m_record->setActive(i, (flags & (1 << i)) != 0);
    }
    return Status_Ok;
}

} // namespace Vtl15
