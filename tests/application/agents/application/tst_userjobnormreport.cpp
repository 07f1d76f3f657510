// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The norm report of a downloaded recording, as the user makes it from the main window: the
// registered OQT-R69P simulator (and a memory card in a reader) holds days recorded against
// EN 50160; point 1 is read, imported, the analysis' measurements page makes the report according
// to standard against the norm the recording names, and the report is saved as PDF and as HTML.
// The HTML shows the recorded week and the norm's statistics of the simulator's signal.
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimNormFile.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
const QString kCardSerial = QStringLiteral("PA0457");
constexpr quint16 kCardPin = 123;
constexpr int kJobTimeoutMs = 150000;
// The days the simulator's cards record (--recording-days): a whole week of the norm.
const QDate kFirstDay(2026, 1, 1);
constexpr int kRecordedDays = 7;

// The text of an HTML page without its tags and with its blanks folded.
QString plainText(const QString& html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstUserJobNormReport : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobNormReport(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QString m_startFolder;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The question Analysis asks over a shown analysis.
    static QList<int> giveUpQuestion()
    {
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(
            Vtl15CagUserInterface::instance()->existingScreen(ScreenType_Analysis));
        return shown && shown->isLoaded() ? QList<int>{Message_OpenAnalysis} : QList<int>();
    }

    // Analysis from the main window, point 1 read and the recording on the timeline imported
    // whole; false with a warning naming the step that did not come.
    bool readPointIntoAnalysis(const QString& saved)
    {
        VtlTest::FileAnswers files;
        files.choose(saved);
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!screen
            || !QTest::qWaitFor(
                [screen] { return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval; },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no data retrieval page");
            return false;
        }
        auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
        auto* read = retrieval
            ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"))
            : nullptr;
        // A simulated analyzer hands over all its points at once: it offers Read data with the
        // point boxes off.
        if (!read
            || !QTest::qWaitFor(
                [retrieval, read] {
                    return retrieval->pointCheckBox(0)->isEnabled() || read->isEnabled();
                },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("point 1 is not offered");
            return false;
        }
        if (retrieval->pointCheckBox(0)->isEnabled() && !retrieval->pointCheckBox(0)->isChecked())
            retrieval->pointCheckBox(0)->click();
        if (!read->isEnabled()) {
            qWarning("no Read data");
            return false;
        }
        read->click();
        if (!QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                             kJobTimeoutMs)) {
            qWarning("the recording did not reach the timeline");
            return false;
        }
        Vtl15CwvTimelineSelector* selector = screen->timelineSelector();
        if (!selector
            || !QTest::qWaitFor([selector] { return bool(selector->projection()); },
                                VtlTest::kWaitTimeoutMs)) {
            qWarning("no recording on the timeline");
            return false;
        }
        selector->projection()->selectLine(0);
        selector->slotAccepted();
        QString notice;
        const bool imported = QTest::qWaitFor(
            [&] {
                auto* dialog = screen->findChild<Vtl15CwvImportDatabaseData*>();
                if (dialog && dialog->isVisible()
                    && VtlTest::clickButton(dialog, "toolButton_ok")) {
                    for (QLabel* label : dialog->findChildren<QLabel*>())
                        notice += label->text();
                }
                return screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded();
            },
            kJobTimeoutMs);
        if (!notice.isEmpty())
            qWarning().noquote() << "the import gave notice:" << notice;
        return imported && notice.isEmpty();
    }

    static QList<Vtl15CwiReport50160*> reportWindows()
    {
        return Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->findChildren<Vtl15CwiReport50160*>();
    }

    // The measurements page of the analysis on its norm data, and its Report menu's "Report
    // according to standard" with the choice dialog accepted as it comes; the report window, or
    // null.
    Vtl15CwiReport50160* makeNormReport(const VtlTest::MessageAnswers& messages,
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
        auto* reportButton = preview->findChild<QToolButton*>(QStringLiteral("toolButton_Report"));
        QAction* normReport = preview->standardReportAction();
        if (!reportButton || !reportButton->actions().contains(normReport)
            || !QTest::qWaitFor([normReport] { return normReport->isEnabled(); },
                                VtlTest::kWaitTimeoutMs)) {
            qWarning("no report according to standard");
            return nullptr;
        }
        VtlTest::UserSteps user({{"the norm report choice",
                                  [] {
                                      auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                                      return dialog && dialog->acceptButton()
                                          && dialog->acceptButton()->isEnabled();
                                  },
                                  [&chosenNorm] {
                                      VtlTest::screenshot(QStringLiteral("norm-report-choice"));
                                      auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
                                      chosenNorm = dialog->selectedNorm().first;
                                      dialog->acceptButton()->click();
                                  }}},
                                kJobTimeoutMs);
        // The windows of earlier reports, which a new report may replace.
        QList<QPointer<Vtl15CwiReport50160>> earlier;
        for (Vtl15CwiReport50160* shown : reportWindows())
            earlier.append(shown);
        QTimer::singleShot(0, normReport, &QAction::trigger);
        if (!user.wait())
            return nullptr;
        Vtl15CwiReport50160* report = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (Vtl15CwiReport50160* shown : reportWindows()) {
                    if (!earlier.contains(QPointer<Vtl15CwiReport50160>(shown)))
                        report = shown;
                }
                return report != nullptr || !messages.shown().isEmpty();
            },
            kJobTimeoutMs);
        for (const VtlTest::MessageAnswers::Shown& shown : messages.shown())
            qWarning().noquote() << "message" << shown.id << shown.text;
        return report;
    }

    // The report saved as PDF and as HTML through its Save; the HTML's text.
    QString saveReport(Vtl15CwiReport50160* report, const QString& name)
    {
        VtlTest::FileAnswers files;
        const QString pdf = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        const QString html = m_program.home() + QLatin1Char('/') + name + QStringLiteral(".html");
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        for (const QString& path : {pdf, html}) {
            files.choose(path);
            save->trigger();
            if (!QTest::qWaitFor([path] { return QFileInfo(path).size() > 0; },
                                 VtlTest::kWaitTimeoutMs)) {
                qWarning().noquote() << "not saved:" << path;
                return QString();
            }
        }
        if (!contentOf(pdf).startsWith("%PDF")) {
            qWarning().noquote() << "not a PDF:" << pdf;
            return QString();
        }
        return QString::fromUtf8(contentOf(html));
    }

    // The report's statements of the recording: the analyzer, the recorded week, the nominal
    // values of the norm's point and the flicker and harmonics statistics of the simulator's
    // signal, which carries neither flicker nor harmonics (Pst, THD and every harmonic 0 in every
    // period: all of them within the norm's tolerance).
    static void verifyReportText(const QString& html, const QString& serial)
    {
        const QString text = plainText(html);
        const QDateTime stop = QDateTime(kFirstDay.addDays(kRecordedDays), QTime(0, 0), Qt::UTC);
        const QStringList expected = {
            QStringLiteral("Serial number: ") + serial,
            QStringLiteral("Start:2026-01-01 00:00:00.000Stop:")
                + stop.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
            QStringLiteral("Time:1w 0d 0h 0m 0s"),
            QStringLiteral("Phase voltage:230.00 V"),
            QStringLiteral("Frequency:50.00 Hz"),
            QStringLiteral("Pst (95.00% of measurements)0.00 - 1.00100.00100.00100.00"),
            QStringLiteral("95.00% value1.000.000.000.00"),
            // The voltage has the fundamental only: no THD and no harmonic in any period.
            QStringLiteral("THD U (95.00% of measurements) 0.00 - 8.00 100.00 100.00 100.00"),
            QStringLiteral("Harmonic 3 (95.00% of measurements) 0.00 - 5.00 100.00 100.00 100.00"),
            QStringLiteral("THD U (95.00% value) 8.00 0.00 0.00 0.00"),
        };
        for (const QString& statement : expected)
            QVERIFY2(text.contains(statement),
                     qPrintable(QStringLiteral("%1 not in: %2").arg(statement, text.left(1500))));
    }

private slots:
    void initTestCase()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        options.cardFolder = m_program.home() + QStringLiteral("/analyzer-card");
        options.identityKey = Vtl15::defaultAnalyzerKey();
        options.recordingDays = kRecordedDays;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = kCode;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        QVERIFY(VtlTest::pointSimulatorAt(kModule, port));
        // The simulated analyzer hands its recording over as a folder beside the program, as
        // scripts/run starts the program in the card's folder.
        m_startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(options.cardFolder));

        // A memory card taken out of another analyzer, in a card reader.
        Vtl::SimR35Identity carded;
        carded.model = QStringLiteral("OQT-R35");
        carded.serialNumber = kCardSerial;
        carded.pin = kCardPin;
        const QString card = m_program.cardRoot();
        QVERIFY(Vtl::SimCard::generate(card, carded, 7, {}, Vtl15::defaultAnalyzerKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, carded, Vtl15::defaultAnalyzerKey(),
                                                 kFirstDay, kRecordedDays));
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        QDir::setCurrent(m_startFolder);
    }

    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // From the registered simulator on its link, and from the card in a reader.
    void normReportOfTheRecording_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("name");
        QTest::newRow("registered simulator") << kSerial << QString() << QStringLiteral("site");
        QTest::newRow("memory card")
            << kCardSerial << QString::number(kCardPin) << QStringLiteral("card");
    }
    void normReportOfTheRecording()
    {
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(QString, name);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));
        const QList<int> questions = giveUpQuestion();
        QVERIFY(readPointIntoAnalysis(m_program.home() + QLatin1Char('/') + name
                                      + QStringLiteral(".oqtR35")));
        QString chosenNorm;
        Vtl15CwiReport50160* report = makeNormReport(messages, chosenNorm);
        QVERIFY(report);
        // The dialog offers the norm the recording was made against: the card's NORM.CFG.
        QCOMPARE(chosenNorm, Vtl::SimNormFile::defaultNormName());
        VtlTest::screenshot(QStringLiteral("norm-report-") + name);
        const QString html = saveReport(report, name + QStringLiteral("-norm-report"));
        QVERIFY(!html.isEmpty());
        verifyReportText(html, serial);
        QCOMPARE(messages.asked(), questions);
    }
};

VTL_JOURNEY_MAIN(TstUserJobNormReport)
#include "tst_userjobnormreport.moc"
