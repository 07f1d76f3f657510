// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// The run command's week (recorded from 2026-01-01 00:00, 1,008 ten-minute rows) priced and
// reported from the main window on a fresh home, as the user does it: the user's data of the
// measurements page, every row chosen, then the Report menu's "Energy cost report" under the
// program's own tariffs and its "User report". Each row stands for the ten minutes up to its time:
// the first, stamped 00:10, is the week's first interval, so the reports start at 00:00 and
// cover seven days. The figures were worked by hand from the simulator's signal: 3 x 230 V x 5 A
// x cos 30 degrees for ten minutes is 497.96 Wh an interval, 501,948.3 Wh the week.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CprTariffs.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

#include <cmath>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 240000;
constexpr int kWeekRows = 7 * 24 * 6;
// The week's active energy in kWh and what it costs under the program's tariffs: the single
// zone's 0.3668 EUR/kWh all day, and the zone tariffs' totals of their peak and off-peak hours.
constexpr double kWeekKWh = 501.9483;
constexpr double kSingleZoneCost = kWeekKWh * 0.3668;
constexpr double kMultiZoneCost = 178.90;
constexpr double kAnnualCost = 175.33;
// A cost shown to the cent.
constexpr double kCentTolerance = 0.005;

Vtl15CmtDateTime at(int day, int hour, int minute)
{
    return Vtl15CmtDateTime::fromQDateTime(
        QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC));
}

} // namespace

class TstUserJobWeekReports : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobWeekReports(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl15CwvMeasurementsPreview* m_preview = nullptr;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/week.oqtR35"),
                                               kJobTimeoutMs));
        m_preview = VtlTest::showUserMeasurements();
        QVERIFY(m_preview);
        QTRY_COMPARE_WITH_TIMEOUT(VtlTest::tableModel(*m_preview)->rowCount(), kWeekRows,
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(VtlTest::tableModel(*m_preview)->rowDateTime(0), at(1, 0, 10));
        ScriptedRunWidgets::measurementsTable()->selectAll();
        QCOMPARE(m_preview->selectedIntervalsRange(),
                 Vtl15CmtDateTimeRange(at(1, 0, 0), at(8, 0, 0)));
        QCOMPARE(messages.asked(), QList<int>());
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    // Every interval of the week priced, the first one included.
    void energyCostOfTheWeek()
    {
        VtlTest::MessageAnswers messages;
        QAction* energyCost = VtlTest::energyCostAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(energyCost->isEnabled(), VtlTest::kWaitTimeoutMs);
        energyCost->trigger();
        Vtl15CwiReportEnergyCost* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportEnergyCost*>())
                                     && report->isVisible() && report->isReady(),
                                 kJobTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
        report->findChild<QAction*>(QStringLiteral("actionPreview"))->trigger();
        VtlTest::screenshot(QStringLiteral("week-energy-cost"));

        const Vtl15CprTariffs& tariffs = report->tariffs();
        QCOMPARE(tariffs.range(), Vtl15CmtDateTimeRange(at(1, 0, 0), at(8, 0, 0)));
        QCOMPARE(tariffs.intervalCount(), kWeekRows);
        QCOMPARE(tariffs.missingIntervalCount(), 0);
        const double costs[Vtl15CprTariffs::kTariffKindCount] = {kSingleZoneCost, kMultiZoneCost,
                                                                 kAnnualCost};
        for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
            const Vtl15CprTariffs::Tariff& tariff = tariffs.tariff(kind);
            const QString where = QStringLiteral("tariff %1: %2 Wh, %3")
                                      .arg(kind)
                                      .arg(tariff.energy, 0, 'f', 3)
                                      .arg(tariff.cost, 0, 'f', 4);
            QVERIFY2(std::abs(tariff.energy / 1000.0 - kWeekKWh) < 0.0005, qPrintable(where));
            QVERIFY2(std::abs(tariff.cost - costs[kind]) < kCentTolerance, qPrintable(where));
        }
        const QString text = report->text();
        QVERIFY2(text.contains(QStringLiteral("Start: 2026-01-01 00:00:00")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Intervals priced: 1008")), qPrintable(text));
        report->findChild<QAction*>(QStringLiteral("actionClose"))->trigger();
    }

    // The user report's head and its window name the week as recorded: from 00:00 on
    // 2026-01-01, seven days, in the table's form of a date.
    void userReportOfTheWeek()
    {
        VtlTest::MessageAnswers messages;
        QAction* userReport = VtlTest::userReportAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(userReport->isEnabled(), VtlTest::kWaitTimeoutMs);
        userReport->trigger();
        Vtl15CwiReportUser* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportUser*>())
                                     && report->isVisible(),
                                 kJobTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
        const auto shown = [report](const char* name) {
            auto* label = report->findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("<none>");
        };
        QCOMPARE(shown("value_from"), QStringLiteral("2026-01-01 00:00:00.000"));
        QCOMPARE(shown("value_to"), QStringLiteral("2026-01-08 00:00:00.000"));
        QCOMPARE(shown("value_span"), QStringLiteral("1w 0d 0h 0m 0s"));
        QCOMPARE(shown("value_rows"), QLocale::system().toString(kWeekRows));

        report->findChild<QAction*>(QStringLiteral("actionPreview"))->trigger();
        auto* text = report->findChild<QPlainTextEdit*>(QStringLiteral("webView"));
        QVERIFY(text);
        QTRY_VERIFY_WITH_TIMEOUT(!text->toPlainText().isEmpty(), kJobTimeoutMs);
        VtlTest::screenshot(QStringLiteral("week-user-report"));
        const QString head = text->toPlainText().left(2000);
        QVERIFY2(head.contains(
                     QStringLiteral("From: 2026-01-01 00:00:00.000 To: 2026-01-08 00:00:00.000")),
                 qPrintable(head));
        QVERIFY2(head.contains(QStringLiteral("Recording start: 2026-01-01 00:00:00.000")),
                 qPrintable(head));
        QVERIFY2(head.contains(QStringLiteral("Recording stop: 2026-01-08 00:00:00.000")),
                 qPrintable(head));
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobWeekReports)
#include "tst_userjobweekreports.moc"
