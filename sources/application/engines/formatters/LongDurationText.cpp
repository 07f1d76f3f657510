#include "LongDurationText.h"

#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

constexpr quint64 kYearSeconds = 31536000;
constexpr quint64 kMonthSeconds = 2592000;
constexpr quint64 kHundredYearsSeconds = 100 * kYearSeconds;

} // namespace

QString longDurationText(quint64 seconds)
{
    if (seconds > kHundredYearsSeconds)
        return QCoreApplication::translate("Vtl15CeoSingleEventFormater", "> 100 years");
    QString text;
    if (seconds >= kYearSeconds)
        text += QCoreApplication::translate("Vtl15CeoSingleEventFormater", "%1y ")
                    .arg(seconds / kYearSeconds);
    const quint64 rest = seconds % kYearSeconds;
    if (rest >= kMonthSeconds)
        text += QCoreApplication::translate("Vtl15CeoSingleEventFormater", "%1M ")
                    .arg(rest / kMonthSeconds);
    text += Vtl15CmtDateTimeSpan::fromSeconds(rest % kMonthSeconds)
                .toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
    return text;
}

} // namespace Vtl15
