// ctest-labels: gui
// The read-out of one plot marker: the value line scaled by the display range of its waveform
// with the prefixed unit, the date and position lines by the graph's horizontal quantity, gray
// lines and no value for a hidden waveform, and refreshes only when the marker changes.
#include "FakeWaveform.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerPrivate.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>

#include <limits>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// 2026-12-29 10:15:30 UTC in nanoseconds.
constexpr qint64 kTimeNs = 1798539330LL * 1000000000LL;

// A marker on a voltage waveform with bounds (low, high), and its read-out.
struct Fixture
{
    // The waveform gets its info before the marker is given it, so name and colour are there when
    // the read-out first looks. The default upper bound of 225 suits values in plain volts.
    explicit Fixture(double low = 0.0, double high = 225.0, qint64 timeShift = 0)
        : waveform(low, high)
        , readOut(timeShift)
    {
        waveform.withInfo(0, QStringLiteral("U<sub>L1</sub>"));
        marker.setWaveform(&waveform);
    }
    QString line(int index) const { return readOut.box()->lineText(index); }

    // Declaration order matters: members are destroyed in reverse, so the read-out goes first,
    // then the marker, and the waveform both depend on goes last.
    FakeWaveform waveform;
    Vtl15CmgrMarker marker;
    Vtl15CwgrMarker readOut;
};

// The width the style gives the group box's title.
int titleAreaWidth(const QGroupBox& box)
{
    // The group box's own initStyleOption is protected, so the option is filled by hand. The style
    // measures the label from these fields, so text and alignment must match the box.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    option.textAlignment = box.alignment();
    return box.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box)
        .width();
}

} // namespace

// Most tests follow one path: the waveform is set on the marker, the marker is moved, and the
// read-out is bound to it with setMarker. After that, moves of the marker and changes of the
// waveform's info must reach the lines without another call. Settings such as the horizontal
// quantity are made before the binding, because they do not rewrite lines already shown.
class TestVtl15CwgrMarker : public QObject
{
    Q_OBJECT

private slots:
    void valueLineFollowsTheDisplayRange_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        // The prefixes' texts come from the catalogues.
        const QString kV = QStringLiteral(" %1V").arg(unitPrefixName(3));
        const QString mV = QStringLiteral(" %1V").arg(unitPrefixName(-3));
        // The bounds' upper ends widen to 250, 15000, 0.05 and 5.
        QTest::newRow("volts") << 231.4 << 225.0 << 1.0 << "231.4 V";
        // The prefix comes from the range and the scale multiplies the value: 12340 * 0.001 =
        // 12.34. Four significant digits are kept, so 231.4, 12.34 and 3.500 differ in their
        // decimals.
        QTest::newRow("kilovolts") << 12340.0 << 13500.0 << 0.001 << "12.34" + kV;
        QTest::newRow("millivolts") << 0.0234 << 0.045 << 1000.0 << "23.40" + mV;
        QTest::newRow("three decimals") << 3.5 << 4.5 << 1.0 << "3.500 V";
        // The decimals follow the magnitude; the sign stays.
        QTest::newRow("negative value") << -3.5 << 4.5 << 1.0 << "-3.500 V";
        // The range of 15000 still picks the kilo prefix, but for a value of 0 the reported scale
        // is 1, not 0.001.
        QTest::newRow("zero keeps the range's prefix") << 0.0 << 13500.0 << 1.0 << "0.000" + kV;
        // No prefix name exists for this magnitude, so the line falls back to a bare "0 V", while
        // valueScale still reports 1e-18.
        QTest::newRow("range without prefix name") << 5e18 << 4.5e18 << 1e-18 << "0 V";
        QTest::newRow("no data yet") << 12.0 << qQNaN() << 1.0 << "12.00 V";
        // Values that are all zero (the interruptions' residual voltage) span no magnitude: no
        // prefix, as the events table writes them.
        QTest::newRow("zeros only") << 0.0 << 0.0 << 1.0 << "0.000 V";
    }
    void valueLineFollowsTheDisplayRange()
    {
        QFETCH(double, y);
        QFETCH(double, high);
        QFETCH(double, scale);
        QFETCH(QString, text);
        // A NaN upper bound makes the lower one NaN as well, which stands for a waveform that has
        // no data yet. All other rows start at 0.
        Fixture f(std::isnan(high) ? qQNaN() : 0.0, high);
        // The marker is moved before it is bound, so binding alone has to fill the lines from the
        // current position.
        f.marker.setPosition({0, y});
        f.readOut.setMarker(&f.marker);
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kValueLine), text);
        // qFuzzyCompare works relative to the size of its operands, so it still tells scales as
        // small as 1e-18 apart. It is unfit for comparing with 0, which no row expects.
        QVERIFY(qFuzzyCompare(f.readOut.valueScale(), scale));
    }

    // The value is written in the language chosen in the program, as the plot's axes beside it,
    // whatever the system's locale: German writes a decimal comma.
    void valueLineInTheChosenLanguage_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        const QString kV = QStringLiteral(" %1V").arg(unitPrefixName(3));
        QTest::newRow("volts") << 231.4 << 225.0 << "231,4 V";
        QTest::newRow("kilovolts") << 12340.0 << 13500.0 << "12,34" + kV;
        QTest::newRow("negative value") << -3.5 << 4.5 << "-3,500 V";
    }
    void valueLineInTheChosenLanguage()
    {
        QFETCH(double, y);
        QFETCH(double, high);
        // A default-constructed QLocale is a copy of the current default, kept here so that it can
        // be put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Fixture f(0.0, high);
        f.marker.setPosition({0, y});
        f.readOut.setMarker(&f.marker);
        const QString shown = f.line(Vtl15CwgrMarkerPrivate::kValueLine);
        // The default is restored before the comparison, because a failing QTEST returns from the
        // function at once and would leave German set for the tests that follow.
        QLocale::setDefault(before);
        QTEST(shown, "text");
    }

    void positionLinesFollowTheHorizontalQuantity_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("position");
        // The same hour is given to the read-out in the test function. Only the date-time rows
        // expect it; durations and plain numbers must come out unshifted.
        const qint64 shift = 3600LL * 1000000000LL;
        const Vtl15CmtDateTime shifted =
            Vtl15CmtDateTime::fromNanoseconds(quint64(kTimeNs + shift));
        const QString day = Vtl15CegDateTimeFormater::formatAs(shifted, 4);
        const QString time = Vtl15CegDateTimeFormater::formatAs(shifted, 5);
        const QString span = Vtl15CmtDateTimeSpan::fromNanoseconds(20000000).toString();
        // Eight decades of 2^22 units each on the logarithmic axis: 10^8 ns.
        const QString linearSpan = Vtl15CmtDateTimeSpan::fromNanoseconds(100000000).toString();
        QTest::newRow("date-time 0") << 0 << 0 << kTimeNs << day << time;
        QTest::newRow("date-time 1") << 1 << 0 << kTimeNs << day << time;
        QTest::newRow("duration") << 2 << 0 << qint64(20000000) << "---" << span;
        // The position 8 * 4194304 = 33554432 is an axis coordinate, not nanoseconds. It has to be
        // turned back into 10^8 ns, or 100 ms, before it is written as a span.
        QTest::newRow("logarithmic duration")
            << 2 << 1 << qint64(8 * 4194304) << "---" << linearSpan;
        QTest::newRow("orders") << 3 << 0 << qint64(7) << "---"
                                << "7";
        // The logarithmic scale type is set here too, but a plain number is not converted: -12
        // stays -12.
        QTest::newRow("numeric") << 4 << 1 << qint64(-12) << "---"
                                 << "-12";
        // The largest qint64 must be printed digit by digit; a detour through int or double would
        // change it.
        QTest::newRow("numeric beyond 32 bits")
            << 3 << 0 << std::numeric_limits<qint64>::max() << "---"
            << "9223372036854775807";
    }
    void positionLinesFollowTheHorizontalQuantity()
    {
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        QFETCH(qint64, x);
        QFETCH(QString, date);
        QFETCH(QString, position);
        Fixture f(0.0, 225.0, 3600LL * 1000000000LL);
        f.readOut.setHorizontalQuantity(quantity, scaleType);
        f.marker.setPosition({x, 100.0});
        f.readOut.setMarker(&f.marker);
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kDateLine), date);
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine), position);
    }

    void invalidQuantityClearsTheLines()
    {
        Fixture f;
        // A valid quantity comes first so that the lines hold text. The empty lines at the end
        // then prove that they were cleared, not that they were never filled.
        f.readOut.setHorizontalQuantity(3, 0);
        f.marker.setPosition({5, 100.0});
        f.readOut.setMarker(&f.marker);
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine), QStringLiteral("5"));
        f.readOut.setHorizontalQuantity(9, 0);
        // The expected warning is registered after the setter and before the move, so it has to
        // come from the move. The test fails if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, "invalid HorizontalQuantity");
        f.marker.setPosition({6, 100.0});
        QVERIFY(f.line(Vtl15CwgrMarkerPrivate::kDateLine).isEmpty());
        QVERIFY(f.line(Vtl15CwgrMarkerPrivate::kPositionLine).isEmpty());
    }

    void quantityTakesEffectAtTheNextMove()
    {
        Fixture f;
        f.readOut.setHorizontalQuantity(3, 0);
        f.marker.setPosition({5, 100.0});
        f.readOut.setMarker(&f.marker);
        // Changing the quantity alone leaves the old "5" standing. The move to 20000000 then
        // writes the position as a 20 ms span.
        f.readOut.setHorizontalQuantity(2, 0);
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kDateLine), QStringLiteral("---"));
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine), QStringLiteral("5"));
        f.marker.setPosition({20000000, 100.0});
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine),
                 Vtl15CmtDateTimeSpan::fromNanoseconds(20000000).toString());
    }

    void colourAndTitleFollowTheWaveform()
    {
        Fixture f;
        f.readOut.setName(QStringLiteral("Value 1: "));
        f.marker.setPosition({0, 231.4});
        f.readOut.setMarker(&f.marker);
        // No colour is set in this test; the red comes with the fixture's waveform.
        QCOMPARE(f.readOut.box()->color(), QColor(Qt::red));
        QCOMPARE(f.readOut.titleText(), QStringLiteral("Value 1: U<sub>L1</sub>"));
        QCOMPARE(f.readOut.box()->titleLabel()->textFormat(), Qt::RichText);
        // The blank group-box title reserves the label's width, and not a blank more.
        Vtl15CwgrMarkerPrivate* box = f.readOut.box();
        // The visible title is a separate rich-text label, since the name contains markup. The
        // box's own title is only a run of blanks that keeps room for that label in the frame.
        const QString blanks = box->title();
        QVERIFY(!blanks.isEmpty());
        QVERIFY(blanks.trimmed().isEmpty());
        const int labelWidth = box->titleLabel()->width();
        QVERIFY(titleAreaWidth(*box) > labelWidth - 1);
        // With one blank fewer the title area may no longer be wider than the label. Together with
        // the check above, this bounds the number of blanks from both sides.
        box->setTitle(blanks.mid(1));
        QVERIFY(titleAreaWidth(*box) <= labelWidth);

        // The marker is neither moved nor bound again, so the new colour can reach the box only
        // through the change of the waveform's info.
        f.waveform.waveformInfo()->setColor(Qt::blue);
        QCOMPARE(f.readOut.box()->color(), QColor(Qt::blue));
    }

    void hiddenWaveformGivesGrayLinesAndNoValue()
    {
        Fixture f;
        f.readOut.setHorizontalQuantity(3, 0);
        f.marker.setPosition({4, 231.4});
        f.readOut.setMarker(&f.marker);
        // The value is checked while the waveform is visible, so the empty line after hiding it is
        // a real change. The position does not depend on visibility and stays "4".
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kValueLine), QStringLiteral("231.4 V"));
        f.waveform.waveformInfo()->setVisible(false);
        QCOMPARE(f.readOut.box()->color(), QColor(Qt::gray));
        QVERIFY(f.line(Vtl15CwgrMarkerPrivate::kValueLine).isEmpty());
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine), QStringLiteral("4"));
    }

    void markerWithoutWaveformShowsTheBareName()
    {
        Vtl15CmgrMarker marker;
        Vtl15CwgrMarker readOut(0);
        // The spy is connected before the name is set, so the final count of 1 covers setName and
        // setMarker together.
        QSignalSpy state(&readOut, &Vtl15CwgrMarker::signalStateChanged);
        // The bare name is announced when it becomes the title, not again while it stays.
        readOut.setName(QStringLiteral("Value 2: "));
        readOut.setMarker(&marker);
        QCOMPARE(readOut.titleText(), QStringLiteral("Value 2: "));
        QCOMPARE(readOut.box()->color(), QColor(Qt::gray));
        QVERIFY(readOut.box()->valueText().isEmpty());
        // The box falls back to gray, but waveformColor returns an invalid colour, which lets a
        // caller tell "no waveform" from a waveform that is gray.
        QVERIFY(!readOut.waveformColor().isValid());
        QCOMPARE(state.count(), 1);
    }

    void rebindingLeavesTheOldMarker()
    {
        Fixture f;
        f.readOut.setHorizontalQuantity(3, 0);
        f.readOut.setMarker(&f.marker);
        Vtl15CmgrMarker other;
        other.setWaveform(&f.waveform);
        other.setPosition({8, 100.0});
        f.readOut.setMarker(&other);
        // The old marker still exists and moves to 3. The read-out must stay at 8, which shows
        // that the first binding was dropped when the second was made.
        f.marker.setPosition({3, 100.0});
        QCOMPARE(f.line(Vtl15CwgrMarkerPrivate::kPositionLine), QStringLiteral("8"));
        {
            // A destroyed marker reads as none.
            Vtl15CmgrMarker shortLived;
            // The marker is destroyed at the end of this block while still bound, and the read-out
            // has to notice that by itself.
            f.readOut.setMarker(&shortLived);
        }
        QVERIFY(!f.readOut.marker());
        QCOMPARE(f.readOut.dot().x, qint64(0));
        // Without a marker y is NaN, because 0 would be a valid reading. NaN is unequal even to
        // itself, hence isnan instead of a comparison.
        QVERIFY(std::isnan(f.readOut.dot().y));
    }
};

VTL_TEST_MAIN(TestVtl15CwgrMarker)
#include "tst_vtl15cwgrmarker.moc"
