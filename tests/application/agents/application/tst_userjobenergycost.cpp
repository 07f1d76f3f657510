// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The energy cost of a downloaded recording, as the user makes it from the main window: the
// registered OQT-R69P simulator holds a day recorded with its active-energy counters (230 V,
// 5 A, the current 30 degrees behind: 230 x 5 x cos 30 W on each phase); point 1 is read and
// imported, the analysis' measurements page gets the rows from 05:00 to 09:00 chosen and its Report
// menu's "Energy cost report" prices them under the tariffs of the program configuration: every
// chosen row is priced whole, the first one's interval (04:50 to 05:00) included. The report's
// energy and costs, per zone and in total, are those worked out here by hand from the signal;
// the report is then saved as PDF and as HTML with its pictures (each tariff's cost plot as the
// program's tariff plot draws it), printed and copied.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ReportsTariffsHtml.h"
#include "ReportsTariffsPlotRenderer.h"
#include "ScriptedRunWidgets.h"
#include "SimRecordingSignal.h"
#include "SimThread.h"
#include "TariffPlotPictures.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CprTariffs.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;
using Settings = Vtl15CetfTariffsSettings;

namespace {

constexpr int kJobTimeoutMs = 150000;
const QDate kRecordedDay(2026, 1, 1);
constexpr qint64 kRowMs = 600000;
// The rows chosen: from 05:00 to 09:00, 25 rows, each the ten minutes up to its time.
const QTime kFirstRow(5, 0);
const QTime kLastRow(9, 0);
constexpr int kIntervals = 25;

// The tariffs set in the program configuration: one price all day; a multi-zone tariff with one
// zone all year whose morning peak runs from 07:00 to 13:00; the annual tariff's January with a
// morning peak from 06:00 to 08:00 and no evening peak.
constexpr double kAllDayPrice = 0.60;
constexpr double kMultiMorningPrice = 0.80;
constexpr double kMultiEveningPrice = 0.90;
constexpr double kMultiOffPeakPrice = 0.30;
constexpr double kAnnualMorningPrice = 0.70;
constexpr double kAnnualEveningPrice = 0.95;
constexpr double kAnnualOffPeakPrice = 0.20;

// The active energy of one ten-minute interval of the three phases, in Wh.
double intervalWh()
{
    return 3 * 230.0 * 5.0 * std::cos(M_PI / 6.0) * kRowMs / 3600000.0;
}

// The intervals among the chosen ones whose end lies in the peak (from, to] of the day.
int intervalsInPeak(const QTime& from, const QTime& to)
{
    int count = 0;
    for (int i = 0; i < kIntervals; ++i) {
        const QTime end = kFirstRow.addMSecs(int(i * kRowMs));
        if (end > from && end <= to)
            ++count;
    }
    return count;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
    return n;
}

bool close(double value, double expected)
{
    return std::abs(value - expected) <= 1e-6 * std::max(1.0, std::abs(expected));
}

} // namespace

class TstUserJobEnergyCost : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEnergyCost(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The tariffs of the program configuration, set as the options' tariff pages keep them.
    static void setTariffs()
    {
        Vtl15CpcTariffs& tariffs =
            Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
        tariffs.singleZone().setName(QStringLiteral("S-11"));
        tariffs.singleZone().setRate(Settings::TariffRateType_AllDay, kAllDayPrice);

        Vtl15CpcTariffMultiZone& multi = tariffs.multiZone();
        multi.setName(QStringLiteral("M-12"));
        multi.setRate(Settings::TariffRateType_Morning, kMultiMorningPrice);
        multi.setRate(Settings::TariffRateType_Evening, kMultiEveningPrice);
        multi.setRate(Settings::TariffRateType_OffPeak, kMultiOffPeakPrice);
        multi.setVisibleBillingZoneCount(1);
        const QSet<Qt::DayOfWeek> everyDay = {Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                                              Qt::Friday, Qt::Saturday, Qt::Sunday};
        Vtl15CpcBillingZone& zone = multi.billingZone(Settings::ZoneType_Multi1);
        zone.setDates(QDate(zone.year(), 1, 1), QDate(zone.year(), 12, 31));
        zone.setDays(everyDay);
        zone.setEnabled(false);
        zone.setTime(Settings::TimeType_FromMorning, QTime(7, 0));
        zone.setTime(Settings::TimeType_ToMorning, QTime(13, 0));

        Vtl15CpcTariffAnnual& annual = tariffs.annual();
        annual.setName(QStringLiteral("A-22"));
        annual.setRate(Settings::TariffRateType_Morning, kAnnualMorningPrice);
        annual.setRate(Settings::TariffRateType_Evening, kAnnualEveningPrice);
        annual.setRate(Settings::TariffRateType_OffPeak, kAnnualOffPeakPrice);
        Vtl15CpcBillingZone& january = annual.billingZone(Settings::ZoneType_Month1);
        january.setDates(QDate(january.year(), 1, 1), QDate(january.year(), 1, 31));
        january.setDays(everyDay);
        january.setEnabled(false);
        january.setTime(Settings::TimeType_FromMorning, QTime(6, 0));
        january.setTime(Settings::TimeType_ToMorning, QTime(8, 0));
    }

    static bool readPointIntoAnalysis(const QString& saved)
    {
        return VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs);
    }

    // The rows from first to last chosen, as a drag down the table's row header chooses them.
    static void chooseRows(Vtl15CwgMeasurementsTableView* table, int first, int last)
    {
        const QItemSelection rows(table->model()->index(first, 0), table->model()->index(last, 0));
        table->selectionModel()->select(
            rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(table->model()->index(first, 0));
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        setTariffs();
    }

    void cleanupTestCase()
    {
        Vtl15IwiReport::setPrintDialog(Vtl15IwiReport::PrintDialog());
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void energyCostOfTheChosenRows()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(readPointIntoAnalysis(m_program.home() + QStringLiteral("/site.oqtR35")));
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        const int first = VtlTest::rowAt(VtlTest::tableModel(*preview), kRecordedDay, kFirstRow);
        const int last = VtlTest::rowAt(VtlTest::tableModel(*preview), kRecordedDay, kLastRow);
        QVERIFY(first >= 0 && last - first + 1 == kIntervals);
        chooseRows(table, first, last);
        const Vtl15CmtDateTimeRange chosen = preview->selectedRowsRange();
        QCOMPARE(chosen.begin(), VtlTest::tableModel(*preview)->rowDateTime(first));
        QCOMPARE(chosen.end(), VtlTest::tableModel(*preview)->rowDateTime(last));
        const Vtl15CmtDateTimeRange priced = preview->selectedIntervalsRange();
        QCOMPARE(priced.begin(),
                 Vtl15CmtDateTime::fromQDateTime(QDateTime(kRecordedDay, QTime(4, 50), Qt::UTC)));
        QCOMPARE(priced.end(), chosen.end());

        auto* reportButton = preview->findChild<QToolButton*>(QStringLiteral("toolButton_Report"));
        QAction* energyCost = VtlTest::energyCostAction(*preview);
        QVERIFY(reportButton && reportButton->actions().contains(energyCost));
        QCOMPARE(energyCost->text(), QStringLiteral("Energy cost report"));
        QTRY_VERIFY_WITH_TIMEOUT(energyCost->isEnabled() && reportButton->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        energyCost->trigger();
        Vtl15CwiReportEnergyCost* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportEnergyCost*>())
                                     && report->isVisible(),
                                 kJobTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(report->isReady());
        QCOMPARE(report->currentPage(), int(Vtl15CwiReportEnergyCost::Page_Description));
        VtlTest::screenshot(QStringLiteral("energy-cost-description"));
        report->findChild<QAction*>(QStringLiteral("actionPreview"))->trigger();
        VtlTest::screenshot(QStringLiteral("energy-cost-report"));

        // By hand: 25 intervals of 3 x 230 V x 5 A x cos 30 for ten minutes each.
        const double wh = intervalWh();
        const double totalWh = kIntervals * wh;
        const int multiMorning = intervalsInPeak(QTime(7, 0), QTime(13, 0));
        const int annualMorning = intervalsInPeak(QTime(6, 0), QTime(8, 0));
        QCOMPARE(multiMorning, 12);
        QCOMPARE(annualMorning, 12);
        struct Expected
        {
            int kind;
            Settings::TariffRateType rate;
            double energyWh;
            double price;
        };
        const Expected zones[] = {
            {Vtl15CprTariffs::TariffKind_C11, Settings::TariffRateType_AllDay, totalWh,
             kAllDayPrice},
            {Vtl15CprTariffs::TariffKind_C12a, Settings::TariffRateType_Morning, multiMorning * wh,
             kMultiMorningPrice},
            {Vtl15CprTariffs::TariffKind_C12a, Settings::TariffRateType_Evening, 0.0,
             kMultiEveningPrice},
            {Vtl15CprTariffs::TariffKind_C12a, Settings::TariffRateType_OffPeak,
             (kIntervals - multiMorning) * wh, kMultiOffPeakPrice},
            {Vtl15CprTariffs::TariffKind_C22a, Settings::TariffRateType_Morning, annualMorning * wh,
             kAnnualMorningPrice},
            {Vtl15CprTariffs::TariffKind_C22a, Settings::TariffRateType_Evening, 0.0,
             kAnnualEveningPrice},
            {Vtl15CprTariffs::TariffKind_C22a, Settings::TariffRateType_OffPeak,
             (kIntervals - annualMorning) * wh, kAnnualOffPeakPrice},
        };
        double totals[Vtl15CprTariffs::kTariffKindCount] = {0.0, 0.0, 0.0};
        for (const Expected& expected : zones) {
            const Vtl15CprTariffs::Tariff& tariff = report->tariffs().tariff(expected.kind);
            const Vtl15CprTariffs::Zone* zone = nullptr;
            for (const Vtl15CprTariffs::Zone& candidate : tariff.zones) {
                if (candidate.rateType == expected.rate)
                    zone = &candidate;
            }
            const QString where = QStringLiteral("tariff %1 rate %2: %3 Wh, %4")
                                      .arg(expected.kind)
                                      .arg(int(expected.rate))
                                      .arg(zone ? zone->energy : qQNaN())
                                      .arg(zone ? zone->cost : qQNaN());
            QVERIFY2(zone, qPrintable(where));
            const double cost = expected.energyWh / 1000.0 * expected.price;
            QVERIFY2(close(zone->energy, expected.energyWh) && close(zone->cost, cost),
                     qPrintable(where));
            totals[expected.kind] += cost;
        }
        for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
            const Vtl15CprTariffs::Tariff& tariff = report->tariffs().tariff(kind);
            QVERIFY2(close(tariff.energy, totalWh) && close(tariff.cost, totals[kind]),
                     qPrintable(QStringLiteral("tariff %1: %2 Wh, %3 instead of %4")
                                    .arg(kind)
                                    .arg(tariff.energy)
                                    .arg(tariff.cost)
                                    .arg(totals[kind])));
        }
        QCOMPARE(report->tariffs().missingIntervalCount(), 0);
        QCOMPARE(report->tariffs().intervalCount(), kIntervals);
        QCOMPARE(report->tariffs().range().begin(), priced.begin());
        // The report says so: a block per tariff under its name, a line per zone and the total,
        // each with its energy in kWh and its cost.
        QLocale numbers = QLocale::system();
        numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
        const auto amounts = [&numbers](double wh, double cost) {
            return QLatin1Char(' ') + numbers.toString(wh / 1000.0, 'f', 3) + QLatin1Char(' ')
                + numbers.toString(cost, 'f', 2);
        };
        const QStringList blocks = report->text().split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 1 + Vtl15CprTariffs::kTariffKindCount);
        for (const Expected& expected : zones) {
            const QString block = blocks.at(1 + expected.kind);
            QString name;
            for (const Vtl15CprTariffs::Zone& zone :
                 report->tariffs().tariff(expected.kind).zones) {
                if (zone.rateType == expected.rate)
                    name = zone.name;
            }
            const QString tail =
                amounts(expected.energyWh, expected.energyWh / 1000.0 * expected.price);
            const QStringList lines = block.split(QLatin1Char('\n'));
            const bool shown = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
                return line.startsWith(name) && line.simplified().endsWith(tail);
            });
            QVERIFY2(shown, qPrintable(name + tail + QStringLiteral(" not in:\n") + block));
        }
        for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
            const QString block = blocks.at(1 + kind);
            QVERIFY(block.contains(report->tariffs().tariff(kind).name));
            QVERIFY2(block.simplified().contains(amounts(totalWh, totals[kind])),
                     qPrintable(block));
        }

        // Saved as PDF and as HTML with its pictures beside it, through the file dialog.
        VtlTest::FileAnswers files;
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        const QString pdf = m_program.home() + QStringLiteral("/energy-cost.pdf");
        const QString html = m_program.home() + QStringLiteral("/energy-cost.html");
        for (const QString& path : {pdf, html}) {
            files.choose(path);
            save->trigger();
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(path).size() > 0, qPrintable(path),
                                      VtlTest::kWaitTimeoutMs);
        }
        QVERIFY(contentOf(pdf).startsWith("%PDF"));
        const QString page = QString::fromUtf8(contentOf(html));
        // The analysis screen gave the report the tariff plot to draw its cost plots with.
        QVERIFY(dynamic_cast<const TariffPlotPictures*>(ReportsTariffsPlotRenderer::installed()));
        const char* const pictures[] = {"PlotC11.png", "PlotC12a.png", "PlotC22a.png"};
        for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
            const QString file = QStringLiteral("energy-cost") + QLatin1String(pictures[kind]);
            QVERIFY2(page.contains(file), qPrintable(file));
            const QString path = m_program.home() + QLatin1Char('/') + file;
            QVERIFY2(contentOf(path).startsWith("\x89PNG"), qPrintable(file));
            // The plot's viewport at the report's picture size: the cost line and, for the zone
            // tariffs, the edges of the peak and off-peak hours the four hours cross.
            const QImage plot(path, "PNG");
            QCOMPARE(plot.size(),
                     QSize(ReportsTariffsHtml::kPlotWidthPx, ReportsTariffsHtml::kPlotHeightPx));
            QVERIFY2(countColour(plot, QColor(32, 74, 135)) > 100, qPrintable(file));
            const bool zoned = kind != Vtl15CprTariffs::TariffKind_C11;
            QCOMPARE(countColour(plot, QColor(255, 128, 0)) > 0, zoned);
            QCOMPARE(countColour(plot, QColor(2, 132, 232)) > 0, zoned);
        }
        QVERIFY(!QFile::exists(m_program.home() + QStringLiteral("/energy-costLogo.png")));
        QVERIFY(page.contains(QLocale().toString(totals[Vtl15CprTariffs::TariffKind_C11], 'f', 2)));

        // Printed: the print dialog answered with a printer that prints to a file.
        const QString printed = m_program.home() + QStringLiteral("/energy-cost-printed.pdf");
        Vtl15IwiReport::setPrintDialog([printed](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        report->findChild<QAction*>(QStringLiteral("actionPrint"))->trigger();
        Vtl15IwiReport::setPrintDialog(Vtl15IwiReport::PrintDialog());
        QVERIFY(contentOf(printed).startsWith("%PDF"));

        // Copied: the clipboard holds the text and the HTML.
        report->findChild<QAction*>(QStringLiteral("actionCopy"))->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(QString::fromUtf8(copied->data(QStringLiteral("text/plain"))), report->text());
        QCOMPARE(QString::fromUtf8(copied->data(QStringLiteral("text/html"))), report->html());
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobEnergyCost)
#include "tst_userjobenergycost.moc"
