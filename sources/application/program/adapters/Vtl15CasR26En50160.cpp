/*
 * Builds a norm from three origins: the limits in the record, a few fixed values, and a built-in
 * norm for the rest. Everything that can fail comes first, namely the size check and the loading,
 * and only then is the caller's norm changed. Small tables map the record's tolerance entries to
 * the norm's own keys, since the two are numbered differently.
 */
#include "Vtl15CasR26En50160.h"

#include "Norm.h"
#include "NormData.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "Vtl15CmsR26En50160.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kPlus = 0;
constexpr int kMinus = 1;
// Index 0 of the limits belongs to order 2, so index 23, the last one used, is order 25.
constexpr int kFirstHarmonicOrder = 2;
constexpr int kBuiltInIntervalKey = 13;
constexpr int kControlSignalCount = 5;
constexpr int kHarmonicsTimeKey = 12;
constexpr double kTanPhi = 0.4;

// A time interval of the norm taken from the Time of one tolerance record (index 0 is T1).
struct IntervalRow
{
    int key;
    int tolerance;
};

// Key 5, for example, takes its time from entry 2, which is T3. Entries 1 and 3 give no time here.
constexpr IntervalRow kIntervalRows[] = {
    {1, 0}, {5, 2}, {7, 4}, {8, 5}, {9, 6}, {10, 7},
};

// A tolerance of the norm taken from one tolerance record; withMinus also takes its Negative.
struct ToleranceRow
{
    int key;
    int tolerance;
    bool withMinus;
};

// Keys and entries cross over at the start: key 0 takes entry 1 (T2) and key 1 takes entry 0 (T1),
// and likewise keys 4 and 5 take entries 3 and 2.
constexpr ToleranceRow kToleranceRows[] = {
    {0, 1, true},  {1, 0, true},  {4, 3, true},  {5, 2, true},
    {7, 4, false}, {8, 5, false}, {9, 6, false}, {10, 7, false},
};

// Voltage events of the norm: swell, dip, interruption.
enum EventType : int {
    EventType_Swell = 0,
    EventType_Dip = 1,
    EventType_Interruption = 2
};

} // namespace

Status Vtl15CasR26En50160::read(Norm& norm, const Vtl15CmsR26En50160& record,
                                const QString& defaultNormFileName) const
{
    const QVector<float> limits = record.harmonicsLimits();
    // Only too few limits are refused, as the loop below reads 24 of them by index; the surplus of
    // a longer list is ignored.
    if (limits.size() < kUsedHarmonicLimitCount) {
        qWarning() << "Invalid size:" << limits.size() << "expected" << kUsedHarmonicLimitCount;
        return Status_SizeInvalid;
    }
    Norms::NormData builtInData;
    const Status loaded = NormTracker::loadBuiltInNorm(defaultNormFileName, builtInData);
    if (loaded != Status_Ok)
        return loaded;
    const Norm builtIn(builtInData);

    for (const IntervalRow& row : kIntervalRows)
        norm.timeInterval().setTimeInterval(row.key,
                                            double(record.tolerance(row.tolerance).time()));
    // The harmonics time has a field of its own in the record, so it is not part of the interval
    // table.
    norm.timeInterval().setTimeInterval(kHarmonicsTimeKey, double(record.harmonicsTimeLimit()));

    norm.events().setThreshold(EventType_Swell, double(record.supertensionTolerance()));
    norm.events().setThreshold(EventType_Dip, double(record.fallTolerance()));
    norm.events().setThreshold(EventType_Interruption, double(record.powerFailureTolerance()));
    norm.events().setInterruptionThreshold(double(record.longShortPowerFailureThreshold()));

    for (const ToleranceRow& row : kToleranceRows) {
        const Vtl15CmsR26Tolerance tolerance = record.tolerance(row.tolerance);
        norm.tolerances().setTolerance(row.key, kPlus, double(tolerance.positive()));
        // For keys 7 to 10 the minus side of the norm keeps the value it came with.
        if (row.withMinus)
            norm.tolerances().setTolerance(row.key, kMinus, double(tolerance.negative()));
    }

    // The analyzer keeps 49 orders; the norm's table takes orders 2 to 25.
    for (int index = 0; index < kUsedHarmonicLimitCount; ++index)
        norm.tolerances().setHarmonicTolerance(index + kFirstHarmonicOrder,
                                               double(limits.at(index)),
                                               Norms::NormParameters::HarmonicsPartial);

    // These three are the same for each norm made here; neither the record nor the built-in norm
    // is asked for them.
    norm.setFifteenMinutesPowerRegistration(true);
    norm.setFifteenMinutesTanPhiRegistration(true);
    norm.setTanPhi(kTanPhi);

    // Whatever the caller's norm held under this key, and for control signals 0 to 4 below, is
    // replaced by the built-in values.
    norm.timeInterval().setTimeInterval(kBuiltInIntervalKey,
                                        builtIn.timeInterval().timeInterval(kBuiltInIntervalKey));
    for (int index = 0; index < kControlSignalCount; ++index)
        norm.tolerances().setControlSignalTolerance(
            index, builtIn.tolerances().controlSignalTolerance(index));
    return Status_Ok;
}

} // namespace Vtl15
