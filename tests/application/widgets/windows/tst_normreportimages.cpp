// ctest-labels: gui
// The pictures of the norm report: the NEC 220.87 plot data (current series of the recording's
// channels, the four reference lines, the configuration taken from the settings), the time-plot
// picture, the micro-installation chart series read through the report loader and their chart
// pictures, and which pictures each norm gets.
#include "GraphWidget.h"
#include "LegendWidget.h"
#include "MicroinstallationsCosPhiGraphWidget.h"
#include "MicroinstallationsQuuGraphWidget.h"
#include "Norm.h"
#include "NormReportPlotData.h"
#include "NormTracker.h"
#include "OqtRecordingConfigurationData.h"
#include "ReportRowsSource.h"
#include "ReportsDataLoader.h"
#include "ReportsGeneratorData.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwiReport50160.h"
#include "VtlTest.h"
#include "ZulCmlValueTypeData.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Vtl15;
using OqtCommunication::OqtRecordingConfigurationData;
using VtlTest::AggregatedRows;
using VtlTest::ReportRowsSource;

namespace {

// These two are averaging codes, not minutes. The micro-installation columns are stored under the
// first and the NEC currents under the second, and a column stored under the wrong one is not
// found.
constexpr quint8 kTenMinutes = 13;
constexpr quint8 kFifteenMinutes = 14;
// At 15 minutes a row this covers six hours, from minute 15 to minute 360, well inside the one-day
// period below.
constexpr int kRowCount = 24;
// Divides evenly by three, so each phase generates 1000 W and the expected chart positions stay
// simple: 1/3 for a phase and 1 for the total.
constexpr double kRatedPower = 3000.0;
constexpr double kReferenceVoltage = 230.0;
const Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(0), AggregatedRows::timeOf(24 * 60));

// Builds the key under which a test stores a column. The source value is fixed at 130, so type,
// channel and averaging must match what the tested code asks for.
Vtl15CmgValueTypeWithUnit column(quint8 type, quint8 channel, quint8 averaging)
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(type, channel, 130), Averaging(averaging),
                                     0);
}

// Key of a series in the result of nec22087Series. Measured currents use the default value 130,
// while the reference lines carry 255 both as channel and as value.
Zul::ValueTypeKey plotKey(quint8 type, quint8 channel, qint32 value = 130)
{
    return Zul::ValueTypeKey(Vtl15CmgValueType(type, channel, value), kFifteenMinutes);
}

// Rows every 15 minutes; the values are set per column.
std::unique_ptr<ReportRowsSource> rows()
{
    // Starts at minute 15, not 0, so the first dot of a series is expected at timeOf(15) and the
    // last at timeOf(360).
    QVector<quint64> minutes;
    for (int i = 1; i <= kRowCount; ++i)
        minutes << quint64(15 * i);
    return std::make_unique<ReportRowsSource>(minutes);
}

// Takes over the source, so all columns must be set before the call. The caller's pointer is null
// afterwards.
ReportsDataLoader loaderOver(std::unique_ptr<ReportRowsSource> source)
{
    return ReportsDataLoader(kPeriod, std::move(source), qQNaN(), qQNaN());
}

// All three phase clamps are set whatever the mains type, so a single-phase or split-phase case
// passes only if the tested code picks the channels by mains type and not by clamps alone. Only
// the N clamp varies.
OqtRecordingConfigurationData configuration(quint8 mainsType, quint8 nClamps)
{
    OqtRecordingConfigurationData data;
    data.setRevision(8);
    data.setMainsType(mainsType);
    data.setClampsI1(1);
    data.setClampsI2(1);
    data.setClampsI3(1);
    data.setClampsN(nClamps);
    return data;
}

// A micro-installation generating its rated power on three phases: the voltage rising from the
// reference by 0.5 % a row, 300, 400 and 500 var on L1, L2 and L3 (and 5 var more each row),
// cos φ 0.98 on every phase and 0.97 in total.
std::unique_ptr<ReportRowsSource> generatingInstallation()
{
    auto source = rows();
    auto constant = [](float value) { return QVector<float>(kRowCount, value); };
    // Row i holds first + i * step. For the voltage that is 230 V in row 0 and 230 + 23 * 1.15 =
    // 256.45 V in row 23, a ratio of 1.115 to the reference.
    auto rising = [](double first, double step) {
        QVector<float> values;
        for (int i = 0; i < kRowCount; ++i)
            values << float(first + i * step);
        return values;
    };
    source->setValues(column(246, 14, kTenMinutes),
                      rising(kReferenceVoltage, 0.005 * kReferenceVoltage));
    source->setValues(column(0, 0, kTenMinutes),
                      rising(kReferenceVoltage, 0.005 * kReferenceVoltage));
    // Negative power marks generation here. The Q(U) series drop rows with positive power, as the
    // consuming case of the chart test shows.
    source->setValues(column(5, 14, kTenMinutes), constant(float(-kRatedPower)));
    // Channels 7, 8 and 9 are L1, L2 and L3. Their reactive powers start 100 var apart, so a
    // series read from the wrong phase shows up in its first point.
    for (quint8 channel = 7; channel <= 9; ++channel) {
        source->setValues(column(5, channel, kTenMinutes), constant(float(-kRatedPower / 3)));
        source->setValues(column(128, channel, kTenMinutes),
                          rising(300.0 + 100 * (channel - 7), 5));
        source->setValues(column(9, channel, kTenMinutes), constant(0.98f));
    }
    // Equals the sum of the three phases in each row: 300 + 400 + 500 = 1200 var at the start and
    // 3 * 5 = 15 var more per row.
    source->setValues(column(128, 14, kTenMinutes), rising(1200.0, 15));
    source->setValues(column(9, 14, kTenMinutes), constant(0.97f));
    return source;
}

// The settings: the power state "generation" on the given phases and the total.
Reports::ReportsMicroinstallationSettings microSettings(bool singlePhase, bool phases, bool total)
{
    QList<bool> channels;
    // Twelve flags in three groups, one per power state, each ordered L1, L2, L3, total. Only the
    // last group is switched on: three phases with total give eight times false and then four
    // times true, while a single phase with total ends in true, false, false, true.
    for (int state = 0; state < 3; ++state) {
        const bool on = state == 2;
        channels << (on && phases) << (on && phases && !singlePhase)
                 << (on && phases && !singlePhase) << (on && total);
    }
    Reports::ReportsMicroinstallationSettings settings;
    settings.set(singlePhase, 0, kRatedPower, 10.0, 0.48432210483785254 * kRatedPower, channels);
    return settings;
}

// The same for each norm in picturesByNorm, so differences in the pictures come from the norm and
// the micro-installation settings.
Reports::ReportsGeneratorData generatorData()
{
    Reports::ReportsGeneratorData data;
    data.set(QStringLiteral("Point 1"), 3, 0, 1, 230, false, true, 0.0, 0.0, 50.0, {}, 0, 0.0, 0.0,
             false, true);
    return data;
}

// Bytes that are empty or no PNG give a null image of size 0 x 0. The tests therefore compare the
// size before they read single pixels, which would be out of range on a null image.
QImage picture(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

// Pixels of exactly the colour inside the rectangle.
int pixelsOf(const QImage& image, const QColor& colour, const QRect& area)
{
    int count = 0;
    // Clipping keeps pixelColor() within the image. For a null image the area is empty and the
    // count is 0, so a count of 0 proves something only after the size was checked.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // An exact match leaves out the blended pixels at smoothed edges, which is why the
            // callers ask for a small minimum and not for an expected number.
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
        }
    }
    return count;
}

// Pixels that are neither white nor a grey.
int colouredPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Greys and white have saturation 0 on a scale to 255. The threshold also drops faint
            // tints: (255, 200, 200) has 55 and is not counted.
            if (c.saturation() > 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// Each test builds its rows in memory, wraps them in a loader and hands that to the tested
// function, so no recording is needed. The tests check the data behind a picture first and then
// the rendered picture by size and colours, since exact pixels depend on fonts and smoothing.
class TstNormReportImages : public QObject
{
    Q_OBJECT

private slots:
    void nec22087SeriesOfTheCurrentChannels_data()
    {
        QTest::addColumn<int>("mainsType");
        QTest::addColumn<int>("nClamps");
        QTest::addColumn<QVector<quint8>>("currents");
        QTest::newRow("wye with N") << 3 << 1 << QVector<quint8>{7, 8, 9, 10};
        // The N clamp is set, yet channel 10 must not appear, because mains type 4 has no neutral
        // conductor.
        QTest::newRow("delta: no N even with N clamps") << 4 << 1 << QVector<quint8>{7, 8, 9};
        QTest::newRow("single phase") << 1 << 0 << QVector<quint8>{7};
    }

    // Checks three things from one set of rows: which currents become series, how far the
    // reference lines reach, and the level of each line.
    void nec22087SeriesOfTheCurrentChannels()
    {
        QFETCH(int, mainsType);
        QFETCH(int, nClamps);
        QFETCH(QVector<quint8>, currents);
        auto source = rows();
        // L1 at 10 A for the first twelve values and 40 A afterwards; the last channel's current
        // stops halfway, so the reference lines span only its first twelve values.
        QVector<float> l1(kRowCount, 10.0f);
        for (int i = 12; i < kRowCount; ++i)
            l1[i] = 40.0f;
        source->setValues(column(1, 7, kFifteenMinutes), l1);
        // The short columns are stored in each case, also for a single phase. There they are not
        // selected and must not shorten the reference lines.
        for (quint8 channel = 8; channel <= 10; ++channel)
            source->setValues(column(1, channel, kFifteenMinutes), QVector<float>(12, 5.0f));
        const ReportsDataLoader loader = loaderOver(std::move(source));
        const PlotSeries series =
            nec22087Series(configuration(quint8(mainsType), quint8(nClamps)), loader, 100.0);

        // One series per current plus the four reference lines. An extra channel or a missing line
        // changes the count.
        QCOMPARE(int(series.size()), currents.size() + 4);
        for (quint8 channel : currents)
            QVERIFY(series.count(plotKey(1, channel)) == 1);
        const QVector<Vtl15SmgrDot>& first = series.at(plotKey(1, 7));
        QCOMPARE(first.size(), kRowCount);
        QCOMPARE(quint64(first.first().x), AggregatedRows::timeOf(15).nanoseconds());
        QCOMPARE(first.last().y, 40.0);
        // With several currents the last one ends at row 12, so the lines end at minute 180. With
        // L1 alone they run to row 24, minute 360.
        const int lastCount = currents.size() == 1 ? kRowCount : 12;
        const quint64 from = AggregatedRows::timeOf(15).nanoseconds();
        const quint64 to = AggregatedRows::timeOf(15 * lastCount).nanoseconds();
        // The maximum continuous load is the 40 A that L1 keeps for twelve values.
        const QVector<QPair<quint8, double>> lines{
            {198, 100.0}, {199, 80.0}, {200, 40.0}, {201, 50.0}};
        // With a rating of 100 the first two lines lie at 100 and 80 and do not depend on the
        // currents. The other two follow the measured load: 40, and 40 * 1.25 = 50. Each line is
        // two dots of equal height at the ends of the span.
        for (const auto& line : lines) {
            const QVector<Vtl15SmgrDot>& dots = series.at(plotKey(line.first, 255, 255));
            QCOMPARE(dots.size(), 2);
            QCOMPARE(quint64(dots.at(0).x), from);
            QCOMPARE(quint64(dots.at(1).x), to);
            QCOMPARE(dots.at(0).y, line.second);
            QCOMPARE(dots.at(1).y, line.second);
        }
    }

    void nec22087SeriesWithoutCurrents()
    {
        // No clamps: the reference lines alone, over unset time stamps.
        OqtRecordingConfigurationData data = configuration(3, 0);
        // Only the clamp of I1 is cleared while I2 and I3 stay set, and still no current series
        // may appear. The count of four below proves it.
        data.setClampsI1(0);
        const PlotSeries series = nec22087Series(data, loaderOver(rows()), 100.0);
        QCOMPARE(int(series.size()), 4);
        const QVector<Vtl15SmgrDot>& rating = series.at(plotKey(198, 255, 255));
        QCOMPARE(rating.at(0).x, qint64(0));
        // Both ends are 0, so without currents the lines have no extent in time.
        QCOMPARE(rating.at(1).x, qint64(0));
        // Without currents the continuous load is no number.
        QVERIFY(std::isnan(series.at(plotKey(200, 255, 255)).at(0).y));
    }

    void anEmptyChannelKeepsTheSpanOfTheOthers()
    {
        // Split phase: L1 recorded for all rows, L2 not at all. L2 keeps its key with no samples,
        // the reference lines span L1's series, and the continuous load is no number.
        auto source = rows();
        // Only the first of the two channels gets a column. The second is the last channel, so its
        // missing values must not pull the lines' end back to 0.
        source->setValues(column(1, 7, kFifteenMinutes), QVector<float>(kRowCount, 10.0f));
        const PlotSeries series =
            nec22087Series(configuration(2, 0), loaderOver(std::move(source)), 100.0);
        // Two currents for split phase plus four reference lines.
        QCOMPARE(int(series.size()), 6);
        QCOMPARE(series.at(plotKey(1, 7)).size(), kRowCount);
        // at() throws for a missing key, so this also checks that the empty channel is still
        // listed.
        QVERIFY(series.at(plotKey(1, 8)).isEmpty());
        const QVector<Vtl15SmgrDot>& rating = series.at(plotKey(198, 255, 255));
        QCOMPARE(quint64(rating.at(0).x), AggregatedRows::timeOf(15).nanoseconds());
        QCOMPARE(quint64(rating.at(1).x), AggregatedRows::timeOf(15 * kRowCount).nanoseconds());
        QCOMPARE(series.at(plotKey(199, 255, 255)).at(1).y, 80.0);
        // This line is derived from the continuous load, so it becomes no number along with it,
        // while the 80 A line above keeps its value.
        QVERIFY(std::isnan(series.at(plotKey(201, 255, 255)).at(0).y));
    }

    // The phase clamps take over the clamp type of the settings unchanged. The neutral clamp does
    // so only while the N current is enabled and is 0 otherwise.
    void configurationFromTheSettings()
    {
        Vtl15CpsGeneral general;
        general.setMainsType(3);
        general.setNCurrentEnabled(false);
        auto data = recordingConfigurationFromSettings(general);
        QCOMPARE(int(data->revision()), 8);
        QCOMPARE(int(data->mainsType()), 3);
        QCOMPARE(data->clampsI1(), general.clampsType());
        QCOMPARE(data->clampsI3(), general.clampsType());
        QCOMPARE(int(data->clampsN()), 0);
        QCOMPARE(int(data->registrationStandardMode()), int(general.registrationStandardMode()));
        general.setNCurrentEnabled(true);
        QCOMPARE(recordingConfigurationFromSettings(general)->clampsN(), general.clampsType());
    }

    // A widget that was never shown is drawn at its size with its laid-out children; no widget
    // gives no picture.
    void renderingAnUnshownWidget()
    {
        QWidget widget;
        auto* layout = new QVBoxLayout(&widget);
        // Without margins the child covers the whole widget, so the corner pixel tested below
        // belongs to it.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* child = new QWidget(&widget);
        // A plain child widget does not paint its background by itself, so without this the red
        // palette would leave no trace in the picture.
        child->setAutoFillBackground(true);
        QPalette red = child->palette();
        red.setColor(QPalette::Window, Qt::red);
        child->setPalette(red);
        layout->addWidget(child);
        widget.setGeometry(0, 0, 120, 80);
        const QImage image = picture(renderWidgetToPng(&widget));
        QCOMPARE(image.size(), QSize(120, 80));
        // The bottom right corner is red only if the layout stretched the child to the full 120 x
        // 80 before drawing. An unlaid child would keep its own default size.
        QCOMPARE(image.pixelColor(119, 79), QColor(Qt::red));
        QVERIFY(renderWidgetToPng(nullptr).isEmpty());
    }

    void timePlotPicture()
    {
        auto source = rows();
        for (quint8 channel = 7; channel <= 9; ++channel) {
            QVector<float> values;
            // Each channel repeats four steps: 70 to 85 A on L1, 80 to 95 A on L2 and 90 to 105 A
            // on L3. The curves move and differ, so they leave enough coloured pixels to count.
            for (int i = 0; i < kRowCount; ++i)
                values << float(10 * channel + (i % 4) * 5);
            source->setValues(column(1, channel, kFifteenMinutes), values);
        }
        const ReportsDataLoader loader = loaderOver(std::move(source));
        Vtl15CwiReport50160 window;
        // Mains type 4 gives the three phase currents without N, matching the three columns stored
        // above.
        const QImage image = picture(window.timePlotImage(configuration(4, 0), loader, 100.0));
        QCOMPARE(image.size(), QSize(750, 720));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        // The curves above the buttons, in the colours of the first current and the rating.
        const QRect plotArea(0, 0, 750, 720 - 3 * 35 - 20);
        // The area is 720 - 105 - 20 = 595 pixels high. Whatever is drawn in the strip below it
        // cannot satisfy these counts, so the colours must come from the plot itself.
        QVERIFY(pixelsOf(image, Zul::conductorColor(10), plotArea) > 20);
        QVERIFY(colouredPixels(image, plotArea) > 200);
    }

    void chartPhasesOfTheSettings_data()
    {
        QTest::addColumn<bool>("singlePhase");
        QTest::addColumn<bool>("total");
        QTest::addColumn<QVector<quint8>>("phases");
        QTest::addColumn<QVector<quint8>>("totals");
        QTest::newRow("three phases and total")
            << false << true << QVector<quint8>{7, 8, 9} << QVector<quint8>{14};
        QTest::newRow("single phase") << true << false << QVector<quint8>{7} << QVector<quint8>{};
    }

    // The second argument of chartPhases chooses between the phases and the total. Asking both
    // ways from the same settings shows that neither list leaks into the other.
    void chartPhasesOfTheSettings()
    {
        QFETCH(bool, singlePhase);
        QFETCH(bool, total);
        QFETCH(QVector<quint8>, phases);
        QFETCH(QVector<quint8>, totals);
        const auto settings = microSettings(singlePhase, true, total);
        QCOMPARE(Vtl15CwiReport50160::chartPhases(settings, false), phases);
        QCOMPARE(Vtl15CwiReport50160::chartPhases(settings, true), totals);
    }

    // Follows values from the stored columns to the chart points: voltage over its reference for
    // Q(U) and power over rated power for cos φ(P). Afterwards it checks which rows are dropped.
    void chartSeriesReadThroughTheLoader()
    {
        const ReportsDataLoader loader = loaderOver(generatingInstallation());
        const auto settings = microSettings(false, true, true);

        const auto qu =
            Vtl15CwiReport50160::quChartData(settings, loader, kReferenceVoltage, false);
        QCOMPARE(qu.size(), 3);
        QCOMPARE(qu.at(0).name, QStringLiteral("Q<sub>1</sub> L1"));
        QCOMPARE(qu.at(2).name, QStringLiteral("Q<sub>1</sub> L3"));
        QCOMPARE(qu.at(1).points.size(), kRowCount);
        // The voltages are stored as float, so the ratio is compared with a tolerance instead of
        // exactly.
        QVERIFY(qAbs(qu.at(1).points.first().x() - 1.0) < 1e-6);
        QVERIFY(qAbs(qu.at(1).points.last().x() - 1.115) < 1e-6);
        QCOMPARE(qu.at(1).points.first().y(), 400.0);
        // Row 23 of L2 holds 400 + 5 * 23 = 515 var.
        QCOMPARE(qu.at(1).points.last().y(), 400.0 + 5 * (kRowCount - 1));

        // The per-phase chart divides the total power among the phases: x = 1/3 at rated power.
        const auto cosPhi =
            Vtl15CwiReport50160::cosPhiChartData(settings, loader, kRatedPower, false);
        QCOMPARE(cosPhi.size(), 3);
        QCOMPARE(cosPhi.at(0).name, QStringLiteral("cos(φ) L1"));
        // The stored power is negative, but the chart position is positive: the share of rated
        // power counts as generated.
        QVERIFY(qFuzzyCompare(cosPhi.at(0).points.first().x(), 1.0 / 3.0));
        // The expected value goes through float as well, because 0.98f widened to double is not
        // the double 0.98.
        QVERIFY(qFuzzyCompare(cosPhi.at(0).points.first().y(), double(0.98f)));
        const auto cosPhiTotal =
            Vtl15CwiReport50160::cosPhiChartData(settings, loader, kRatedPower, true);
        QCOMPARE(cosPhiTotal.size(), 1);
        // The name keeps the space before the phase name, which is empty for the total.
        QCOMPARE(cosPhiTotal.at(0).name, QStringLiteral("cos(φ) "));
        QVERIFY(qFuzzyCompare(cosPhiTotal.at(0).points.first().x(), 1.0));

        // Rows whose power does not show generation are left out; values the loader lacks give
        // an empty series.
        auto consuming = rows();
        consuming->setValues(column(246, 14, kTenMinutes), QVector<float>(kRowCount, 235.0f));
        // L1 has all its columns but consumes 500 W, so its rows are dropped for their sign. L2
        // and L3 have no columns at all. Both ways end in a named series without points, and the
        // series count stays at three.
        consuming->setValues(column(5, 7, kTenMinutes), QVector<float>(kRowCount, 500.0f));
        consuming->setValues(column(128, 7, kTenMinutes), QVector<float>(kRowCount, 10.0f));
        const ReportsDataLoader consumingLoader = loaderOver(std::move(consuming));
        const auto none =
            Vtl15CwiReport50160::quChartData(settings, consumingLoader, kReferenceVoltage, false);
        QCOMPARE(none.size(), 3);
        for (const auto& series : none)
            QVERIFY(series.points.isEmpty());
    }

    // Takes the chart data of the previous test one step further, to the decoded picture. The
    // measured dots are looked for by their exact series colour, and the coloured pixels must
    // outnumber a few stray dots.
    void chartPictures()
    {
        const ReportsDataLoader loader = loaderOver(generatingInstallation());
        const auto settings = microSettings(false, true, true);
        const auto qu =
            Vtl15CwiReport50160::quChartData(settings, loader, kReferenceVoltage, false);
        const QImage quImage = picture(
            Vtl15CwiReport50160::quChartImage(qu, settings.reactivePowerLimit(), false, false));
        QCOMPARE(quImage.size(), QSize(972, 700));
        QCOMPARE(quImage.pixelColor(0, 0), QColor(Qt::white));
        // The dots of L1 and the reference lines.
        QVERIFY(pixelsOf(quImage, MicroinstallationsGraphWidget::seriesColour(0), quImage.rect())
                > 20);
        QVERIFY(colouredPixels(quImage, quImage.rect()) > 200);

        const auto cosPhi =
            Vtl15CwiReport50160::cosPhiChartData(settings, loader, kRatedPower, false);
        const QImage cosImage = picture(Vtl15CwiReport50160::cosPhiChartImage(cosPhi, false));
        QCOMPARE(cosImage.size(), QSize(972, 700));
        QVERIFY(pixelsOf(cosImage, MicroinstallationsGraphWidget::seriesColour(0), cosImage.rect())
                > 20);

        // A chart without series is drawn all the same, with no measured dots.
        const QImage empty = picture(Vtl15CwiReport50160::cosPhiChartImage({}, true));
        QCOMPARE(empty.size(), QSize(972, 700));
        // The measured colour must be absent, which also shows that the reference line does not
        // use it. The size check before it rules out a count of 0 from a failed picture.
        QCOMPARE(pixelsOf(empty, MicroinstallationsGraphWidget::seriesColour(0), empty.rect()), 0);
    }

    void chartWidgets()
    {
        // The second point lies outside the usual range in both directions, at 1.2 times the
        // reference voltage and -2000 var, so the window has to grow to hold it.
        MicroinstallationsChartData data{
            {QStringLiteral("Q<sub>1</sub> L1"), {QPointF(0.95, 100.0), QPointF(1.2, -2000.0)}}};
        // The per-phase chart of a three-phase installation draws a third of the limit.
        MicroinstallationsQuuGraphWidget perPhase(data, 900.0, false,
                                                  MicroinstallationsGraphWidget::kVariantPhases);
        // 900 / 3 = 300 for one phase of three. A single-phase installation and the total chart
        // keep the full 900.
        QCOMPARE(perPhase.drawnLimit(), 300.0);
        MicroinstallationsQuuGraphWidget single(data, 900.0, true,
                                                MicroinstallationsGraphWidget::kVariantPhases);
        QCOMPARE(single.drawnLimit(), 900.0);
        MicroinstallationsQuuGraphWidget total(data, 900.0, false,
                                               MicroinstallationsGraphWidget::kVariantTotal);
        QCOMPARE(total.drawnLimit(), 900.0);
        // The window holds every point: the voltage past 1.15, the power below the limit.
        const WorldRect& window = perPhase.plots().front()->worldRect;
        QVERIFY(window.xFrom <= 0.85 && window.xTo >= 1.2);
        // The only large value is -2000, yet the upper end must reach 2000 too: the power axis
        // stays symmetric around zero.
        QVERIFY(window.yFrom <= -2000.0 && window.yTo >= 2000.0);
        // Two reference lines and the measured series.
        QCOMPARE(int(perPhase.plots().front()->series.size()), 3);
        // Counts the measured series alone, without the two reference lines included in the three
        // above.
        QCOMPARE(perPhase.measuredSeriesCount(), 1);
        QCOMPARE(perPhase.graphWidget()->margins().left, 150);
        // The widget is never shown, so it gets its size here and its children are laid out when
        // it is rendered. The heights below must therefore be read after the rendering; they add
        // up to 60 + 640 = 700.
        perPhase.setGeometry(0, 0, 972, 700);
        QCOMPARE(renderWidgetToPng(&perPhase).isEmpty(), false);
        QCOMPARE(perPhase.legendWidget()->height(), 60);
        QCOMPARE(perPhase.graphWidget()->height(), 640);
        // Some kvar take the prefix, some hundred var do not.
        QCOMPARE(QString::fromStdString(perPhase.plots().front()->firstAxis->title()),
                 QStringLiteral("Q [kvar]"));
        // No points and a limit of 600 keep the range below the point where the axis switches to
        // kvar.
        MicroinstallationsQuuGraphWidget small({}, 600.0, true,
                                               MicroinstallationsGraphWidget::kVariantTotal);
        QCOMPARE(QString::fromStdString(small.plots().front()->firstAxis->title()),
                 QStringLiteral("Q [var]"));

        // Points without a place (no value, a voltage over an unknown reference) are left out.
        MicroinstallationsChartData gaps{
            {QStringLiteral("cos(φ) L1"),
             {QPointF(0.3, qQNaN()), QPointF(qInf(), 0.95), QPointF(0.5, 0.97)}}};
        MicroinstallationsCosPhiGraphWidget withGaps(gaps,
                                                     MicroinstallationsGraphWidget::kVariantPhases);
        // The measured series is the last one, behind the reference line. Of its three points only
        // (0.5, 0.97) has two finite coordinates.
        QCOMPARE(int(withGaps.plots().front()->series.back().series->points().size()), 1);
        // The point at infinity must not stretch the window; the axis still ends at 1.1.
        QCOMPARE(withGaps.plots().front()->worldRect.xTo, 1.1);

        MicroinstallationsCosPhiGraphWidget cosPhi({},
                                                   MicroinstallationsGraphWidget::kVariantTotal);
        QCOMPARE(cosPhi.measuredSeriesCount(), 0);
        // The cos φ chart has one reference line where the Q(U) chart has two, so without data a
        // single series remains.
        QCOMPARE(int(cosPhi.plots().front()->series.size()), 1);
    }

    void axisLabels_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("labels");
        // The range is three steps wide, so four labels are due. Steps of 0.05 are not exact in
        // binary, and the label at the upper end must not be lost to rounding.
        QTest::newRow("voltage") << 0.85 << 1.0 << 0.05 << 2
                                 << QStringList{"0,85", "0,90", "0,95", "1,00"};
        // The middle label has to read 0, without a sign left over from the negative side.
        QTest::newRow("across zero")
            << -250.0 << 250.0 << 250.0 << 0 << QStringList{"-250", "0", "250"};
        // The labels are divided by 1000 and keep two decimals, while limits and step stay in the
        // base unit.
        QTest::newRow("kilo") << -2000.0 << 2000.0 << 1000.0 << -1
                              << QStringList{"-2,00", "-1,00", "0,00", "1,00", "2,00"};
        // With a step of 0 the position would never move towards the end, so no labels are
        // expected.
        QTest::newRow("no step") << 0.0 << 1.0 << 0.0 << 1 << QStringList{};
        QTest::newRow("reversed") << 1.0 << 0.0 << 0.5 << 1 << QStringList{};
    }

    void axisLabels()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(QStringList, labels);
        QStringList texts;
        // -1: the formatter of a kvar axis.
        const MeasurementResultFormatter formatter = decimals < 0
            ? MeasurementResultFormatter::fixed(2, PrefixKilo)
            : MeasurementResultFormatter::fixed(decimals, PrefixNone);
        // Only the text of each label is compared, in order from low to high; the position stored
        // with it is not.
        for (const auto& label :
             MicroinstallationsGraphWidget::axisLabels(low, high, step, formatter))
            texts << QString::fromStdString(label.second);
        QCOMPARE(texts, labels);
    }

    void picturesByNorm_data()
    {
        QTest::addColumn<QString>("normFile");
        QTest::addColumn<bool>("singlePhase");
        QTest::addColumn<QVector<bool>>("made");
        // Time plot, Q(U) phases, cos(φ)(P) phases, Q(U) total, cos(φ)(P) total.
        QTest::newRow("EN 50160") << "en50160_lv_default.xml" << false
                                  << QVector<bool>{false, false, false, false, false};
        QTest::newRow("NEC 220.87")
            << "nec22087_default.xml" << false << QVector<bool>{true, false, false, false, false};
        QTest::newRow("three-phase micro-installation")
            << "microinstallations_50kW.xml" << false
            << QVector<bool>{false, true, true, true, true};
        // Both Q(U) pictures remain, while both cos φ(P) pictures are left out for a single phase.
        QTest::newRow("single-phase micro-installation")
            << "microinstallations_50kW.xml" << true
            << QVector<bool>{false, true, false, true, false};
    }

    // The loader holds no current columns, yet the NEC case expects a time plot. Whether a picture
    // is made is thus decided by the norm and the phase setting, not by the data found.
    void picturesByNorm()
    {
        QFETCH(QString, normFile);
        QFETCH(bool, singlePhase);
        QFETCH(QVector<bool>, made);
        const Norm norm = NormTracker::builtInNorm(normFile);
        const ReportsDataLoader loader = loaderOver(generatingInstallation());
        Vtl15CwiReport50160 window;
        const auto images = window.reportImages(norm, loader, generatorData(), 100.0,
                                                microSettings(singlePhase, true, true));
        // Collected in the order of the expected flags and compared as a whole, so one missing or
        // surplus picture fails the case.
        const QVector<bool> got{!images.timePlot.isEmpty(), !images.quPhases.isEmpty(),
                                !images.cosPhiPhases.isEmpty(), !images.quTotal.isEmpty(),
                                !images.cosPhiTotal.isEmpty()};
        QCOMPARE(got, made);
    }
};

VTL_TEST_MAIN(TstNormReportImages)
#include "tst_normreportimages.moc"
