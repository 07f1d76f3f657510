/*
 * Looks up the length of an averaging period in a table that holds a 50 Hz and a 60 Hz value for
 * each code. Only the codes tied to the mains cycle differ between the two; the others store one
 * length twice, so the lookup needs no special case.
 */
#include "Vtl15AveragingSpan.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>
#include <QtCore/QPair>

namespace Vtl15 {

namespace {

// The units are 64-bit because the longer periods need it: 120 minutes are 7,200,000,000,000 ns.
constexpr quint64 kMsNs = 1000000;
constexpr quint64 kSecondNs = 1000 * kMsNs;
constexpr quint64 kMinuteNs = 60 * kSecondNs;
constexpr quint64 kHourNs = 60 * kMinuteNs;
// Bit of the nominal-frequency code that marks DC; DC records take the 50 Hz lengths.
constexpr quint8 kFrequencyDcBit = 2;

// Length in ns of each averaging code: at 50 Hz (and DC), and at 60 Hz.
using Lengths = QPair<quint64, quint64>;

Lengths same(quint64 ns)
{
    return qMakePair(ns, ns);
}

// The 60 Hz lengths are rounded to whole nanoseconds, 8333333.3 up to 8333334 and 16666666.7 to
// 16666667, so two half periods come to 1 ns more than one period.
const Vtl15CmgMap<Averaging, Lengths> kAveragingLengths = Vtl15CmgMap<Averaging, Lengths>()
    << qMakePair(Averaging_HalfPeriod, qMakePair(quint64(10000000), quint64(8333334)))
    << qMakePair(Averaging_Period, qMakePair(quint64(20000000), quint64(16666667)))
    << qMakePair(Averaging_200ms, same(200 * kMsNs)) << qMakePair(Averaging_1s, same(kSecondNs))
    << qMakePair(Averaging_3s, same(3 * kSecondNs)) << qMakePair(Averaging_5s, same(5 * kSecondNs))
    << qMakePair(Averaging_10s, same(10 * kSecondNs))
    << qMakePair(Averaging_15s, same(15 * kSecondNs))
    << qMakePair(Averaging_30s, same(30 * kSecondNs)) << qMakePair(Averaging_1min, same(kMinuteNs))
    << qMakePair(Averaging_3min, same(3 * kMinuteNs))
    << qMakePair(Averaging_5min, same(5 * kMinuteNs))
    << qMakePair(Averaging_10min, same(10 * kMinuteNs))
    << qMakePair(Averaging_15min, same(15 * kMinuteNs))
    << qMakePair(Averaging_30min, same(30 * kMinuteNs)) << qMakePair(Averaging_60min, same(kHourNs))
    << qMakePair(Averaging_120min, same(2 * kHourNs))
    << qMakePair(Averaging_Pqa10min, same(10 * kMinuteNs)) << qMakePair(Averaging_All, same(0))
    << qMakePair(Averaging_Pqa15min, same(15 * kMinuteNs));

} // namespace

Vtl15CmtDateTimeSpan averagingSpan(quint8 frequencyCode, Averaging averaging)
{
    const auto row = kAveragingLengths.constFind(averaging);
    if (row == kAveragingLengths.constEnd()) {
        qWarning() << "Invalid averaging";
        return Vtl15CmtDateTimeSpan();
    }
    // With the DC bit masked out, codes 0 and 2 leave 0 and take the 50 Hz length, while code 1
    // leaves 1 and takes the 60 Hz one.
    const bool is60Hz = (frequencyCode & ~kFrequencyDcBit) != 0;
    return Vtl15CmtDateTimeSpan(is60Hz ? row->second : row->first);
}

} // namespace Vtl15
