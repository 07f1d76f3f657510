// ctest-labels: gui
// The tariff clock: its zones cut at noon and midnight into minute intervals, the arcs of those
// intervals on the 12-hour dial, and what the painted dial shows at chosen hours (zone pictures,
// disabled zones, whole-day mode, a dial centred in a larger widget).
#include "Vtl15CwgrClock.h"
#include "VtlTest.h"

#include <QtCore/QStringList>
#include <QtCore/QtMath>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cstdlib>

using namespace Vtl15;

namespace {

using Top = Vtl15CwgrClock::Top;

// The dial's face. Its size is the clock's minimum size, and paintedDial() uses it to find the
// dial's centre and its place in the widget.
const QString kFace =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_zone_clock.png");
// Shown for the morning zone's pieces before noon, and over the entire dial in whole-day mode.
const QString kMorning0To12 =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_morning_top_0_12.png");
// Shown for the morning zone's pieces after noon; the dial has 12 hours, so the same hour position
// can belong to either picture.
const QString kMorning12To24 =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_morning_top_12_0.png");
const QString kEvening0To12 =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_evening_top_0_12.png");
const QString kEvening12To24 =
    QStringLiteral(":/pixmaps/backgrounds/vtl15_tariff_calculator_evening_top_12_0.png");

// Well inside the zone discs and clear of the face's hub and hour ticks.
constexpr qreal kSampleRadiusPx = 35;

// Writes the pieces in list order, such as "600-720 1440-1980", and an empty list as an empty
// string, so the rows can state their expected pieces as plain text.
QString format(const QVector<Vtl15CwgrClock::MinuteInterval>& intervals)
{
    QStringList parts;
    for (const auto& interval : intervals)
        parts << QStringLiteral("%1-%2").arg(interval.first).arg(interval.second);
    return parts.join(QLatin1Char(' '));
}

// The offset from the dial's centre of a point at the sample radius pointing at a clock hour.
QPoint offsetAtHour(qreal hour)
{
    // An hour is 30 degrees, clockwise from 12. Hour 3 gives 90 degrees and the offset (35, 0);
    // hour 12 or 0 gives (0, -35), the cosine being negated because y grows downwards.
    const qreal angle = qDegreesToRadians(hour * 30.0);
    return QPoint(qRound(kSampleRadiusPx * qSin(angle)), qRound(-kSampleRadiusPx * qCos(angle)));
}

// Lets each channel differ by up to 2, which absorbs rounding between a colour painted through the
// widget and the same one read straight from the picture. Alpha is not compared.
bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
        && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// Masks out alpha and pads to six hex digits, so that pure blue reads #0000ff in a failure
// message.
QString describe(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

// Clock hour of a sample point and the picture expected there (empty for the bare background).
using Samples = QVector<QPair<qreal, QString>>;
// Lets the list travel as a column of test data through addColumn() and QFETCH.
Q_DECLARE_METATYPE(Samples)

class TstVtl15CwgrClock : public QObject
{
    Q_OBJECT

private slots:
    void freshClockHasTwoEmptyEnabledZones()
    {
        Vtl15CwgrClock clock;
        const QPixmap face(kFace);
        // A resource that fails to load gives a null pixmap of size 0 x 0, so this is checked
        // before the size is used.
        QVERIFY(!face.isNull());
        QCOMPARE(clock.minimumSize(), face.size());
        QVERIFY(!clock.isWholeDay());
        for (Top top : {Vtl15CwgrClock::Top_Morning, Vtl15CwgrClock::Top_Evening}) {
            // Equal start and end times make an empty zone, not a full day, as
            // splitByHalfDays_data() shows; a new clock therefore paints no zone although both are
            // enabled.
            QCOMPARE(clock.startTime(top), QTime(0, 0));
            QCOMPARE(clock.endTime(top), QTime(0, 0));
            QVERIFY(clock.isZoneEnabled(top));
        }
        // A value that names neither zone. The getters answer with an invalid time, distinct from
        // the valid 00:00 of an empty zone, and with "not enabled".
        const auto unknown = static_cast<Top>(2);
        QVERIFY(!clock.startTime(unknown).isValid());
        QVERIFY(!clock.endTime(unknown).isValid());
        QVERIFY(!clock.isZoneEnabled(unknown));
    }

    void settersKeepEachZoneApart()
    {
        Vtl15CwgrClock clock;
        // Only the evening is written, so the morning must still have its defaults at the end.
        clock.setStartTime(Vtl15CwgrClock::Top_Evening, QTime(22, 0));
        clock.setEndTime(Vtl15CwgrClock::Top_Evening, QTime(6, 0));
        clock.setZoneEnabled(Vtl15CwgrClock::Top_Evening, false);
        // Whole-day mode is switched on last and must leave the stored times and the disabled
        // evening as they are.
        clock.setWholeDay(true);
        QCOMPARE(clock.startTime(Vtl15CwgrClock::Top_Evening), QTime(22, 0));
        QCOMPARE(clock.endTime(Vtl15CwgrClock::Top_Evening), QTime(6, 0));
        QVERIFY(!clock.isZoneEnabled(Vtl15CwgrClock::Top_Evening));
        QCOMPARE(clock.startTime(Vtl15CwgrClock::Top_Morning), QTime(0, 0));
        QVERIFY(clock.isZoneEnabled(Vtl15CwgrClock::Top_Morning));
        QVERIFY(clock.isWholeDay());
    }

    // Minutes count from midnight of the starting day, and an end earlier than the start lies 1440
    // later. Cuts fall at 720, 1440 and 2160; pieces in 0-720 or 1440-2160 go to the first half,
    // those in 720-1440 or from 2160 on to the second.
    void splitByHalfDays_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("firstHalf");
        QTest::addColumn<QString>("secondHalf");

        QTest::newRow("midnight to midnight") << QTime(0, 0) << QTime(0, 0) << ""
                                              << "";
        QTest::newRow("equal times") << QTime(8, 0) << QTime(8, 0) << ""
                                     << "";
        // An invalid time yields no pieces at all.
        QTest::newRow("invalid start") << QTime() << QTime(8, 0) << ""
                                       << "";
        // 22:00 is 1320 and 06:00 the next day is 360 + 1440 = 1800; the cut at midnight, 1440,
        // leaves the later piece in the first half.
        QTest::newRow("night 22-06") << QTime(22, 0) << QTime(6, 0) << "1440-1800"
                                     << "1320-1440";
        // From 600 to 540 + 1440 = 1980, cut at both 720 and 1440. The first half gets two pieces,
        // with the second half's piece between them in time.
        QTest::newRow("23 hours 10-09") << QTime(10, 0) << QTime(9, 0) << "600-720 1440-1980"
                                        << "720-1440";
        QTest::newRow("day 06-18") << QTime(6, 0) << QTime(18, 0) << "360-720"
                                   << "720-1080";
        // The start is cut to minute 480 and the length, 3 h 59 min 1 s, to 239 minutes, so the
        // end is 480 + 239 = 719 and not the 720 of the given end time.
        QTest::newRow("seconds dropped") << QTime(8, 0, 59) << QTime(12, 0) << "480-719"
                                         << "";
        QTest::newRow("from noon") << QTime(12, 0) << QTime(13, 0) << ""
                                   << "720-780";
        // The length of 1 h 0 min 1 s counts as 60 minutes from 719, hence the end at 779; the cut
        // at noon splits off a single minute.
        QTest::newRow("last second of the morning")
            << QTime(11, 59, 59) << QTime(13, 0) << "719-720"
            << "720-779";
        QTest::newRow("almost a day") << QTime(0, 0) << QTime(23, 59) << "0-720"
                                      << "720-1439";
        // 11:30 the next day is 690 + 1440 = 2130, still short of the second noon at 2160, so
        // there is one cut only.
        QTest::newRow("noon to half past eleven") << QTime(12, 0) << QTime(11, 30) << "1440-2130"
                                                  << "720-1440";
        QTest::newRow("across midnight") << QTime(23, 0) << QTime(1, 0) << "1440-1500"
                                         << "1380-1440";
        // Two seconds across noon are no whole minute: one empty piece before noon.
        QTest::newRow("two seconds across noon")
            << QTime(11, 59, 59) << QTime(12, 0, 1) << "719-719"
            << "";
        // The end, 750 + 1440 = 2190, lies past the second noon, so the second half gets a further
        // piece from 2160.
        QTest::newRow("past the second noon") << QTime(13, 0) << QTime(12, 30) << "1440-2160"
                                              << "780-1440 2160-2190";
    }

    void splitByHalfDays()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QString, firstHalf);
        QFETCH(QString, secondHalf);
        const auto intervals = Vtl15CwgrClock::splitByHalfDays(start, end);
        QCOMPARE(format(intervals.firstHalf), firstHalf);
        QCOMPARE(format(intervals.secondHalf), secondHalf);

        // The painting's form appends the same pieces to the lists it is given.
        QVector<Vtl15CwgrClock::MinuteInterval> morning{{1, 2}};
        QVector<Vtl15CwgrClock::MinuteInterval> afternoon{{3, 4}};
        Vtl15CwgrClock::splitAtHalfDays(start, end, morning, afternoon);
        // trimmed() removes the space left after "1-2" when the half has no pieces.
        QCOMPARE(format(morning), QStringLiteral("1-2 %1").arg(firstHalf).trimmed());
        QCOMPARE(format(afternoon), QStringLiteral("3-4 %1").arg(secondHalf).trimmed());
    }

    // Angles are in QPainter's sense: 0 at 3 o'clock, 90 at 12 o'clock, clockwise negative. A
    // minute is half a degree, so the start is 90 - from / 2 and the sweep -(to - from) / 2.
    void arcAngles_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<qreal>("startAngle");
        QTest::addColumn<qreal>("sweep");

        QTest::newRow("whole first half") << 0 << 720 << 90.0 << -360.0;
        QTest::newRow("10 to 12 o'clock") << 600 << 720 << -210.0 << -60.0;
        // 90 - 1320 / 2 = -570. The angle is not brought back into one turn, although it points
        // the same way as the -210 of the row above.
        QTest::newRow("22:00 to midnight") << 1320 << 1440 << -570.0 << -60.0;
        // Midnight gives 90 - 720 = -630, which is 12 o'clock again, and 360 minutes sweep half
        // the dial.
        QTest::newRow("midnight to 06:00") << 1440 << 1800 << -630.0 << -180.0;
        QTest::newRow("one minute") << 480 << 481 << -150.0 << -0.5;
    }

    void arcAngles()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(qreal, startAngle);
        QFETCH(qreal, sweep);
        const QPair<qreal, qreal> angles = Vtl15CwgrClock::arcAngles({from, to});
        QCOMPARE(angles.first, startAngle);
        QCOMPARE(angles.second, sweep);
    }

    // One dial's pieces make one clip path from the centre: the arcs in order, each joined to the
    // next by a straight line, so that the triangle between the centre and such a line is
    // painted too; the painter's clip is given back.
    void paintPiecesClipsToOnePath_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("painted");
        // Pieces 1-2 and 6-7 o'clock on a dial of radius 50 about (50, 50); the line from the
        // 2 o'clock to the 6 o'clock rim passes 25 from the centre.
        QTest::newRow("inside the first arc")
            << QPointF(50 + 40 * 0.7071, 50 - 40 * 0.7071) << true;
        // Half past six lies 15 degrees past the 6 o'clock direction: 0.2588 and 0.9659 are its
        // sine and cosine, and the point is 40 from the centre, inside the radius of 50.
        QTest::newRow("inside the second arc")
            << QPointF(50 - 40 * 0.2588, 50 + 40 * 0.9659) << true;
        // 4 o'clock belongs to neither piece, but at 10 from the centre the point is nearer than
        // the joining line at 25 and falls in the painted triangle.
        QTest::newRow("4 o'clock near the centre")
            << QPointF(50 + 10 * 0.866, 50 + 10 * 0.5) << true;
        // The same direction at 45 from the centre, beyond the line at 25 though still within the
        // dial, so it stays white.
        QTest::newRow("4 o'clock beyond the joining line")
            << QPointF(50 + 45 * 0.866, 50 + 45 * 0.5) << false;
        QTest::newRow("10 o'clock") << QPointF(50 - 30 * 0.866, 50 - 30 * 0.5) << false;
    }

    void paintPiecesClipsToOnePath()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, painted);
        QPixmap picture(100, 100);
        // Red picture on a white image: a red pixel afterwards means the clip let the picture
        // through there.
        picture.fill(Qt::red);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CwgrClock::paintPieces(painter, QRectF(0, 0, 100, 100), picture,
                                    {{60, 120}, {360, 420}});
        // Checked before end(), since the painter has a clip state to ask about only while it is
        // active.
        QVERIFY(!painter.hasClipping());
        painter.end();
        QCOMPARE(image.pixelColor(point.toPoint()) == QColor(Qt::red), painted);
    }

    // A square of fractional place and size takes the picture at the truncated whole pixels:
    // (0.6, 0.6, 100.6 x 100.6) puts a picture whose right half is blue at 0-99, blue from 50.
    void paintPiecesTruncatesThePicturesPlace()
    {
        QPixmap picture(100, 100);
        picture.fill(Qt::red);
        {
            // The block ends this painter before the pixmap is drawn from.
            QPainter half(&picture);
            half.fillRect(50, 0, 50, 100, Qt::blue);
        }
        // Two pixels larger than the picture, so the square's far edge at 0.6 + 100.6 = 101.2
        // still falls on the image.
        QImage image(102, 102, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CwgrClock::paintPieces(painter, QRectF(0.6, 0.6, 100.6, 100.6), picture, {{0, 720}});
        painter.end();
        // Pixels 49 and 50 lie on either side of the colour change. A picture placed at (1, 1) by
        // rounding would have its blue start at 51 and leave red here.
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(49, 50), QColor(Qt::red));
    }

    void paintedDial_data()
    {
        QTest::addColumn<QTime>("morningStart");
        QTest::addColumn<QTime>("morningEnd");
        QTest::addColumn<QTime>("eveningStart");
        QTest::addColumn<QTime>("eveningEnd");
        QTest::addColumn<bool>("eveningEnabled");
        QTest::addColumn<bool>("wholeDay");
        QTest::addColumn<Samples>("samples");

        // Midnight to midnight is an empty zone, so a row passes this twice to leave a zone out.
        const QTime none(0, 0);
        QTest::newRow("fresh clock") << none << none << none << none << true << false
                                     << Samples{{3, {}}, {9, {}}, {11.5, {}}};
        // Ten to twelve comes from the hours before midnight and shows the 12 to 24 picture,
        // twelve to six from those after it and shows the other; 8 and 9.5 lie outside both.
        QTest::newRow("evening 22-06")
            << none << none << QTime(22, 0) << QTime(6, 0) << true << false
            << Samples{{11, kEvening12To24},
                       {1, kEvening0To12},
                       {5.5, kEvening0To12},
                       {8, {}},
                       {9.5, {}}};
        // The hours after noon cover the whole dial, and those before noon, 10 to 12 and 0 to 9,
        // are painted over them. The 12 to 24 picture is left only between 9 and 10, where 9.5
        // samples it.
        QTest::newRow("morning 10-09 over 23 hours")
            << QTime(10, 0) << QTime(9, 0) << none << none << true << false
            << Samples{{9.5, kMorning12To24},
                       {11, kMorning0To12},
                       {3, kMorning0To12},
                       {8.5, kMorning0To12}};
        // On the dial the morning covers 6 to 11 and the evening 6 to 10. At 7 and 9.5 they
        // overlap and the evening shows; at 10.5 only the morning is left.
        QTest::newRow("evening painted over the morning")
            << QTime(6, 0) << QTime(11, 0) << QTime(18, 0) << QTime(22, 0) << true << false
            << Samples{{10.5, kMorning0To12},
                       {7, kEvening12To24},
                       {9.5, kEvening12To24},
                       {3, {}},
                       {11.5, {}}};
        // 11 and 3 both lie within 22:00 to 06:00 and would show the evening if it were painted.
        QTest::newRow("disabled evening is not painted")
            << QTime(6, 0) << QTime(8, 0) << QTime(22, 0) << QTime(6, 0) << false << false
            << Samples{{7, kMorning0To12}, {11, {}}, {3, {}}};
        // The evening is enabled and not empty, yet 11 and 3 show the morning's picture like the
        // rest of the dial.
        QTest::newRow("whole day ignores the zones")
            << none << none << QTime(22, 0) << QTime(6, 0) << true << true
            << Samples{{11, kMorning0To12}, {3, kMorning0To12}, {8, kMorning0To12}};
    }

    void paintedDial()
    {
        QFETCH(QTime, morningStart);
        QFETCH(QTime, morningEnd);
        QFETCH(QTime, eveningStart);
        QFETCH(QTime, eveningEnd);
        QFETCH(bool, eveningEnabled);
        QFETCH(bool, wholeDay);
        QFETCH(Samples, samples);

        Vtl15CwgrClock clock;
        clock.setStartTime(Vtl15CwgrClock::Top_Morning, morningStart);
        clock.setEndTime(Vtl15CwgrClock::Top_Morning, morningEnd);
        clock.setStartTime(Vtl15CwgrClock::Top_Evening, eveningStart);
        clock.setEndTime(Vtl15CwgrClock::Top_Evening, eveningEnd);
        clock.setZoneEnabled(Vtl15CwgrClock::Top_Evening, eveningEnabled);
        clock.setWholeDay(wholeDay);
        // Larger than the face, so that the dial must be centred.
        clock.resize(clock.minimumSize() + QSize(80, 40));

        const QImage shown = clock.grab().toImage();
        const QSize face = QPixmap(kFace).size();
        // Halves are taken of each size less one, in whole numbers. With 80 and 40 added to the
        // face's size this comes to (40, 20), whether that size is odd or even.
        const QPoint topLeft((clock.width() - 1) / 2 - (face.width() - 1) / 2,
                             (clock.height() - 1) / 2 - (face.height() - 1) / 2);
        const QPoint pictureCentre((face.width() - 1) / 2, (face.height() - 1) / 2);
        // Pixel (1, 1) lies in the margin around the centred dial. The same colour is expected at
        // samples on the dial where no zone is painted.
        const QRgb background = shown.pixel(1, 1);

        for (const auto& sample : samples) {
            // The pictures are shown unscaled, so one offset serves for both the picture and,
            // moved by topLeft, the grabbed widget.
            const QPoint inPicture = pictureCentre + offsetAtHour(sample.first);
            const QRgb expected =
                sample.second.isEmpty() ? background : QImage(sample.second).pixel(inPicture);
            const QRgb actual = shown.pixel(topLeft + inPicture);
            QVERIFY2(sameColour(actual, expected),
                     qPrintable(QStringLiteral("at %1 o'clock: %2, expected %3 (%4)")
                                    .arg(sample.first)
                                    .arg(describe(actual), describe(expected),
                                         sample.second.isEmpty() ? QStringLiteral("background")
                                                                 : sample.second)));
        }
    }
};

VTL_TEST_MAIN(TstVtl15CwgrClock)
#include "tst_vtl15cwgrclock.moc"
