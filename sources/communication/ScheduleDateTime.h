#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

namespace OqtCommunication {

// The year word exactly as a recording-configuration frame carries it: bits 0-14 the year, bit 15
// a flag. A distinct type, so that a frame word cannot be passed where a plain year is meant.
struct FrameYearWord
{
    std::uint16_t value = 0;
};

// A start or end of a recording interval in a recording configuration: a year word whose bit 15 is
// a flag (set marks the boundary as switched off) and one byte each for month, day, hour, minute
// and second. Also used for time spans (year and month 0). A plain value; equality compares the
// whole year word, flag included, and the five bytes.
class ScheduleDateTime
{
public:
    static constexpr std::uint16_t kYearMask = 0x7FFF;
    static constexpr std::uint16_t kFlagBit = 0x8000;
    // Frame form: the year word little-endian (flag bit included), then month, day, hour, minute
    // and second, one byte each.
    static constexpr std::size_t kFrameSize = 7;
    using FrameBytes = std::array<std::uint8_t, kFrameSize>;

    ScheduleDateTime() = default;
    // The flag bit is clear; a year above 32767 keeps only its low 15 bits.
    ScheduleDateTime(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                     std::uint8_t minute, std::uint8_t second);
    // From a frame: the year word is kept as it is, flag bit included.
    ScheduleDateTime(FrameYearWord yearWord, std::uint8_t month, std::uint8_t day,
                     std::uint8_t hour, std::uint8_t minute, std::uint8_t second);
    // From broken-down calendar time (years counted from 1900, months from 0); flag bit clear.
    explicit ScheduleDateTime(const std::tm& calendarTime);

    std::uint16_t year() const { return static_cast<std::uint16_t>(yearWord & kYearMask); }
    bool isFlagClear() const { return (yearWord & kFlagBit) == 0; }
    // Makes isFlagClear() return flagClear afterwards; the year bits stay.
    void setFlagClear(bool flagClear);
    void clear();

    // Seconds on a calendar of 30-day months and 360-day years, counting the whole year word (flag
    // bit included), in 32-bit arithmetic that wraps on overflow. Meant for records holding a span.
    std::uint32_t totalSeconds() const;

    FrameBytes toFrame() const;
    // Writes the kFrameSize bytes of the frame form to destination.
    void writeFrame(std::uint8_t* destination) const;
    // Reads the kFrameSize bytes at source; the flag bit is kept. The caller guarantees the size.
    static ScheduleDateTime readFrame(const std::uint8_t* source);
    // Reads the first kFrameSize bytes; a shorter vector throws std::out_of_range
    // ("To short data vector!").
    static ScheduleDateTime fromFrame(const std::vector<std::uint8_t>& bytes);

    friend bool operator==(const ScheduleDateTime& a, const ScheduleDateTime& b)
    {
        return a.yearWord == b.yearWord && a.month == b.month && a.day == b.day && a.hour == b.hour
            && a.minute == b.minute && a.second == b.second;
    }
    friend bool operator!=(const ScheduleDateTime& a, const ScheduleDateTime& b)
    {
        return !(a == b);
    }

    std::uint16_t yearWord = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
};

} // namespace OqtCommunication
