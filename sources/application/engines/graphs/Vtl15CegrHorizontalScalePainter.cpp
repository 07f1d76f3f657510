/*
 * Turns the horizontal bounds of a matrix into a list of tick values and paints grid lines, labels
 * and an axis title from it. paint(), paintGrid() and paintLabels() first call updateTicks(),
 * which fills m_ticks by time steps, calendar, fixed count, orders or logarithm; the drawing
 * helpers then read that shared list, so they must run after it. An empty list makes paint() and
 * paintLabels() show the title alone. Texts depend on the spacing of the first two ticks, and
 * duration and frequency labels are thinned so that they do not collide.
 */
#include "Vtl15CegrHorizontalScalePainter.h"

#include "GraphsLogging.h"
#include "LogScale.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15DateTimeLabelFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtGui/QFontInfo>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QStaticText>
#include <QtGui/QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP entries below, or translated() finds no
// translation for them and gives back the source text.
constexpr char kContext[] = "Vtl15::Vtl15CegrHorizontalScalePainter";

constexpr int kLogarithmicScale = 1;
// The order of these codes matters: updateTicks() admits a logarithmic scale for codes above
// kQuantityTimeFromStart, so both date-time quantities must stay the lowest two.
constexpr int kQuantityDateTime = 0;
constexpr int kQuantityTimeFromStart = 1;
constexpr int kQuantityDuration = 2;
constexpr int kQuantityHarmonicOrder = 3;
constexpr int kQuantityInterharmonicOrder = 4;
constexpr int kQuantityFrequency = 5;

constexpr qint64 kMicrosecondNs = 1000;
constexpr qint64 kMillisecondNs = 1000000;
constexpr qint64 kSecondNs = 1000000000;
constexpr qint64 kMinuteNs = 60 * kSecondNs;
constexpr qint64 kHourNs = 60 * kMinuteNs;
constexpr qint64 kDayNs = 24 * kHourNs;
constexpr qint64 kWeekNs = 7 * kDayNs;
// An order axis never needs more ticks than this; it keeps a wild range from filling memory.
constexpr int kMaximumOrderTicks = 100000;
// Labels of the frequency axis: the last one is moved left so that it stays inside the plot.
constexpr int kLastFrequencyLabelShiftPx = 5;

// The steps must stay in ascending order, because stepTicks() takes the first one that is wide
// enough. The loop gives 1, 2 and 5 times each decade, from 1 ns up to 500 ms; seconds, minutes,
// hours and days follow.
const QList<qint64>& candidateTimeSteps()
{
    static const QList<qint64> steps = [] {
        QList<qint64> list;
        for (qint64 decade = 1; decade <= 100000000; decade *= 10)
            list << decade << 2 * decade << 5 * decade;
        list << kSecondNs << 2 * kSecondNs;
        list << 5 * kSecondNs << 10 * kSecondNs << 20 * kSecondNs << 30 * kSecondNs;
        for (const qint64 minutes : {1, 2, 5, 10, 20, 30})
            list << minutes * kMinuteNs;
        for (const qint64 hours : {1, 2, 3, 4, 6, 12})
            list << hours * kHourNs;
        // The longest step, 36000 days, is about 3.1e18 ns and still fits a qint64.
        for (const qint64 days :
             {1, 2, 4, 7, 14, 30, 120, 360, 720, 1800, 3600, 7200, 18000, 36000})
            list << days * kDayNs;
        return list;
    }();
    return steps;
}

const QList<int>& monthSubSteps()
{
    // These are divisors of 12, so the months that pass monthTest() are the same in every year and
    // evenly spaced across its end.
    static const QList<int> steps = {1, 2, 3, 4, 6};
    return steps;
}

const QList<int>& yearSubSteps()
{
    static const QList<int> steps = {1, 2, 3, 5};
    return steps;
}

// The date-time type is built from an unsigned count, so a negative value is raised to 0 first;
// cast directly, it would become a huge time.
Vtl15CmtDateTime dateTimeOf(qint64 value)
{
    return Vtl15CmtDateTime(quint64(qMax<qint64>(0, value)));
}

// Counts calendar months, not months since the start of the axis: n = 3 accepts March, June,
// September and December.
bool monthTest(qint64 value, int n)
{
    return dateTimeOf(value).month() % n == 0;
}

// Works on the calendar year, so n = 5 accepts 2015 and 2020 wherever the axis begins.
bool yearTest(qint64 value, int n)
{
    return dateTimeOf(value).year() % n == 0;
}

// The width of a label as the order and label-thinning rules measure it.
double labelWidth(const QString& text)
{
    QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
    // Without wrapping the label is measured as one line, which is what the collision rules
    // compare.
    option.setWrapMode(QTextOption::NoWrap);
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    staticText.setTextOption(option);
    return staticText.size().width();
}

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The fields of a date-time label.
enum class Field {
    None,
    Micro,
    Nano,
    // The Tens and Hundreds fields drop trailing digits of their three-digit group: 456 gives 45
    // as tens and 4 as hundreds.
    NanoTens,
    NanoHundreds,
    Milli,
    MicroTens,
    MicroHundreds,
    Second,
    MilliTens,
    MilliHundreds,
    Minute,
    Hour,
    Day,
    Month,
    Year
};

// One rule for writing a date-time label: which pattern to use and which one or two fields fill
// it, each with its width.
struct DateTimeLabelRow
{
    // Exclusive upper bound, so a span equal to it falls to the next row. The rows must be sorted
    // by it, since the search stops at the first match.
    qint64 spanBelow;
    int patternType;
    Field first;
    // Least number of digits; shorter values are padded with zeros, so 7 with width 2 becomes 07.
    int firstWidth;
    Field second;
    int secondWidth;
};

// The first row whose bound exceeds the span applies; the last row takes every longer span.
constexpr DateTimeLabelRow kDateTimeLabelRows[] = {
    {10, 0, Field::Micro, 3, Field::Nano, 3},
    {100, 0, Field::Micro, 1, Field::NanoTens, 2},
    {kMicrosecondNs, 0, Field::Micro, 1, Field::NanoHundreds, 1},
    {10 * kMicrosecondNs, 0, Field::Milli, 3, Field::Micro, 3},
    {100 * kMicrosecondNs, 0, Field::Milli, 1, Field::MicroTens, 2},
    {kMillisecondNs, 1, Field::Milli, 1, Field::MicroHundreds, 1},
    {10 * kMillisecondNs, 1, Field::Second, 1, Field::Milli, 3},
    {100 * kMillisecondNs, 1, Field::Second, 1, Field::MilliTens, 2},
    {kSecondNs, 2, Field::Second, 1, Field::MilliHundreds, 1},
    {kMinuteNs, 3, Field::Minute, 1, Field::Second, 2},
    {kHourNs, 4, Field::Hour, 1, Field::Minute, 2},
    {kDayNs, 5, Field::Day, 1, Field::Hour, 2},
    {15 * kDayNs, 6, Field::Month, 1, Field::Day, 2},
    {240 * kDayNs, 7, Field::Year, 1, Field::Month, 2},
    {std::numeric_limits<qint64>::max(), 8, Field::Year, 1, Field::None, 0},
};

// Splits a time into one label field. Parts below a second come from integer arithmetic on the
// nanoseconds, the rest from the date-time type: 12345678 ns has milli 12, micro 345 and nano 678,
// so MicroTens is 34 and NanoHundreds is 6.
qint64 fieldValue(Field field, qint64 t)
{
    const Vtl15CmtDateTime dateTime = dateTimeOf(t);
    const qint64 milli = (t / kMillisecondNs) % 1000;
    const qint64 micro = (t / kMicrosecondNs) % 1000;
    const qint64 nano = t % 1000;
    switch (field) {
    case Field::None: return 0;
    case Field::Micro: return micro;
    case Field::Nano: return nano;
    case Field::NanoTens: return nano / 10;
    case Field::NanoHundreds: return nano / 100;
    case Field::Milli: return milli;
    case Field::MicroTens: return micro / 10;
    case Field::MicroHundreds: return micro / 100;
    case Field::Second: return dateTime.second();
    case Field::MilliTens: return milli / 10;
    case Field::MilliHundreds: return milli / 100;
    case Field::Minute: return dateTime.minute();
    case Field::Hour: return dateTime.hour();
    case Field::Day: return dateTime.day();
    case Field::Month: return dateTime.month();
    case Field::Year: return dateTime.year();
    }
    return 0;
}

// Upper bounds of the format levels 0 .. 7; longer spans are level 8.
constexpr qint64 kFormatLevelBounds[] = {kMicrosecondNs, kMillisecondNs, kSecondNs,   kMinuteNs,
                                         kHourNs,        kDayNs,         15 * kDayNs, 240 * kDayNs};

// Pairs an exclusive upper bound of the span with the source text of its unit; the text still has
// to go through translated().
struct DurationUnitRow
{
    qint64 below;
    const char* text;
};

// The bounds step at the same spans as kDurationDivisors. Change the two tables together, or a
// label would count in another unit than the title names.
constexpr DurationUnitRow kDurationUnits[] = {
    {kMicrosecondNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[ns]")},
    {kMillisecondNs,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[TRANSLATE_micro_s]")},
    {kSecondNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[ms]")},
    {kMinuteNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[s]")},
    {kHourNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[m]")},
    {kDayNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[h]")},
    {kWeekNs, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[d]")},
    {std::numeric_limits<qint64>::max(),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "[w]")},
};

// Duration labels count in the unit of the span: divisor applied when the span reaches it.
struct DurationDivisorRow
{
    qint64 spanAtLeast;
    qint64 divisor;
};

// The divisors add up from row to row: a span of two minutes passes the first four rows and
// divides by 1000, 1000, 1000 and 60, which turns nanoseconds into minutes.
constexpr DurationDivisorRow kDurationDivisors[] = {
    {kMicrosecondNs, 1000}, {kMillisecondNs, 1000}, {kSecondNs, 1000}, {kMinuteNs, 60},
    {kHourNs, 60},          {kDayNs, 24},           {kWeekNs, 7},
};

} // namespace

// Joins two 32-bit halves into one signed 64-bit offset. Each half passes through quint32 first,
// because a negative low half would otherwise extend its sign over the high one: low -1 and high 0
// give 4294967295.
Vtl15CegrHorizontalScalePainter::Vtl15CegrHorizontalScalePainter(int timeOffsetLow,
                                                                 int timeOffsetHigh)
    : m_timeOffset(qint64(quint64(quint32(timeOffsetHigh)) << 32 | quint64(quint32(timeOffsetLow))))
{
}

Vtl15CegrHorizontalScalePainter::~Vtl15CegrHorizontalScalePainter() = default;

void Vtl15CegrHorizontalScalePainter::setMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

// Only x is wanted; the top bound merely completes the point that the matrix maps.
double Vtl15CegrHorizontalScalePainter::deviceX(const Vtl15CegrCoordinateMatrix& matrix,
                                                qint64 value)
{
    return matrix.mapToDeviceInside(Vtl15CmgrPoint(value, matrix.bounds().top())).x();
}

// Chooses the tick rule from the scale type, the quantity and the step mode. The list is emptied
// before any check, so a refused request leaves no ticks of an earlier view behind.
void Vtl15CegrHorizontalScalePainter::updateTicks(const Vtl15CegrCoordinateMatrix& matrix,
                                                  int quantity, int scaleType)
{
    m_ticks.clear();
    const double width = std::fabs(matrix.deviceRect().width());
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    // In this mode the step size is the least distance between ticks in pixels, so it has to lie
    // between 1 and the plot width.
    if (useStepSize() && (stepSize() < 1 || stepSize() > width))
        return;
    // A given number of ticks encloses one gap fewer, so a plot 100 px wide admits up to 101
    // ticks, one pixel apart.
    if (!useStepSize() && !(1 <= stepCount() && stepCount() <= width + 1)) {
        qCDebug(lcGraphs) << "Vtl15CegrHorizontalScalePainter::stepCount(): invalid value";
        return;
    }
    // A start of 0 passes here for both scale types; logTicks() makes its own check that the real
    // lower value is above zero.
    const bool valid = begin < end && begin >= 0;
    if (scaleType == kLogarithmicScale) {
        if (!valid) {
            qCDebug(lcGraphs).noquote()
                << QStringLiteral(
                       "Logarithmic scale: [start <= 0 (%1 <= 0)] or [start > stop (%1 > %2)]")
                       .arg(begin, 0, 10)
                       .arg(end, 0, 10);
        } else if (quantity > kQuantityTimeFromStart) {
            logTicks(matrix);
        } else {
            qCDebug(lcGraphs) << "Logarithmic scale: No support for HorizontalQuantity_dateTime*";
        }
        return;
    }
    if (!valid) {
        qCDebug(lcGraphs).noquote()
            << QStringLiteral("Linear scale: [start < 0 (%1 < 0)] or [start > stop (%1 > %2)]")
                   .arg(begin, 0, 10)
                   .arg(end, 0, 10);
        return;
    }
    const bool orders =
        quantity == kQuantityHarmonicOrder || quantity == kQuantityInterharmonicOrder;
    // Orders have their own step rules because their ticks are counted from order 1. For other
    // quantities the calendar is tried only after stepTicks() reports that none of its fixed steps
    // is wide enough.
    if (useStepSize()) {
        if (orders)
            orderTicks(matrix, orderStep(matrix));
        else if (!stepTicks(matrix))
            calendarTicks(matrix);
    } else {
        // The step at which labels fit is the starting point, and orderCountStep() widens it until
        // the number of ticks is within stepCount().
        if (orders)
            orderTicks(matrix, orderCountStep(matrix, orderStep(matrix)));
        else
            countTicks(matrix);
    }
}

// Picks the smallest candidate step that is at least stepSize() pixels wide and places ticks on
// its multiples. For 10 s over 1000 px and a step size of 60, 500 ms gives 50 px and is too
// narrow, so 1 s with 100 px is taken. The result is false only when no candidate fits.
bool Vtl15CegrHorizontalScalePainter::stepTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    const double width = matrix.deviceRect().width();
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    // Refused input counts as handled, which keeps the caller from going on to the calendar.
    if (begin >= end || begin < 0 || stepSize() < 1 || stepSize() > std::fabs(width))
        return true;
    const double range = double(end - begin);
    const QList<qint64>& steps = candidateTimeSteps();
    const auto chosen = std::find_if(steps.cbegin(), steps.cend(), [&](qint64 step) {
        return std::trunc(double(step) / range * width) >= stepSize();
    });
    if (chosen == steps.cend())
        return false;
    const qint64 step = *chosen;
    const qint64 last = (end / step) * step;
    // The first multiple of the step not before begin, in integers: doubles lose the nanoseconds
    // of present-day times.
    qint64 first = (begin / step) * step;
    // The division rounds down: a start of 2.5 s with a step of 1 s gives 2 s, which this moves to
    // 3 s.
    if (first < begin)
        first += step;
    const qint64 count = (last - first) / step;
    // When no multiple lies in the view, as for 3 to 4 with a step of 10, first is past the end
    // and count is negative, so nothing is added.
    if (begin <= first && first <= end)
        m_ticks.append(first);
    for (qint64 k = 0; k < count; ++k) {
        first += step;
        if (first > last)
            break;
        m_ticks.append(first);
    }
    return true;
}

// Tries month starts first and falls back to year starts when even the widest month sub-step is
// too narrow.
void Vtl15CegrHorizontalScalePainter::calendarTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    if (begin >= end || begin < 0 || stepSize() < 1
        || stepSize() > std::fabs(matrix.deviceRect().width()))
        return;
    const QList<qint64> months = monthStarts(matrix);
    if (months.isEmpty())
        return;
    if (!selectCalendarTicks(matrix, months, &monthTest, monthSubSteps()))
        selectCalendarTicks(matrix, yearStarts(months), &yearTest, yearSubSteps());
}

// Lists the starts of the months in view in ascending order: 15 March to 20 June gives 1 April, 1
// May and 1 June. A valid range gives at least one entry, because begin itself stands in when no
// month starts inside.
QList<qint64>
Vtl15CegrHorizontalScalePainter::monthStarts(const Vtl15CegrCoordinateMatrix& matrix) const
{
    QList<qint64> list;
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    if (begin >= end || begin < 0)
        return list;
    const QDate beginDate = dateTimeOf(begin).date();
    QDate d = beginDate;
    const QDate e = dateTimeOf(end).date();
    if (d.day() != 1)
        d = QDate(d.year(), d.month(), 1).addMonths(1);
    // The number of month steps from the first start to the end date. From November to February of
    // the next year it is (12 - 11) + 2 + 0 = 3; a negative result leaves the loop below idle.
    const int n = e.year() == d.year()
        ? e.month() - d.month()
        : (12 - d.month()) + e.month() + 12 * (e.year() - d.year() - 1);
    // A view that begins on the first day of a month uses begin itself, whatever its time of day,
    // so the entry does not lie before the view.
    if (e < d || beginDate.day() == 1)
        list.append(begin);
    else
        list.append(qint64(Vtl15CmtDateTime::fromQDate(d).nanoseconds()));
    for (int i = 0; i < n; ++i) {
        d = d.addMonths(1);
        if (d > e)
            break;
        list.append(qint64(Vtl15CmtDateTime::fromQDate(d).nanoseconds()));
    }
    return list;
}

QList<qint64> Vtl15CegrHorizontalScalePainter::yearStarts(const QList<qint64>& months)
{
    QList<qint64> list;
    if (months.isEmpty() || months.first() < 0)
        return list;
    // The index of the first January when the list holds consecutive months.
    const int first = (13 - dateTimeOf(months.first()).month()) % 12;
    // The list is too short to reach a January, so its first entry stands for the year. For a list
    // starting in April the index is 9, which takes at least ten months.
    if (first >= months.size())
        return {months.first()};
    // A stride of 12 hits January again because monthStarts() leaves no month out.
    for (int i = first; i < months.size(); i += 12) {
        if (months.at(i) >= 0)
            list.append(months.at(i));
    }
    return list;
}

// Tries the sub-steps in order and appends every n-th entry for the first n whose ticks are far
// enough apart. False means that all were too narrow and the caller may try a coarser list; true
// also covers the case where no entry passed the test.
bool Vtl15CegrHorizontalScalePainter::selectCalendarTicks(const Vtl15CegrCoordinateMatrix& matrix,
                                                          const QList<qint64>& list,
                                                          bool (*test)(qint64 value, int n),
                                                          const QList<int>& subSteps)
{
    const double range = double(matrix.bounds().right() - matrix.bounds().left());
    const double width = matrix.deviceRect().width();
    int r = -1;
    for (const int n : subSteps) {
        // An index found for an earlier sub-step stays when this one finds none.
        for (int i = 0; i < n && i < list.size(); ++i) {
            // Looking at the first n entries is enough for consecutive months or years, as one of
            // them is a multiple of n. For n = 3 and a list from January, index 2 is found, which
            // is March.
            if (test(list.at(i), n)) {
                r = i;
                break;
            }
        }
        if (r < 0 || r >= list.size())
            return true;
        // Months and years differ in length, so the narrowest gap decides. With a single matching
        // entry there is no gap to measure and the maximum stays.
        qint64 gap = std::numeric_limits<qint64>::max();
        for (int c = r; c < list.size() - n; c += n)
            gap = qMin(gap, list.at(c + n) - list.at(c));
        if (std::trunc(double(gap) / range * width) < stepSize())
            continue;
        for (int c = r; c < list.size(); c += n)
            m_ticks.append(list.at(c));
        return true;
    }
    return false;
}

// Spreads a given number of ticks evenly with both ends included: 0 to 100 with five ticks gives
// 0, 25, 50, 75 and 100. The values are not rounded to convenient times.
void Vtl15CegrHorizontalScalePainter::countTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    const int n = stepCount();
    if (begin >= end || begin < 0 || n < 1 || n > std::fabs(matrix.deviceRect().width()) + 1)
        return;
    // A count of one also gives both ends.
    if (n <= 2) {
        m_ticks = {begin, end};
        return;
    }
    // Integer division leaves the remainder to the last gap: 0 to 10 with four ticks gives 0, 3, 6
    // and 10. When the range is smaller than the number of gaps, d is 0 and the two ends alone
    // remain.
    const qint64 d = (end - begin) / (n - 1);
    m_ticks.append(begin);
    if (d > 0) {
        qint64 value = begin;
        for (int i = 0; i < n - 2; ++i) {
            value += d;
            if (value < end)
                m_ticks.append(value);
        }
    }
    m_ticks.append(end);
}

// Finds the smallest distance in orders at which two neighbouring labels keep kLabelGapPx between
// them. The labels at the maximum order are measured, so setMaximumOrder() must have been given at
// least the end of the view; otherwise the result is -1, which orderTicks() takes as no ticks.
int Vtl15CegrHorizontalScalePainter::orderStep(const Vtl15CegrCoordinateMatrix& matrix) const
{
    const double width = matrix.deviceRect().width();
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    const qint64 range = end - begin;
    if (width <= 0 || range <= 0 || begin >= end || m_maximumOrder < end || m_maximumOrder < 1)
        return -1;
    const double pixelsPerOrder = width / double(range);
    if (pixelsPerOrder <= 0)
        return -1;
    const double widthA = labelWidth(orderLabel(m_maximumOrder));
    int result = 1;
    for (int c = 1;; ++c) {
        const double widthB = labelWidth(orderLabel(m_maximumOrder - c));
        // Labels are centred on their ticks, so two neighbours need half the width of each: widths
        // of 30 and 20 px need 25 px plus the gap.
        const qint64 need = qint64(0.5 * widthA + 0.5 * widthB);
        const qint64 gap = qint64(std::fabs(c * pixelsPerOrder));
        if (need + kLabelGapPx < gap) {
            result = c;
            break;
        }
        // Ends the search once c has reached the range or the next label would be below order 0;
        // the step returned is then wider than the last one tried.
        if (!(c < range && m_maximumOrder - c - 1 >= 0)) {
            result = c + 1;
            break;
        }
    }
    // Steps above 1 are made even, so that ticks counted from 1 fall on odd orders: 3 becomes 4
    // and gives 1, 5, 9.
    if (result > 1 && result % 2 == 1)
        ++result;
    return result;
}

// Raises the label step n until no more than stepCount() ticks remain. For orders 1 to 50, a
// maximum order of 50 and ten ticks, the steps 2, 4 and 6 give 25, 13 and 9 ticks, so 6 is
// returned. A refused n is passed on as -1.
int Vtl15CegrHorizontalScalePainter::orderCountStep(const Vtl15CegrCoordinateMatrix& matrix,
                                                    int n) const
{
    const qint64 range = matrix.bounds().right() - matrix.bounds().left();
    if (stepCount() < 1 || n < 1 || range < 1)
        return -1;
    // Both ends of the view count as orders, but a view from 0 up to the maximum order does not
    // count order 0.
    const qint64 orders = range < m_maximumOrder ? range + 1 : range;
    int start = n;
    if (n == 1) {
        if (range < stepCount())
            return 1;
        start = 2;
    }
    // Going up by 2 keeps the step even, as orderStep() made it.
    for (qint64 i = start;; i += 2) {
        // No step up to the maximum order meets the count, so the label-based step is kept.
        if (i > m_maximumOrder)
            return start;
        // The orders 1, 1 + i, 1 + 2i ... up to the last order.
        const qint64 count = orders >= 1 ? (orders - 1) / i + 1 : 0;
        if (count <= stepCount())
            return int(i);
    }
}

void Vtl15CegrHorizontalScalePainter::orderTicks(const Vtl15CegrCoordinateMatrix& matrix, int n)
{
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    if (begin >= end || begin < 0 || n < 1)
        return;
    // Orders 1, 1 + n, 1 + 2n ... (every order for n = 1), from the first one at or after begin.
    qint64 x = begin;
    if (n > 1) {
        // Moves x to the next value that leaves remainder 1. With n = 4, a start of 0 gives 1, a
        // start of 3 gives 5, and a start of 5 stays.
        const qint64 remainder = x % n;
        x += remainder <= 1 ? 1 - remainder : n + 1 - remainder;
    }
    for (; x <= end && m_ticks.size() < kMaximumOrderTicks; x += n)
        m_ticks.append(x);
}

// Works on real values and stores each tick back in scaled form. Ticks advance by one unit of the
// leading digit, so 100 to 10000 gives 100, 200 and so on to 1000, then 2000 and so on to 10000.
// Both limits must be above zero for the logarithms.
void Vtl15CegrHorizontalScalePainter::logTicks(const Vtl15CegrCoordinateMatrix& matrix)
{
    const qint64 lo = logUnscaled(matrix.bounds().left());
    const qint64 hi = logUnscaled(matrix.bounds().right());
    if (hi < lo || lo <= 0)
        return;
    // c divides the leading-digit step when the view covers a decade or less. For 200 to 300 it is
    // 10, so the ticks stand at 200, 210, 220 and so on.
    double c = 1;
    qint64 v = lo;
    if (lo >= 10 || hi > 10) {
        double e = std::floor(std::log10(double(lo)));
        const double d = std::log10(double(hi)) - std::log10(double(lo));
        if (d <= 0.001) {
            e -= 4;
            c = 10000;
        } else if (d <= 0.01) {
            e -= 3;
            c = 1000;
        } else if (d <= 0.1) {
            e -= 2;
            c = 100;
        } else if (d <= 1) {
            e -= 1;
            c = 10;
        }
        const double power = std::pow(10.0, e);
        // Rounds the start up to a multiple of the refined unit: 234 with a power of 10 becomes
        // 240.
        v = qint64(std::ceil(double(lo) / power) * power);
        if (hi < v)
            return;
    }
    // An upper bound on the number of ticks that grows with the decades in view and with the
    // refinement.
    const double limit = std::trunc(
        (std::ceil(std::log10(double(hi))) - std::ceil(std::log10(double(lo))) + 1) * 100000 * c);
    for (qint64 i = 0; i <= limit && v <= hi; ++i) {
        m_ticks.append(logScaled(v));
        const qint64 step = qint64(std::pow(10.0, std::floor(std::log10(double(v)))) / c);
        // A refined step can fall below one, as for v = 20 with c = 10000; the minimum of 1 keeps
        // the loop moving.
        v += qMax<qint64>(1, step);
    }
}

// These pass through logScaled() so that they are in the same coordinates as the ticks of
// logTicks(). The last entry must stay last, since labelPass() shifts it left.
QList<qint64> Vtl15CegrHorizontalScalePainter::frequencyLabelTicks()
{
    return {logScaled(100000000), logScaled(500000000), logScaled(1000000000),
            logScaled(10000000000), logScaled(100000000000)};
}

void Vtl15CegrHorizontalScalePainter::paint(QPainter* painter,
                                            const Vtl15CegrCoordinateMatrix& matrix, int quantity,
                                            int scaleType, bool grid, bool labels)
{
    // The time offset is applied to a copy, so the caller's matrix keeps its bounds. Ticks, grid
    // and labels then all use the shifted times; paintGrid() and paintLabels() take their bounds
    // as given.
    Vtl15CegrCoordinateMatrix shifted = matrix;
    if (m_timeOffset != 0 && quantity == kQuantityDateTime)
        shifted.bounds() = shifted.bounds().translated(m_timeOffset, 0);
    // Without any width there is nothing to divide the ticks over, and not even the title is
    // painted.
    if (shifted.bounds().width() == 0)
        return;
    updateTicks(shifted, quantity, scaleType);
    // The title is painted here even when labels are turned off.
    if (m_ticks.isEmpty()) {
        paintTitle(painter, shifted, quantity, scaleType);
        return;
    }
    if (grid)
        drawGrid(painter, shifted);
    if (!labels)
        return;
    if (quantity == kQuantityFrequency) {
        // The grid follows the chosen ticks; the labels stand at fixed frequencies.
        const QList<qint64> chosen = m_ticks;
        // labelPass() reads its values from m_ticks, so the fixed list has to be swapped in, and
        // the chosen ticks are put back for later use.
        m_ticks = frequencyLabelTicks();
        labelPass(painter, shifted, quantity, scaleType);
        m_ticks = chosen;
    } else {
        labelPass(painter, shifted, quantity, scaleType);
    }
}

void Vtl15CegrHorizontalScalePainter::paintGrid(QPainter* painter,
                                                const Vtl15CegrCoordinateMatrix& matrix,
                                                int quantity, int scaleType)
{
    if (matrix.bounds().width() == 0)
        return;
    updateTicks(matrix, quantity, scaleType);
    if (!m_ticks.isEmpty())
        drawGrid(painter, matrix);
}

void Vtl15CegrHorizontalScalePainter::paintLabels(QPainter* painter,
                                                  const Vtl15CegrCoordinateMatrix& matrix,
                                                  int quantity, int scaleType)
{
    if (matrix.bounds().width() == 0)
        return;
    updateTicks(matrix, quantity, scaleType);
    if (m_ticks.isEmpty())
        paintTitle(painter, matrix, quantity, scaleType);
    else
        labelPass(painter, matrix, quantity, scaleType);
}

void Vtl15CegrHorizontalScalePainter::paintTitle(QPainter* painter,
                                                 const Vtl15CegrCoordinateMatrix& matrix,
                                                 int quantity, int scaleType)
{
    if (!painter || !painter->device())
        return;
    painter->save();
    painter->setPen(Qt::black);
    // There is no tick spacing to go by, so a span of 1 stands in, which selects the finest time
    // format or unit. The rectangle lists are neither consulted nor extended.
    drawTitle(painter, matrix, 1, quantity, scaleType, false);
    painter->restore();
}

void Vtl15CegrHorizontalScalePainter::drawGrid(QPainter* painter,
                                               const Vtl15CegrCoordinateMatrix& matrix) const
{
    if (!painter)
        return;
    const QRectF& device = matrix.deviceRect();
    painter->save();
    QPen pen;
    pen.setColor(gridColor());
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    for (const qint64 tick : m_ticks) {
        const double x = deviceX(matrix, tick);
        // Lines for ticks outside the plot are dropped, so the grid stays out of the margins.
        if (x < device.left() || x > device.left() + device.width())
            continue;
        painter->drawLine(int(x), int(device.top()), int(x), int(device.bottom()));
    }
    painter->restore();
}

void Vtl15CegrHorizontalScalePainter::drawCentred(QPainter* painter, const QRect& box,
                                                  const QString& text, bool useLists)
{
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    // The boxes passed in have no width, so centring puts the middle of the text on the box's x
    // position.
    const QRect rect = painter->boundingRect(box, flags, text);
    if (useLists && m_avoidedLabelRects) {
        // A text that touches an avoided rectangle is dropped whole. The return also skips the
        // recording below, so the drawn list holds just the texts that were painted.
        for (const QRect& avoided : qAsConst(*m_avoidedLabelRects)) {
            if (rect.intersects(avoided))
                return;
        }
    }
    painter->drawText(rect, flags, text);
    if (useLists && m_drawnLabelRects)
        m_drawnLabelRects->append(rect);
}

void Vtl15CegrHorizontalScalePainter::drawTitle(QPainter* painter,
                                                const Vtl15CegrCoordinateMatrix& matrix,
                                                qint64 span, int quantity, int scaleType,
                                                bool useLists)
{
    const QRectF& device = matrix.deviceRect();
    const int px = QFontInfo(painter->font()).pixelSize();
    const int centre = int((device.left() + device.left() + device.width()) / 2);
    // The height is that of the paint device, not of the plot: a device 400 px high with a bottom
    // margin of 40 puts the title at 380. Callers must have checked that the painter has a device.
    const int top = painter->device()->height() - m_marginBottom / 2;
    drawCentred(painter, QRect(centre, top, 0, px), titleText(span, quantity, scaleType), useLists);
}

void Vtl15CegrHorizontalScalePainter::labelPass(QPainter* painter,
                                                const Vtl15CegrCoordinateMatrix& matrix,
                                                int quantity, int scaleType)
{
    if (!painter || !painter->device())
        return;
    painter->save();
    painter->setPen(Qt::black);
    const int px = QFontInfo(painter->font()).pixelSize();
    const QRectF& device = matrix.deviceRect();
    const double left = device.left();
    const double right = device.left() + device.width();
    const double bottom = device.top() + device.height();
    // The distance between the first two ticks sets how fine the texts must be; a lone tick falls
    // back to the width of the view. The same span goes to the labels and the title, which keeps
    // their units in step.
    const qint64 span = m_ticks.size() >= 2 ? qAbs(m_ticks.at(1) - m_ticks.at(0))
                                            : matrix.bounds().right() - matrix.bounds().left();
    // Must be asked once per pass, because with sticky labels the call replaces the remembered
    // view.
    const QList<qint64> skipped = skippedLabels(painter, matrix, quantity, scaleType);
    for (int i = 0; i < m_ticks.size(); ++i) {
        const qint64 tick = m_ticks.at(i);
        if (skipped.contains(tick))
            continue;
        double x = deviceX(matrix, tick) + m_labelShift;
        // The test comes after the label shift, so a tick inside the plot can still lose its label
        // when the shift carries it past an edge.
        if (x > right || x < left)
            continue;
        if (quantity == kQuantityFrequency && i == m_ticks.size() - 1)
            x -= kLastFrequencyLabelShiftPx;
        drawCentred(painter, QRect(int(x), int(bottom + kLabelGapPx), 0, px),
                    labelText(tick, span, quantity, scaleType), true);
    }
    drawTitle(painter, matrix, span, quantity, scaleType, true);
    painter->restore();
}

// Returns the ticks whose labels would collide. A walk from an already labelled tick keeps a
// candidate when it fits beside the last label kept, and skips it otherwise. With sticky labels,
// earlier choices are reused after panning.
QList<qint64>
Vtl15CegrHorizontalScalePainter::skippedLabels(QPainter*, const Vtl15CegrCoordinateMatrix& matrix,
                                               int quantity, int scaleType)
{
    const qint64 begin = matrix.bounds().left();
    const qint64 end = matrix.bounds().right();
    const double deviceWidth = matrix.deviceRect().width();
    // Other quantities are not thinned here and get an empty list, as does input outside the valid
    // ranges; the remembered view is then left untouched.
    if ((quantity != kQuantityDuration && quantity != kQuantityFrequency) || begin >= end
        || begin < 0 || stepSize() < 1 || stepSize() > std::fabs(deviceWidth) || m_ticks.isEmpty())
        return {};
    const qint64 span = m_ticks.size() >= 2 ? m_ticks.at(1) - m_ticks.at(0) : 1;
    const auto label = [&](qint64 value) {
        return scaleType == kLogarithmicScale ? logLabel(value, span) : durationLabel(value, span);
    };
    const double leftEdge = matrix.deviceRect().left();
    const double rightEdge = leftEdge + deviceWidth;
    // Cut to whole pixels, as labelPass() does when it places a label.
    const auto xOf = [&](qint64 value) { return double(int(deviceX(matrix, value))); };
    const auto fits = [&](qint64 a, double xa, qint64 b, double xb) {
        const qint64 need = qint64(labelWidth(label(a)) / 2 + labelWidth(label(b)) / 2);
        return need + kLabelGapPx < std::fabs(xa - xb);
    };

    QList<qint64> result;
    bool done = false;
    const qint64 firstTick = m_ticks.first();
    const qint64 lastTick = m_ticks.last();
    // Panning means that both bounds moved the same way since the last pass. A zoom around the
    // middle or an unmoved view meets neither condition and gets a fresh pass.
    const bool panned = m_stickyLabels && !m_previousTicks.isEmpty();
    if (panned && begin < m_previousBegin && end < m_previousEnd
        && firstTick <= m_previousTicks.first() && m_previousTicks.first() <= lastTick) {
        // Panned left: labels right of the anchor keep their previous choice.
        qint64 anchor = m_previousTicks.first();
        // If nothing was skipped last time, the first previous tick had a label and can be the
        // anchor; otherwise the first one that had a label and is still in range is sought.
        bool found = m_previousSkipped.isEmpty();
        for (int i = 0; !found && i < m_previousTicks.size(); ++i) {
            const qint64 value = m_previousTicks.at(i);
            if (!m_previousSkipped.contains(value) && value <= lastTick) {
                anchor = value;
                found = true;
            }
        }
        // The anchor must also be a tick of the new list. If the spacing changed and it is gone,
        // done stays false and the fresh pass takes over.
        const int index = m_ticks.indexOf(anchor);
        if (found && index >= 0) {
            QList<qint64> walked;
            double anchorX = xOf(anchor);
            qint64 anchorValue = anchor;
            // Newly revealed ticks lie to the left, so the walk goes outwards from the anchor;
            // prepending keeps the skipped values in ascending order.
            for (int j = index - 1; j >= 0; --j) {
                const qint64 candidate = m_ticks.at(j);
                double x = xOf(candidate);
                // A position of 0 is not used as a label place: such a tick is skipped, except for
                // the outermost one, which is measured from the plot edge.
                if (x == 0) {
                    if (j != 0) {
                        walked.prepend(candidate);
                        continue;
                    }
                    x = leftEdge;
                }
                if (fits(anchorValue, anchorX, candidate, x)) {
                    anchorValue = candidate;
                    anchorX = x;
                } else {
                    walked.prepend(candidate);
                }
            }
            result = walked;
            for (const qint64 value : qAsConst(m_previousSkipped)) {
                if (value > anchor && value <= lastTick)
                    result.append(value);
            }
            done = true;
        }
    } else if (panned && m_previousBegin < begin && m_previousEnd < end
               && firstTick <= m_previousTicks.last() && m_previousTicks.last() <= lastTick) {
        // Panned right: labels left of the anchor keep their previous choice.
        qint64 anchor = m_previousTicks.last();
        // The mirror case of panning left: the search for a labelled tick runs from the last
        // previous tick backwards.
        bool found = m_previousSkipped.isEmpty();
        for (int i = m_previousTicks.size() - 1; !found && i >= 0; --i) {
            const qint64 value = m_previousTicks.at(i);
            if (!m_previousSkipped.contains(value) && value >= firstTick) {
                anchor = value;
                found = true;
            }
        }
        const int index = m_ticks.indexOf(anchor);
        if (found && index >= 0) {
            // Skipped values left of the anchor are taken over first and the walk then adds those
            // to its right, so the list stays in ascending order.
            for (const qint64 value : qAsConst(m_previousSkipped)) {
                if (value >= firstTick && value < anchor)
                    result.append(value);
            }
            double anchorX = xOf(anchor);
            qint64 anchorValue = anchor;
            for (int j = index + 1; j < m_ticks.size(); ++j) {
                const qint64 candidate = m_ticks.at(j);
                double x = xOf(candidate);
                if (x == 0) {
                    if (j != m_ticks.size() - 1) {
                        result.append(candidate);
                        continue;
                    }
                    x = rightEdge;
                }
                if (fits(anchorValue, anchorX, candidate, x)) {
                    anchorValue = candidate;
                    anchorX = x;
                } else {
                    result.append(candidate);
                }
            }
            done = true;
        }
    }
    if (!done) {
        // A fresh pass from the first tick.
        double anchorX = xOf(firstTick);
        if (anchorX == 0)
            anchorX = leftEdge;
        // The first tick keeps its label in a fresh pass, and the others give way to it.
        qint64 anchorValue = firstTick;
        for (int j = 1; j < m_ticks.size(); ++j) {
            const qint64 candidate = m_ticks.at(j);
            double x = xOf(candidate);
            if (x == 0 && j == m_ticks.size() - 1)
                x = rightEdge;
            if (fits(anchorValue, anchorX, candidate, x)) {
                anchorValue = candidate;
                anchorX = x;
            } else {
                result.append(candidate);
            }
        }
    }
    // Stored after the choice is made, because the branches above compare against the view of the
    // previous pass.
    if (m_stickyLabels) {
        m_previousBegin = begin;
        m_previousEnd = end;
        m_previousTicks = m_ticks;
        m_previousSkipped = result;
    }
    return result;
}

// Picks the text rule by quantity; an unknown quantity gives an empty label. Time labels need the
// span as well as the value, while order labels depend on the value alone.
QString Vtl15CegrHorizontalScalePainter::labelText(qint64 value, qint64 span, int quantity,
                                                   int scaleType) const
{
    switch (quantity) {
    case kQuantityDateTime:
    case kQuantityTimeFromStart: return dateTimeLabel(span, value);
    case kQuantityDuration:
    case kQuantityFrequency:
        return scaleType == kLogarithmicScale ? logLabel(value, span) : durationLabel(value, span);
    case kQuantityHarmonicOrder:
    case kQuantityInterharmonicOrder: return orderLabel(value);
    default: return QString();
    }
}

QString Vtl15CegrHorizontalScalePainter::titleText(qint64 span, int quantity, int scaleType) const
{
    switch (quantity) {
    case kQuantityDateTime:
    case kQuantityTimeFromStart: return DateTimeLabelFormats::formatName(dateTimeFormatLevel(span));
    // Logarithmic labels are divided by m_logUnit, so the title must name that unit and not the
    // one of the tick spacing.
    case kQuantityDuration: return durationUnit(scaleType == kLogarithmicScale ? m_logUnit : span);
    case kQuantityHarmonicOrder: return translated("[harmonic order]");
    case kQuantityInterharmonicOrder: return translated("[interharmonic order]");
    case kQuantityFrequency: return translated("[kHz]");
    default: return QString();
    }
}

QString Vtl15CegrHorizontalScalePainter::dateTimePattern(int type)
{
    return DateTimeLabelFormats::pattern(type);
}

// Counts the bounds that the span has reached: 999 ns is level 0, 1000 ns is level 1 and two hours
// are level 5. The level selects the axis title; label patterns are numbered separately in
// kDateTimeLabelRows.
int Vtl15CegrHorizontalScalePainter::dateTimeFormatLevel(qint64 span)
{
    int level = 0;
    for (const qint64 bound : kFormatLevelBounds) {
        if (span < bound)
            return level;
        ++level;
    }
    return level;
}

// Fills the pattern of the first matching row. With a span of 5 s at 14:03:07 the row with minutes
// and seconds applies and supplies 3 and 07. The search leaves out the last row, so a span that
// matches none ends on it.
QString Vtl15CegrHorizontalScalePainter::dateTimeLabel(qint64 span, qint64 value) const
{
    const DateTimeLabelRow* row = std::find_if(
        std::begin(kDateTimeLabelRows), std::end(kDateTimeLabelRows) - 1,
        [span](const DateTimeLabelRow& candidate) { return span < candidate.spanBelow; });
    const QString text =
        dateTimePattern(row->patternType)
            .arg(fieldValue(row->first, value), row->firstWidth, 10, QLatin1Char('0'));
    if (row->second == Field::None)
        return text;
    // The first arg() filled the lowest place marker, so this one fills the next; patterns of rows
    // with two fields must hold two markers.
    return text.arg(fieldValue(row->second, value), row->secondWidth, 10, QLatin1Char('0'));
}

QString Vtl15CegrHorizontalScalePainter::durationUnit(qint64 duration)
{
    const DurationUnitRow* row = std::find_if(
        std::begin(kDurationUnits), std::end(kDurationUnits) - 1,
        [duration](const DurationUnitRow& candidate) { return duration < candidate.below; });
    return translated(row->text);
}

// Writes a value in the unit that durationUnit() names for the same span: 90000000000 with a span
// of 30 s is divided by 1000 three times and gives 90. The division cuts off any rest, and
// negative values give an empty text.
QString Vtl15CegrHorizontalScalePainter::durationLabel(qint64 value, qint64 span)
{
    if (value < 0)
        return QString();
    for (const DurationDivisorRow& row : kDurationDivisors) {
        if (span >= row.spanAtLeast)
            value /= row.divisor;
    }
    return QLocale().toString(value);
}

// Writes the real value in units of m_logUnit, rounded to the digits the tick spacing calls for
// and without decimals for the zeros at its end. For 1234567 and a span of 1000, g becomes 6 + 3 -
// 7 = 2, so the value is rounded to 1234600; its two zeros leave seven decimals, and a unit of
// 1000000000 gives 0.0012346.
QString Vtl15CegrHorizontalScalePainter::logLabel(qint64 value, qint64 span) const
{
    double v = double(logUnscaled(value));
    // Zero and negative values have no logarithm.
    if (v <= 0)
        return QString();
    double g = std::floor(std::log10(v));
    int zeros = 0;
    if (g >= 1) {
        if (g > 1) {
            // Keep only the leading digits that the tick spacing can tell apart.
            g = g + std::ceil(std::log10(double(qMax<qint64>(1, span)))) - 7;
            const double power = std::pow(10.0, g);
            v = std::round(v / power) * power;
        }
        const qint64 whole = qint64(v);
        // Stopping at nine zeros keeps the number of decimals below from going negative.
        for (qint64 divisor = 10; zeros < 9 && whole % divisor == 0; divisor *= 10)
            ++zeros;
    }
    // A unit of 0 would divide by zero, so the label stays empty.
    if (m_logUnit == 0)
        return QString();
    return QLocale().toString(v / double(m_logUnit), 'f', 9 - zeros);
}

QString Vtl15CegrHorizontalScalePainter::orderLabel(qint64 order) const
{
    // From m_hiddenOrder on, labels count one higher, so that number is left out: with 5 hidden,
    // order 4 reads 4 and order 5 reads 6.
    return QLocale().toString(order >= m_hiddenOrder ? order + 1 : order);
}

} // namespace Vtl15
