/*
 * Walks a table of candidate steps from fine to coarse and draws the time axis with the first one
 * whose labels fit. draw() hands each step, multiplier and labeler to tryStep(), which measures a
 * sample label and, on a fit, passes every tick to the drawer. Times are nanoseconds since 1970,
 * while the scale works relative to an origin: toTime() adds it, toPixel() and tickPixel()
 * subtract it. A row's level selects both the label text and the caption that draw() returns.
 */
#include "Vtl15CegDateIterator.h"

#include "Vtl15DateTimeLabelFormats.h"
#include "Vtl15IwhTickDrawer.h"
#include "Vtl15IwhTimeScale.h"

#include <QtCore/QDate>
#include <QtGui/QPainter>

#include <array>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

using DI = Vtl15CegDateIterator;

// One row of candidate steps: each step is tried with each multiplier in turn; labels and caption
// use the row's level.
struct CandidateRow
{
    // Just the first stepCount entries count; the rest are zero-filled, which tryStep() refuses as
    // a step.
    std::array<qint64, 9> steps;
    int stepCount;
    // Numbers of steps whose joint length has to hold one label.
    std::array<int, 4> multipliers;
    int multiplierCount;
    int level;
};

// Order matters because draw() stops at the first fit: steps never shrink down the table and
// multipliers grow within a row. The one-day step comes twice, with month-day labels and then, at
// 30 steps per label, with year-month labels.
constexpr std::array<CandidateRow, 11> kCandidates = {{
    {{100 * DI::kMicrosecondNs}, 1, {1, 4}, 2, 0},
    {{DI::kMillisecondNs}, 1, {1, 2, 4, 10}, 4, 1},
    {{2 * DI::kMillisecondNs}, 1, {10}, 1, 1},
    {{100 * DI::kMillisecondNs}, 1, {1}, 1, 2},
    {{500 * DI::kMillisecondNs}, 1, {1, 2}, 2, 2},
    {{DI::kSecondNs}, 1, {1, 2, 4, 8}, 4, 2},
    {{DI::kMinuteNs}, 1, {1, 2, 4, 8}, 4, 3},
    {{DI::kHourNs}, 1, {1, 2, 4, 8}, 4, 4},
    {{DI::kDayNs}, 1, {1, 2, 4, 10}, 4, 6},
    {{1 * DI::kDayNs, 2 * DI::kDayNs, 3 * DI::kDayNs, 4 * DI::kDayNs, 6 * DI::kDayNs,
      12 * DI::kDayNs, 18 * DI::kDayNs, 24 * DI::kDayNs, 36 * DI::kDayNs},
     9,
     {30},
     1,
     7},
    {{42 * DI::kDayNs, 48 * DI::kDayNs, 54 * DI::kDayNs, 66 * DI::kDayNs}, 4, {30}, 1, 8},
}};

// Julian day of 1970-01-01.
constexpr qint64 kEpochJulianDay = 2440588;
// Times beyond this many ns (about 292 years either side of 1970) are outside every axis.
constexpr double kTimeLimitNs = 9.0e18;

// Integer division rounds toward zero, so a quotient with a remainder and unlike signs is lowered
// by one: floorDiv(-1, 10) is -1, not 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Lies in 0 to b - 1 for a positive b: floorMod(-1, 1000) is -1 + 1000 = 999.
qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

QString padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char('0'));
}

// Half the int range on either side keeps the difference between two clamped coordinates within an
// int.
int toCoordinate(qint64 pixel)
{
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min() / 2, pixel,
                                           std::numeric_limits<int>::max() / 2));
}

} // namespace

Vtl15CegDateIterator::Vtl15CegDateIterator(QPainter* pPainter, const QRect& rArea,
                                           const Vtl15IwhTimeScale* pScale,
                                           Vtl15IwhTickDrawer* pDrawer, qint64 originNs,
                                           QObject* pParent)
    : QObject(pParent)
    , m_painter(pPainter)
    , m_area(rArea)
    , m_scale(pScale)
    , m_drawer(pDrawer)
    , m_originNs(originNs)
{
}

Vtl15CegDateIterator::~Vtl15CegDateIterator() = default;

// Doubles near 1.7e18 ns lie 256 ns apart, so ticks use tickPixel(), which subtracts whole
// numbers.
qint64 Vtl15CegDateIterator::toPixel(double tNs) const
{
    return m_scale->pixelOf(tNs - static_cast<double>(m_originNs));
}

qint64 Vtl15CegDateIterator::tickPixel(qint64 tNs) const
{
    qint64 sinceOrigin = 0;
    // The subtraction can overflow only when the two values have unlike signs, so the sign of tNs
    // alone tells which end to saturate to.
    if (__builtin_sub_overflow(tNs, m_originNs, &sinceOrigin))
        return tNs < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return m_scale->pixelOf(sinceOrigin);
}

double Vtl15CegDateIterator::toTime(double pixel) const
{
    return m_scale->timeOf(pixel) + static_cast<double>(m_originNs);
}

// Floor remainders keep the clock fields non-negative before 1970. At level 3, 3725 s is minute 62
// of the day, 62 % 60 = 2, and the label reads "02:00".
QString Vtl15CegDateIterator::label(int level, qint64 tNs)
{
    const qint64 subSecondNs = floorMod(tNs, kSecondNs);
    const qint64 milliseconds = subSecondNs / kMillisecondNs;
    const qint64 dayNs = floorMod(tNs, kDayNs);
    const QString pattern = DateTimeLabelFormats::pattern(level);
    switch (level) {
    case 0:
        return pattern.arg(padded(milliseconds, 3),
                           padded((subSecondNs % kMillisecondNs) / kMicrosecondNs, 3));
    // The lower field is fixed text because the table's steps at this level are whole
    // milliseconds; levels 3 and 4 do the same for whole minutes and hours.
    case 1: return pattern.arg(padded(milliseconds, 3), QStringLiteral("000"));
    case 2: return pattern.arg(padded((dayNs / kSecondNs) % 60, 2), padded(milliseconds, 3));
    case 3: return pattern.arg(padded((dayNs / kMinuteNs) % 60, 2), QStringLiteral("00"));
    case 4: return pattern.arg(padded(dayNs / kHourNs, 2), QStringLiteral("00"));
    default: break;
    }
    // One nanosecond before 1970 floors to day -1, which is 1969-12-31.
    const QDate date = QDate::fromJulianDay(kEpochJulianDay + floorDiv(tNs, kDayNs));
    switch (level) {
    case 6: return pattern.arg(padded(date.month(), 2), padded(date.day(), 2));
    case 7: return pattern.arg(padded(date.year(), 4), padded(date.month(), 2));
    case 8: return pattern.arg(padded(date.year(), 4));
    default: return QString();
    }
}

Vtl15CegDateIterator::Labeler Vtl15CegDateIterator::levelLabeler(int level)
{
    return [level](qint64 tNs) { return label(level, tNs); };
}

// Every refusal comes before the first drawTick() call, so draw() can try the next candidate on an
// untouched area.
bool Vtl15CegDateIterator::tryStep(qint64 stepNs, const Labeler& labeler, int multiplier)
{
    if (!m_painter || !m_scale || !m_drawer || !labeler || stepNs <= 0 || multiplier <= 0)
        return false;
    const double pixelsPerNs = m_scale->scale();
    if (!std::isfinite(pixelsPerNs) || pixelsPerNs <= 0)
        return false;

    // One label stands for all of them; the extra digit gives some spare width.
    const QString sample = labeler(stepNs) + QLatin1Char('0');
    const QRect bounds = m_painter->boundingRect(QRect(0, 0, 99, 99), Qt::AlignLeft, sample);
    const qint64 labelWidth = bounds.right() - bounds.left() + 1;

    const double stepPixels = pixelsPerNs * static_cast<double>(stepNs);
    // An infinite product must stop here, since casting it to qint64 would be undefined.
    if (!(stepPixels < kTimeLimitNs))
        return false;
    // Cut to whole pixels: a 12.9 pixel step counts as 12, so a 45 pixel label fails with
    // multipliers 1 and 2 and fits with 4 (48).
    const qint64 stepLength = static_cast<qint64>(stepPixels);
    // A step below one pixel would put a tick on every pixel (or more): never a fit.
    if (stepLength <= 0 || stepLength * multiplier < labelWidth)
        return false;

    const double firstTime = toTime(0);
    const double endTime = toTime(m_area.right());
    // The negated comparisons also refuse NaN. The limit leaves 2.2e17 ns of qint64 range, far
    // more than the few steps of at most 66 days (5.7e15 ns) taken beyond the edges.
    if (!(std::fabs(firstTime) < kTimeLimitNs) || !(std::fabs(endTime) < kTimeLimitNs))
        return false;
    // Two steps before the step boundary at or below the time of pixel 0; computed with a signed
    // floor so that times before 1970 start the same way.
    const qint64 beforeStart = static_cast<qint64>(std::floor(firstTime)) - stepNs;
    // With step 10 and pixel 0 at time 25, beforeStart is 15 and t becomes 15 - 5 - 10 = 0.
    qint64 t = beforeStart - floorMod(beforeStart, stepNs) - stepNs;

    while (static_cast<double>(t) < endTime) {
        // Advancing first keeps the continue below from looping forever, and lets the last tick
        // start at or after endTime so that the right edge is covered.
        t += stepNs;
        const qint64 nextPixel = tickPixel(t + stepNs);
        if (nextPixel < 0)
            continue;
        // Counted from 1970 and not from the left edge, so a given time keeps its two remainders
        // when the view moves; index 7 with multiplier 4 passes 1 and 3.
        const qint64 index = floorDiv(t, stepNs);
        const QRect tick(QPoint(toCoordinate(tickPixel(t)), m_area.top()),
                         QPoint(toCoordinate(nextPixel), m_area.bottom()));
        m_drawer->drawTick(m_painter, tick, labeler(t), static_cast<int>(floorMod(index, 2)),
                           static_cast<int>(floorMod(index, multiplier)));
    }
    return true;
}

QString Vtl15CegDateIterator::draw()
{
    for (const CandidateRow& row : kCandidates) {
        const Labeler labeler = levelLabeler(row.level);
        for (int s = 0; s < row.stepCount; ++s) {
            for (int m = 0; m < row.multiplierCount; ++m) {
                if (tryStep(row.steps[s], labeler, row.multipliers[m]))
                    return DateTimeLabelFormats::formatName(row.level);
            }
        }
    }
    return QString();
}

} // namespace Vtl15
