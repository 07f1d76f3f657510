/*
 * Paints each enabled zone as sectors cut out of ready-made dial pictures and lays the face
 * picture over them. paintEvent passes a zone's times to splitByHalfDays, and paintPieces turns
 * the resulting minute intervals into a clip path through arcAngles. The setters only fill maps
 * keyed by zone, which the next paint reads. Whole-day mode bypasses the zones and their times.
 */
#include "Vtl15CwgrClock.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

#include <mutex>

// The clock's pictures live in this static library; they are registered once, before the first
// clock loads one.
static void initTariffClockResources()
{
    // The macro declares a function where it is used, so it has to stand outside any namespace;
    // within Vtl15 it would refer to a function of that namespace and fail to link.
    Q_INIT_RESOURCE(tariffclock);
}

namespace Vtl15 {

namespace {

const QString kFacePicture =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_zone_clock.png");
const QString kMorningFirstHalfPicture =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_morning_top_0_12.png");
const QString kMorningSecondHalfPicture =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_morning_top_12_0.png");
const QString kEveningFirstHalfPicture =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_evening_top_0_12.png");
const QString kEveningSecondHalfPicture =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_evening_top_12_0.png");

constexpr int kSecondsPerMinute = 60;
// The dial's 12 o'clock, in minutes before minute 0 of Qt's angle scale (3 o'clock).
constexpr int kQuarterTurnMinutes = 180;
// One turn of the dial is 360 degrees for 720 minutes.
constexpr qreal kDegreesPerMinute = 0.5;
// The last second of the morning.
constexpr int kLastMorningSecond = 43199;

void registerResources()
{
    static std::once_flag once;
    std::call_once(once, [] { initTariffClockResources(); });
}

QString firstHalfPicture(Vtl15CwgrClock::Top top)
{
    return top == Vtl15CwgrClock::Top_Morning ? kMorningFirstHalfPicture : kEveningFirstHalfPicture;
}

QString secondHalfPicture(Vtl15CwgrClock::Top top)
{
    return top == Vtl15CwgrClock::Top_Morning ? kMorningSecondHalfPicture
                                              : kEveningSecondHalfPicture;
}

} // namespace

Vtl15CwgrClock::Vtl15CwgrClock(QWidget* parent)
    : QFrame(parent)
{
    registerResources();
    // Has to come after the registration: a picture that cannot be found gives a null pixmap of
    // size 0 by 0, and the clock would get no minimum size.
    const QPixmap face(kFacePicture);
    setMinimumSize(face.width(), face.height());
    for (Top top : {Top_Morning, Top_Evening}) {
        // Equal times yield no intervals, so a new clock paints no sector although both zones
        // start enabled.
        m_startTimes.insert(top, QTime(0, 0));
        m_endTimes.insert(top, QTime(0, 0));
        m_zoneEnabled.insert(top, true);
    }
}

void Vtl15CwgrClock::setStartTime(Top top, const QTime& time)
{
    m_startTimes.insert(top, time);
}

void Vtl15CwgrClock::setEndTime(Top top, const QTime& time)
{
    m_endTimes.insert(top, time);
}

void Vtl15CwgrClock::setZoneEnabled(Top top, bool enabled)
{
    m_zoneEnabled.insert(top, enabled);
}

QTime Vtl15CwgrClock::startTime(Top top) const
{
    return m_startTimes.value(top);
}

QTime Vtl15CwgrClock::endTime(Top top) const
{
    return m_endTimes.value(top);
}

bool Vtl15CwgrClock::isZoneEnabled(Top top) const
{
    return m_zoneEnabled.value(top, false);
}

// Walks the boundaries in rising order, closes a piece at each one inside the zone and closes the
// last piece at m1. For 22:00 to 06:00, m0 is 1320 and m1 is 1800; only 1440 lies between, so
// secondHalf gets 1320-1440 and firstHalf 1440-1800.
Vtl15CwgrClock::HalfDayIntervals Vtl15CwgrClock::splitByHalfDays(const QTime& start,
                                                                 const QTime& end)
{
    HalfDayIntervals result;
    if (!start.isValid() || !end.isValid() || start == end)
        return result;

    const int startSeconds = QTime(0, 0).secsTo(start);
    int spanSeconds = start.secsTo(end);
    // Keeps the span below one day. With m0 at most 1439, m1 then stays under 2880, the last
    // boundary in the table.
    if (spanSeconds < 0)
        spanSeconds += kSecondsPerDay;
    const int m0 = startSeconds / kSecondsPerMinute;
    // The end follows from the span, cut to whole minutes: 08:00:30 to 09:00:15 is 3585 seconds,
    // so 59 minutes, giving 480-539.
    const int m1 = m0 + spanSeconds / kSecondsPerMinute;

    // Noon and midnight over two days, each with the half of the dial that follows it.
    struct Boundary
    {
        int minute;
        bool secondHalf;
    };
    static constexpr Boundary kBoundaries[] = {{0, false},
                                               {kMinutesPerHalfDay, true},
                                               {2 * kMinutesPerHalfDay, false},
                                               {3 * kMinutesPerHalfDay, true},
                                               {4 * kMinutesPerHalfDay, false}};

    // Noon itself, second 43200, already counts as the second half.
    bool secondHalf = startSeconds > kLastMorningSecond;
    int begin = m0;
    for (const Boundary& boundary : kBoundaries) {
        // A boundary equal to the start or end is skipped, as it would cut off an empty piece.
        // From 12:00 to 18:00 the boundary 720 equals m0, which leaves the single piece 720-1080.
        if (boundary.minute <= m0 || boundary.minute >= m1)
            continue;
        (secondHalf ? result.secondHalf : result.firstHalf).append({begin, boundary.minute});
        secondHalf = boundary.secondHalf;
        begin = boundary.minute;
    }
    (secondHalf ? result.secondHalf : result.firstHalf).append({begin, m1});
    return result;
}

QPair<qreal, qreal> Vtl15CwgrClock::arcAngles(const MinuteInterval& interval)
{
    // Minute 0 gives 90 degrees, Qt's angle for 12 o'clock. The interval 1320-1440 gives start
    // -570, which is 150 less two full turns and so the dial's 10 o'clock, and sweep -60. Minutes
    // past 720 only add whole turns.
    return {-kDegreesPerMinute * (interval.first - kQuarterTurnMinutes),
            -kDegreesPerMinute * (interval.second - interval.first)};
}

void Vtl15CwgrClock::splitAtHalfDays(const QTime& begin, const QTime& end,
                                     QVector<MinuteInterval>& morning,
                                     QVector<MinuteInterval>& afternoon)
{
    const HalfDayIntervals pieces = splitByHalfDays(begin, end);
    morning += pieces.firstHalf;
    afternoon += pieces.secondHalf;
}

void Vtl15CwgrClock::paintPieces(QPainter& painter, const QRectF& target, const QPixmap& picture,
                                 const QVector<MinuteInterval>& intervals)
{
    painter.save();
    // Starting at the centre is what makes a sector: arcTo first draws a line from the current
    // point to the arc's start, and the clip closes the open path back to the centre.
    QPainterPath path(target.center());
    for (const MinuteInterval& interval : intervals) {
        const QPair<qreal, qreal> angles = arcAngles(interval);
        path.arcTo(target, angles.first, angles.second);
    }
    painter.setClipPath(path, Qt::ReplaceClip);
    // The picture's place and size are cut to whole pixels, not rounded.
    painter.drawPixmap(
        QRect(int(target.x()), int(target.y()), int(target.width()), int(target.height())),
        picture);
    painter.restore();
}

void Vtl15CwgrClock::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);

    const QPixmap face(kFacePicture);
    const int pw = face.width();
    const int ph = face.height();
    // Centres the picture in integer arithmetic: for a widget 200 wide and a face 100 wide, x is
    // 99 - 49 = 50.
    const QRect target((width() - 1) / 2 - (pw - 1) / 2, (height() - 1) / 2 - (ph - 1) / 2, pw, ph);
    painter.setWindow(rect());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();

    if (m_wholeDay) {
        painter.drawPixmap(target, QPixmap(kMorningSecondHalfPicture));
        painter.drawPixmap(target, QPixmap(kMorningFirstHalfPicture));
    } else {
        // The evening comes second and so covers the morning where the two zones share part of the
        // dial.
        for (Top top : {Top_Morning, Top_Evening}) {
            if (!isZoneEnabled(top))
                continue;
            // The second half is painted first, so the first half stays visible where a long zone
            // overlaps itself. From 06:00 to 20:00 the pieces are 360-720 and 720-1200, and both
            // cover the dial between 6 and 8 o'clock.
            const HalfDayIntervals intervals = splitByHalfDays(startTime(top), endTime(top));
            if (!intervals.secondHalf.isEmpty())
                paintPieces(painter, QRectF(target), QPixmap(secondHalfPicture(top)),
                            intervals.secondHalf);
            if (!intervals.firstHalf.isEmpty())
                paintPieces(painter, QRectF(target), QPixmap(firstHalfPicture(top)),
                            intervals.firstHalf);
        }
    }

    // Drawn last; any earlier and the sectors would cover the face.
    painter.drawPixmap(target, face);
    painter.restore();
}

} // namespace Vtl15
