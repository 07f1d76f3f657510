#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CpcAnalyzerBase.h"

#include <QtCore/QDate>

namespace Vtl15 {

// The calibration bookkeeping of the registered analyzers: a calibration stays valid for the
// configured period (6, 12, 18 or 24 months from its date) and the reminder starts the
// configured time (a week, two weeks or a month) before the due date. A calibration date of 0
// means "not known".

QDate calibrationDueDate(const QDate& calibration, Vtl15CpcAnalyzerBase::CalibrationPeriod period);
QDate calibrationReminderDate(const QDate& due, Vtl15CpcAnalyzerBase::RemainderPeriod period);
// True for an unknown date, or when today is on or after the due date.
bool isCalibrationDateExpired(const Vtl15CmtDateTime& calibration,
                              const Vtl15CpcAnalyzerBase& periods,
                              const QDate& today = QDate::currentDate());
// False for an unknown date; true when today is on or after the reminder date.
bool isCalibrationReminderDateDue(const Vtl15CmtDateTime& calibration,
                                  const Vtl15CpcAnalyzerBase& periods,
                                  const QDate& today = QDate::currentDate());

} // namespace Vtl15
