#include "FatDateTime.h"

#include <QtCore/QDate>
#include <QtCore/QtEndian>

namespace Vtl15 {
namespace FatDateTime {

namespace {

constexpr int kHourShift = 11;
constexpr int kMinuteShift = 5;
constexpr int kYearShift = 9;
constexpr int kMonthShift = 5;
constexpr unsigned kFourBits = 0x0Fu;
constexpr unsigned kFiveBits = 0x1Fu;
constexpr unsigned kSixBits = 0x3Fu;
constexpr unsigned kSevenBits = 0x7Fu;
constexpr int kSecondsPerStep = 2;
constexpr int kDateWordOffset = 2;
constexpr quint64 kNsPerSecond = 1000000000;
constexpr quint64 kSecondsPerDay = 86400;
constexpr quint64 kSecondsPerHour = 3600;
constexpr quint64 kSecondsPerMinute = 60;
constexpr quint64 kMinutesPerHour = 60;

} // namespace

bool holdsYear(const Vtl15CmtDateTime& stamp)
{
    const int year = stamp.date().year();
    return year >= kFirstYear && year <= kLastYear;
}

void write(const Vtl15CmtDateTime& stamp, uchar* out)
{
    // The fields in one conversion, from the whole count (no calendar wrap): a directory list
    // writes one time per entry.
    int year = 0;
    int month = 0;
    int day = 0;
    stamp.date().getDate(&year, &month, &day);
    const quint64 secondOfDay = stamp.nanoseconds() / kNsPerSecond % kSecondsPerDay;
    const unsigned hour = unsigned(secondOfDay / kSecondsPerHour);
    const unsigned minute = unsigned(secondOfDay / kSecondsPerMinute % kMinutesPerHour);
    const unsigned second = unsigned(secondOfDay % kSecondsPerMinute);
    // Unsigned arithmetic: a year before 1980 is masked, never a shift of a negative number.
    const unsigned years = unsigned(year - kFirstYear) & kSevenBits;
    const quint16 time =
        quint16(((hour & kFiveBits) << kHourShift) | ((minute & kSixBits) << kMinuteShift)
                | ((second / kSecondsPerStep) & kFiveBits));
    const quint16 date =
        quint16((years << kYearShift) | ((unsigned(month) & kFourBits) << kMonthShift)
                | (unsigned(day) & kFiveBits));
    qToLittleEndian(time, out);
    qToLittleEndian(date, out + kDateWordOffset);
}

Vtl15CmsDateTime read(const uchar* in)
{
    const unsigned time = qFromLittleEndian<quint16>(in);
    const unsigned date = qFromLittleEndian<quint16>(in + kDateWordOffset);
    return Vtl15CmsDateTime(quint16(kFirstYear + ((date >> kYearShift) & kSevenBits)),
                            quint8((date >> kMonthShift) & kFourBits), quint8(date & kFiveBits),
                            quint8((time >> kHourShift) & kFiveBits),
                            quint8((time >> kMinuteShift) & kSixBits),
                            quint8((time & kFiveBits) * kSecondsPerStep));
}

} // namespace FatDateTime
} // namespace Vtl15
