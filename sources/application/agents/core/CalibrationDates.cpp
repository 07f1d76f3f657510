/*
 * Derives due and reminder dates from a calibration date and tells whether today has reached them.
 * Both checks settle the unknown date first, since no due date can be computed from it.
 */
#include "CalibrationDates.h"

namespace Vtl15 {

namespace {

// Months of validity by calibration period.
const int kValidMonths[] = {6, 12, 18, 24};

} // namespace

QDate calibrationDueDate(const QDate& calibration, Vtl15CpcAnalyzerBase::CalibrationPeriod period)
{
    // The enum value is the table index; a value outside the table falls back to 6 months.
    const int index = int(period);
    const int months = index >= 0 && index < int(sizeof(kValidMonths) / sizeof(kValidMonths[0]))
        ? kValidMonths[index]
        : kValidMonths[0];
    return calibration.addMonths(months);
}

QDate calibrationReminderDate(const QDate& due, Vtl15CpcAnalyzerBase::RemainderPeriod period)
{
    switch (period) {
    case Vtl15CpcAnalyzerBase::RemainderPeriod_2Weeks: return due.addDays(-14);
    // QDate shortens to the end of the month where needed: due 31 March gives 28 or 29 February.
    case Vtl15CpcAnalyzerBase::RemainderPeriod_Month: return due.addMonths(-1);
    case Vtl15CpcAnalyzerBase::RemainderPeriod_Week:
    default: return due.addDays(-7);
    }
}

bool isCalibrationDateExpired(const Vtl15CmtDateTime& calibration,
                              const Vtl15CpcAnalyzerBase& periods, const QDate& today)
{
    if (calibration.nanoseconds() == 0)
        return true;
    return today >= calibrationDueDate(calibration.date(), periods.calibrationPeriod());
}

bool isCalibrationReminderDateDue(const Vtl15CmtDateTime& calibration,
                                  const Vtl15CpcAnalyzerBase& periods, const QDate& today)
{
    if (calibration.nanoseconds() == 0)
        return false;
    // Calibrated 10 January with 12 months and a week: due next 10 January, reminder from 3
    // January and still true after the due date.
    const QDate due = calibrationDueDate(calibration.date(), periods.calibrationPeriod());
    return today >= calibrationReminderDate(due, periods.remainderPeriod());
}

} // namespace Vtl15
