#include "Vtl15CssR35msRealTimeClock_Entire.h"

#include "CodeTables.h"
#include "R35GroupBytes.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"

namespace Vtl15 {

namespace {

constexpr int kDateTimeBytes = Vtl15CssR35msDateTime_SecondsResolution::kSizeBytes;
constexpr int kOffsetOffset = 7;
constexpr int kDaylightOffset = 9;
constexpr qint16 kIgnoredOffset = -1;
constexpr quint8 kIgnoredDaylight = 0xFF;

const Vtl15CmgMap<bool, quint8>& daylightSavingCodes()
{
    static const Vtl15CmgMap<bool, quint8> codes = Vtl15CmgMap<bool, quint8>()
        << qMakePair(true, quint8(1)) << qMakePair(false, quint8(0));
    return codes;
}

} // namespace

Vtl15CssR35msRealTimeClock_Entire::Vtl15CssR35msRealTimeClock_Entire(
    Vtl15CmsR35RealTimeClock* record)
    : m_record(record)
{
}

Vtl15CssR35msRealTimeClock_Entire::~Vtl15CssR35msRealTimeClock_Entire() = default;

Status Vtl15CssR35msRealTimeClock_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    if (m_record->dateTime().isNull()) {
        bytes = QByteArray(kDateTimeBytes, char(0xFF));
    } else {
        Vtl15CmsDateTime dateTime = m_record->dateTime();
        const Status status = Vtl15CssR35msDateTime_SecondsResolution(&dateTime).serialize(bytes);
        if (status != Status_Ok)
            return status;
    }
    if (m_record->ignoreZoneDst()) {
        R35GroupBytes::appendUInt16(bytes, quint16(kIgnoredOffset));
    } else {
        const qint16 offset = m_record->timeZoneOffset();
        if (offset < -kMaximumOffsetMinutes || offset > kMaximumOffsetMinutes)
            return Status_ArgumentInvalid;
        R35GroupBytes::appendUInt16(bytes, quint16(offset));
    }
    if (m_record->ignoreZoneDst()) {
        R35GroupBytes::appendUInt8(bytes, kIgnoredDaylight);
    } else {
        quint8 code = 0;
        if (!codeOf(daylightSavingCodes(), m_record->daylightSavingTime(), code))
            return Status_ArgumentInvalid;
        R35GroupBytes::appendUInt8(bytes, code);
    }
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msRealTimeClock_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsDateTime dateTime;
    const Status status =
        Vtl15CssR35msDateTime_SecondsResolution(&dateTime).deserialize(input.left(kDateTimeBytes));
    if (status != Status_Ok)
        return status;
    m_record->setDateTime(dateTime);

    quint16 word = 0;
    R35GroupBytes::readUInt16(input, kOffsetOffset, word);
    const qint16 offset = qint16(word);
    if (offset == kIgnoredOffset) {
        m_record->setIgnoreZoneDst(true);
        m_record->setTimeZoneOffset(kIgnoredOffset);
    } else {
        if (offset < -kMaximumOffsetMinutes || offset > kMaximumOffsetMinutes)
            return Status_ArgumentInvalid;
        m_record->setTimeZoneOffset(offset);
    }

    const quint8 daylight = quint8(input.at(kDaylightOffset));
    if (daylight == kIgnoredDaylight) {
        m_record->setIgnoreZoneDst(true);
        m_record->setDaylightSavingTime(true);
        return Status_Ok;
    }
    bool inForce = false;
    if (!keyOf(daylightSavingCodes(), daylight, inForce))
        return Status_ArgumentInvalid;
    m_record->setDaylightSavingTime(inForce);
    return Status_Ok;
}

} // namespace Vtl15
