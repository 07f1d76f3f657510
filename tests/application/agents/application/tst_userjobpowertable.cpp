// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The power table of a micro-installation norm report, as the user makes it from the main
// window: the registered OQT-R69P simulator holds days recorded on the inverters' three-phase
// system with a neutral (mains code 16) against the micro-installation norm; point 1 is read,
// imported, and the analysis' measurements page makes the report according to standard against
// that norm. The power table counts the 10-second, ten-minute and 15-minute periods of each
// phase and of the whole system by their active power: the simulator's signal draws
// 230 V x 5 A x cos 30 degrees on every phase in every period, so every period is one of
// consumption (P > 0).
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;
constexpr int kRecordedDays = 2;
// Ten-minute periods of the recorded days that the report counts: a row carries the end of its
// period, and the report's period holds the row at its own end, so the last period of the
// recording, which ends at midnight with the recording, is among them.
constexpr int kPeriods = kRecordedDays * 144;
// The same for the 10-second periods of the micro-installation norm's additional averaging and
// for the quarter hours.
constexpr int kTenSecondPeriods = kRecordedDays * 8640;
constexpr int kQuarterHours = kRecordedDays * 96;
const QString kNorm = QStringLiteral("microinstallations_50kW.xml");
constexpr int kInverterWithNeutral = 16;
// The inverter's power in kW: its 5 % insensitivity (250 W) is below each phase's 996 W.
const char* const kInverterKw = "5";

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the cells of each table row of html, tags removed and blanks folded.
QList<QStringList> tableRows(const QString& html)
{
    QList<QStringList> rows;
    static const QRegularExpression rowPattern(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    auto rowsFound = rowPattern.globalMatch(html);
    while (rowsFound.hasNext()) {
        const QString row = rowsFound.next().captured(1);
        // Rows that hold a table of their own are read through the inner rows.
        if (row.contains(QLatin1String("<tr")))
            continue;
        QStringList cells;
        auto cellsFound = cellPattern.globalMatch(row);
        while (cellsFound.hasNext()) {
            QString text = cellsFound.next().captured(1);
            text.remove(tag);
            text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
            cells << text.simplified();
        }
        rows << cells;
    }
    return rows;
}

} // namespace

class TstUserJobPowerTable : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobPowerTable(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static QList<Vtl15CwiReport50160*> reportWindows()
    {
        return Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->findChildren<Vtl15CwiReport50160*>();
    }

    // The measurements page on the norm data and its "Report according to standard", the
    // choice dialog accepted with the norm it offers; the report window, or null.
    static Vtl15CwiReport50160* makeNormReport(const VtlTest::MessageAnswers& messages,
                                               QString& chosenNorm)
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QAbstractButton* standard = ScriptedRunWidgets::previewButton(
            QStringLiteral("radioButton_aggregationData_standard"));
        if (!standard || !standard->isEnabled()) {
            qWarning("the analysis offers no norm data");
            return nullptr;
        }
        if (!standard->isChecked())
            QTest::mouseClick(standard, Qt::LeftButton);
        QAction* normReport = VtlTest::standardReportAction(*preview);
        if (!QTest::qWaitFor([normReport] { return normReport->isEnabled(); },
                             VtlTest::kWaitTimeoutMs)) {
            qWarning("no report according to standard");
            return nullptr;
        }
        VtlTest::UserSteps user(
            {{"the norm report choice",
              [] {
                  auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                  return dialog && dialog->acceptButton() && dialog->acceptButton()->isEnabled();
              },
              [&chosenNorm] {
                  auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                  chosenNorm = dialog->selectedNorm().first;
                  // The inverter's power, which a micro-installation report
                  // needs; the insensitivity stays at its 5 %.
                  auto* power = dialog->findChild<QLineEdit*>(QStringLiteral("inverter_pn_text"));
                  if (power) {
                      power->clear();
                      QTest::keyClicks(power, kInverterKw);
                  }
                  VtlTest::screenshot(QStringLiteral("power-table-choice"));
                  dialog->acceptButton()->click();
              }}},
            kJobTimeoutMs);
        QTimer::singleShot(0, normReport, &QAction::trigger);
        if (!user.wait())
            return nullptr;
        Vtl15CwiReport50160* report = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                const QList<Vtl15CwiReport50160*> shown = reportWindows();
                report = shown.isEmpty() ? nullptr : shown.last();
                return report != nullptr || !messages.shown().isEmpty();
            },
            kJobTimeoutMs);
        for (const VtlTest::MessageAnswers::Shown& shown : messages.shown())
            qWarning().noquote() << "message" << shown.id << shown.text;
        return report;
    }

    // The report saved as HTML through its Save; the HTML.
    QString saveReport(Vtl15CwiReport50160* report)
    {
        VtlTest::FileAnswers files;
        const QString html = m_program.home() + QStringLiteral("/power-table.html");
        files.choose(html);
        report->findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
        if (!QTest::qWaitFor([html] { return QFileInfo(html).size() > 0; },
                             VtlTest::kWaitTimeoutMs))
            return QString();
        return QString::fromUtf8(contentOf(html));
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides =
            QStringList{QStringLiteral("--recording-days"),  QString::number(kRecordedDays),
                        QStringLiteral("--recording-mains"), QString::number(kInverterWithNeutral),
                        QStringLiteral("--recording-norm"),  kNorm};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        m_simulator.reset();
    }

    void powerTableOfTheInverterRecording()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(
            m_program.home() + QStringLiteral("/inverter.oqtR35"), kJobTimeoutMs));
        QString chosenNorm;
        Vtl15CwiReport50160* report = makeNormReport(messages, chosenNorm);
        QVERIFY(report);
        // The dialog offers the norm the recording was made against.
        QCOMPARE(chosenNorm, kNorm);
        VtlTest::screenshot(QStringLiteral("power-table-report"));
        const QString html = saveReport(report);
        QVERIFY(!html.isEmpty());
        // The nominal values name the recording's mains system and the inverter the user gave.
        QString text = html;
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
        text = text.simplified();
        for (const QString& statement :
             {QStringLiteral("Mains system: Inverter: 3-phase 4-wire with DC"),
              QStringLiteral("Inverter power (3-p): 5.00 kW"),
              QStringLiteral("Insensitivity threshold: 250.00 W")})
            QVERIFY2(text.contains(statement), qPrintable(statement));

        // The power table of consumption (P > 0): after its header row L1, L2, L3, L123-N the
        // lines of a 10-second recording (10 s, the 10-second frequency, 10 min, 15 min,
        // excluded), four counts each.
        const QList<QStringList> rows = tableRows(html);
        int header = -1;
        for (int i = 0; i < rows.size() && header < 0; ++i) {
            if (rows.at(i).size() == 5
                && rows.at(i).mid(0, 4) == QStringList{"L1", "L2", "L3", "L123-N"})
                header = i;
        }
        QVERIFY2(header >= 0, "no power table");
        QList<QStringList> counts;
        for (int i = header + 1; i < rows.size() && rows.at(i).size() == 5; ++i)
            counts << rows.at(i).mid(0, 4);
        QStringList lines;
        for (const QStringList& line : counts)
            lines << line.join(QLatin1Char(' '));
        QCOMPARE(counts.size(), 5);
        const QString none = QStringLiteral("---");
        // No period is excluded.
        QCOMPARE(lines.at(4), QStringLiteral("0 0 0 0"));
        // Every ten-minute period of each phase and of the whole system draws 996 W a phase.
        const QString period = QString::number(kPeriods);
        QCOMPARE(lines.at(2), QStringList({period, period, period, period}).join(QLatin1Char(' ')));
        // The additional averaging's record: every ten seconds of each phase and of the whole
        // system draws, as every quarter hour of the norm's record does.
        // The report writes the count with its thousands separator.
        const QString tenSeconds = QStringLiteral("17,280");
        QCOMPARE(QString(tenSeconds).remove(QLatin1Char(',')).toInt(), kTenSecondPeriods);
        // The 10-second frequency count of a three-phase system stands in the L123-N column:
        // the 10-second frequencies the frequency block of consumption evaluates, counted
        // although this norm carries the odd-harmonics limits.
        QCOMPARE(counts.at(1), QStringList({none, none, none, tenSeconds}));
        QCOMPARE(
            lines.at(0),
            QStringList({tenSeconds, tenSeconds, tenSeconds, tenSeconds}).join(QLatin1Char(' ')));
        const QString quarter = QString::number(kQuarterHours);
        QCOMPARE(lines.at(3),
                 QStringList({quarter, quarter, quarter, quarter}).join(QLatin1Char(' ')));
    }
};

VTL_JOURNEY_MAIN(TstUserJobPowerTable)
#include "tst_userjobpowertable.moc"
