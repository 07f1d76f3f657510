#include "Vtl15CssR26msFileSizeDateTime_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kHourShift = 11;
constexpr int kMinuteShift = 5;
constexpr int kYearShift = 9;
constexpr int kMonthShift = 5;
constexpr quint16 kFourBits = 0x0F;
constexpr quint16 kFiveBits = 0x1F;
constexpr quint16 kSixBits = 0x3F;
constexpr quint16 kSevenBits = 0x7F;
constexpr int kSecondsPerStep = 2;
constexpr quint64 kNsPerSecond = 1000000000;
constexpr quint64 kSecondsPerDay = 86400;
constexpr quint64 kSecondsPerHour = 3600;
constexpr quint64 kSecondsPerMinute = 60;
constexpr quint64 kMinutesPerHour = 60;

} // namespace

Vtl15CssR26msFileSizeDateTime_Entire::Vtl15CssR26msFileSizeDateTime_Entire(
    Vtl15CmsR26FileSizeDateTime* record)
    : m_record(record)
{
}

Vtl15CssR26msFileSizeDateTime_Entire::~Vtl15CssR26msFileSizeDateTime_Entire() = default;

Status Vtl15CssR26msFileSizeDateTime_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const Vtl15CmtDateTime& stamp = m_record->modified();
    quint16 timeWord = 0;
    quint16 dateWord = 0;
    if (stamp.isValid()) {
        // The fields in one conversion: a directory list writes one time per entry.
        int year = 0;
        int month = 0;
        int day = 0;
        stamp.date().getDate(&year, &month, &day);
        if (year < kFirstYear || year > kLastYear) {
            qWarning() << "invalid date time:" << stamp;
            return Status_ArgumentInvalid;
        }
        const quint64 secondOfDay = stamp.nanoseconds() / kNsPerSecond % kSecondsPerDay;
        const int hour = int(secondOfDay / kSecondsPerHour);
        const int minute = int(secondOfDay / kSecondsPerMinute % kMinutesPerHour);
        const int second = int(secondOfDay % kSecondsPerMinute);
        timeWord =
            quint16((hour << kHourShift) | (minute << kMinuteShift) | (second / kSecondsPerStep));
        dateWord = quint16(((year - kFirstYear) << kYearShift) | (month << kMonthShift) | day);
    }
    uchar bytes[kSizeBytes];
    qToLittleEndian(m_record->size(), bytes);
    qToLittleEndian(timeWord, bytes + kTimeWordOffset);
    qToLittleEndian(dateWord, bytes + kDateWordOffset);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR26msFileSizeDateTime_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    const quint16 timeWord = qFromLittleEndian<quint16>(bytes + kTimeWordOffset);
    const quint16 dateWord = qFromLittleEndian<quint16>(bytes + kDateWordOffset);
    m_record->setSize(qFromLittleEndian<quint32>(bytes));
    // The constructor gives no time for fields that form no valid date and time.
    m_record->setModified(Vtl15CmsDateTime(
        quint16(kFirstYear + ((dateWord >> kYearShift) & kSevenBits)),
        quint8((dateWord >> kMonthShift) & kFourBits), quint8(dateWord & kFiveBits),
        quint8((timeWord >> kHourShift) & kFiveBits), quint8((timeWord >> kMinuteShift) & kSixBits),
        quint8((timeWord & kFiveBits) * kSecondsPerStep)));
    return Status_Ok;
}

} // namespace Vtl15
