#include "ScheduleDateTime.h"

#include <stdexcept>

namespace OqtCommunication {

namespace {

constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kSecondsPerScheduleMonth = 2592000; // 30 days
constexpr std::uint32_t kSecondsPerScheduleYear = 31104000; // 360 days

constexpr int kTmYearBase = 1900;

constexpr char kTooShortText[] = "To short data vector!";

// Byte positions of the frame form.
constexpr std::size_t kYearLowByte = 0;
constexpr std::size_t kYearHighByte = 1;
constexpr std::size_t kMonthByte = 2;
constexpr std::size_t kDayByte = 3;
constexpr std::size_t kHourByte = 4;
constexpr std::size_t kMinuteByte = 5;
constexpr std::size_t kSecondByte = 6;

} // namespace

ScheduleDateTime::ScheduleDateTime(std::uint16_t year, std::uint8_t month, std::uint8_t day,
                                   std::uint8_t hour, std::uint8_t minute, std::uint8_t second)
    : yearWord(static_cast<std::uint16_t>(year & kYearMask))
    , month(month)
    , day(day)
    , hour(hour)
    , minute(minute)
    , second(second)
{
}

ScheduleDateTime::ScheduleDateTime(FrameYearWord yearWord, std::uint8_t month, std::uint8_t day,
                                   std::uint8_t hour, std::uint8_t minute, std::uint8_t second)
    : yearWord(yearWord.value)
    , month(month)
    , day(day)
    , hour(hour)
    , minute(minute)
    , second(second)
{
}

ScheduleDateTime::ScheduleDateTime(const std::tm& calendarTime)
    : ScheduleDateTime(static_cast<std::uint16_t>(calendarTime.tm_year + kTmYearBase),
                       static_cast<std::uint8_t>(calendarTime.tm_mon + 1),
                       static_cast<std::uint8_t>(calendarTime.tm_mday),
                       static_cast<std::uint8_t>(calendarTime.tm_hour),
                       static_cast<std::uint8_t>(calendarTime.tm_min),
                       static_cast<std::uint8_t>(calendarTime.tm_sec))
{
}

void ScheduleDateTime::setFlagClear(bool flagClear)
{
    if (flagClear)
        yearWord = static_cast<std::uint16_t>(yearWord & kYearMask);
    else
        yearWord = static_cast<std::uint16_t>(yearWord | kFlagBit);
}

void ScheduleDateTime::clear()
{
    *this = ScheduleDateTime();
}

std::uint32_t ScheduleDateTime::totalSeconds() const
{
    // Unsigned 32-bit arithmetic: the wrap-around of large year words is defined behaviour.
    return std::uint32_t{second} + kSecondsPerMinute * minute + kSecondsPerHour * hour
        + kSecondsPerDay * day + kSecondsPerScheduleMonth * month
        + kSecondsPerScheduleYear * std::uint32_t{yearWord};
}

ScheduleDateTime::FrameBytes ScheduleDateTime::toFrame() const
{
    FrameBytes bytes{};
    writeFrame(bytes.data());
    return bytes;
}

void ScheduleDateTime::writeFrame(std::uint8_t* destination) const
{
    destination[kYearLowByte] = static_cast<std::uint8_t>(yearWord & 0xFF);
    destination[kYearHighByte] = static_cast<std::uint8_t>(yearWord >> 8);
    destination[kMonthByte] = month;
    destination[kDayByte] = day;
    destination[kHourByte] = hour;
    destination[kMinuteByte] = minute;
    destination[kSecondByte] = second;
}

ScheduleDateTime ScheduleDateTime::readFrame(const std::uint8_t* source)
{
    const auto word =
        static_cast<std::uint16_t>(source[kYearLowByte] | (source[kYearHighByte] << 8));
    return ScheduleDateTime(FrameYearWord{word}, source[kMonthByte], source[kDayByte],
                            source[kHourByte], source[kMinuteByte], source[kSecondByte]);
}

ScheduleDateTime ScheduleDateTime::fromFrame(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < kFrameSize)
        throw std::out_of_range(kTooShortText);
    return readFrame(bytes.data());
}

} // namespace OqtCommunication
