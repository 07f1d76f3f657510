#pragma once

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QTime>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

class QPainter;
class QPixmap;
class QRectF;

namespace Vtl15 {

// The clock face beside the billing-zone editors: the hours of a tariff's morning and evening
// zones as coloured sectors of a 12-hour dial, the hours before and after noon of a zone in
// different pictures so that a zone longer than twelve hours stays readable; in whole-day mode
// the whole dial in the morning colours. The setters do not repaint: the owner calls update().
// GUI thread.
class Vtl15CwgrClock : public QFrame
{
    Q_OBJECT

public:
    // int underneath: a value outside the two (answered as unknown) is still a value of the type.
    enum Top : int {
        Top_Morning = 0,
        Top_Evening = 1
    };

    // Minutes on a scale of two days from the midnight before a zone's start.
    using MinuteInterval = QPair<int, int>;
    struct HalfDayIntervals
    {
        QVector<MinuteInterval> firstHalf;  // hours 0-12 of the dial
        QVector<MinuteInterval> secondHalf; // hours 12-24
    };

    static constexpr int kMinutesPerHalfDay = 720;
    static constexpr int kSecondsPerDay = 86400;

    explicit Vtl15CwgrClock(QWidget* parent = nullptr);

    void setStartTime(Top top, const QTime& time);
    void setEndTime(Top top, const QTime& time);
    void setZoneEnabled(Top top, bool enabled);
    // An invalid time, or false, for a zone the clock does not have.
    QTime startTime(Top top) const;
    QTime endTime(Top top) const;
    bool isZoneEnabled(Top top) const;
    // The same by the names of the tariff pages: a zone's period and whether it is painted.
    bool isZoneShown(Top top) const { return isZoneEnabled(top); }
    QTime zoneBegin(Top top) const { return startTime(top); }
    QTime zoneEnd(Top top) const { return endTime(top); }

    void setWholeDay(bool wholeDay) { m_wholeDay = wholeDay; }
    bool isWholeDay() const { return m_wholeDay; }

    // The zone from start to end (across midnight when end is earlier) cut at noon and midnight,
    // whole minutes, seconds dropped. Empty for equal or invalid times.
    static HalfDayIntervals splitByHalfDays(const QTime& start, const QTime& end);
    // Start angle and sweep in degrees, Qt's counter-clockwise convention, of the dial's arc
    // over an interval: half a degree per minute, minute 0 at 12 o'clock, running clockwise.
    static QPair<qreal, qreal> arcAngles(const MinuteInterval& interval);
    // splitByHalfDays appended to the pieces of the morning (0-12) and the afternoon (12-24) dial.
    static void splitAtHalfDays(const QTime& begin, const QTime& end,
                                QVector<MinuteInterval>& morning,
                                QVector<MinuteInterval>& afternoon);
    // Paints picture into target, clipped to one path from the centre along the arcs of the
    // pieces in order (consecutive arcs joined by straight lines). The painter is left as found.
    static void paintPieces(QPainter& painter, const QRectF& target, const QPixmap& picture,
                            const QVector<MinuteInterval>& pieces);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_wholeDay = false;
    QMap<Top, QTime> m_startTimes;
    QMap<Top, QTime> m_endTimes;
    QMap<Top, bool> m_zoneEnabled;
};

} // namespace Vtl15
