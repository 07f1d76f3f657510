// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator vtl_testcuttexts
// ctest-timeout: 900
// The reports and exports of the run command's recording in German and in Russian, as the user
// makes them from the main window: the language chosen in the main window's Language menu, the
// day of point 1 read and imported, then from its measurements page the energy cost report, the
// quick CSV report, the user report saved as CSV, text, HTML and PDF, the CSV export of a
// waveform's plot, and last the norm report (saved as HTML and PDF), which puts the page on the
// norm's data; the words of a PDF are read with pdftotext. No text they write is an English text
// of the catalogues that the chosen language translates otherwise, and no unit is written in
// Latin letters where the language's catalogues write it in letters of its own.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ReportsModelSettingsCsv.h"
#include "ScriptedRunWidgets.h"
#include "ShownTexts.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 150000;
// The run command's recording begins on this day at midnight (UTC).
const QDate kRecordedDay(2026, 1, 1);

Vtl15CwsMain* window()
{
    return Vtl15CagUserInterface::instance()->mainWindow();
}

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The English texts among what a report wrote, and the Latin unit symbols that the language
// writes in its own letters, each "what: text" on a line of its own.
QStringList englishIn(const QString& written, const QString& code, const QString& what)
{
    const VtlTest::EnglishTexts english(code);
    if (!english.isValid())
        return {what + QStringLiteral(": no catalogue of ") + code};
    if (written.isEmpty())
        return {what + QStringLiteral(": nothing written")};
    const QStringList texts = VtlTest::reportTexts(written);
    return english.englishOf(texts, what) + VtlTest::LatinUnits(code).latinOf(texts, what);
}

// The program that gives the words of a PDF file as text (poppler-utils); empty when it is not
// installed.
QString pdfTextTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The words of a PDF file, in the order they are read, a line of the page on a line of its own;
// empty when the tool fails.
QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start(pdfTextTool(),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(kJobTimeoutMs) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Saves through the action's file dialog; the file's text (of a PDF its words), empty when none
// came.
QString savedThrough(QAction* save, const QString& path)
{
    VtlTest::FileAnswers files;
    files.choose(path);
    save->trigger();
    if (!QTest::qWaitFor([path] { return QFileInfo(path).size() > 0; }, kJobTimeoutMs))
        return QString();
    return path.endsWith(QLatin1String(".pdf")) ? pdfText(path) : contentOf(path);
}

} // namespace

class TstUserJobTranslatedReports : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobTranslatedReports(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl15CwvMeasurementsPreview* m_preview = nullptr;

    // The language of the action chosen in the main window's Language menu; its code.
    static QString chooseLanguage(const QString& action)
    {
        auto* fileMenu = window()->findChild<QMenu*>(QStringLiteral("menuNew"));
        const QString before = fileMenu ? fileMenu->title() : QString();
        window()->action(action)->trigger();
        // The main window takes the language change from the event loop.
        if (!fileMenu || !QTest::qWaitFor([&] { return fileMenu->title() != before; }))
            return QString();
        return action == QLatin1String("actionGerman") ? QStringLiteral("de_DE")
                                                       : QStringLiteral("ru_RU");
    }

    static void addLanguages()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Deutsch") << QStringLiteral("actionGerman");
        QTest::newRow("Russian") << QStringLiteral("actionRussian");
    }

    QString path(const QString& name) const
    {
        return m_program.home() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag())
            + QLatin1Char('-') + name;
    }

    static void verifyNone(const QStringList& english)
    {
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // The forms a report is saved in and read: its PDF too where the tool that reads PDF words
    // is installed.
    static QStringList formsRead(const QStringList& forms)
    {
        return pdfTextTool().isEmpty() ? forms : forms + QStringList(QStringLiteral("pdf"));
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/site.oqtR35"),
                                               kJobTimeoutMs));
        m_preview = VtlTest::showUserMeasurements();
        QVERIFY(m_preview);
        ScriptedRunWidgets::measurementsTable()->selectAll();
        // The checker sees an English text of the catalogues among a report's cells.
        QVERIFY(!englishIn(QStringLiteral("Flags;Date;Time (UTC)"), QStringLiteral("de_DE"),
                           QStringLiteral("probe"))
                     .isEmpty());
        // And a Latin second or minute where the Russian catalogues write "с" and "мин"; the
        // volt, which they keep Latin, passes.
        QCOMPARE(englishIn(QStringLiteral("Длительность [s];10 min;0,5s;230,0 V;[V]"),
                           QStringLiteral("ru_RU"), QStringLiteral("probe"))
                     .size(),
                 3);
        QCOMPARE(messages.asked(), QList<int>());
    }

    void cleanupTestCase()
    {
        Vtl15CewPlotSupport::setFileChooser(Vtl15CewPlotSupport::FileChooser());
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void energyCostReport_data() { addLanguages(); }
    void energyCostReport()
    {
        QFETCH(QString, action);
        const QString code = chooseLanguage(action);
        QVERIFY(!code.isEmpty());
        VtlTest::MessageAnswers messages;
        ScriptedRunWidgets::measurementsTable()->selectAll();
        QAction* energyCost = VtlTest::energyCostAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(energyCost->isEnabled(), VtlTest::kWaitTimeoutMs);
        energyCost->trigger();
        Vtl15CwiReportEnergyCost* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportEnergyCost*>())
                                     && report->isVisible() && report->isReady(),
                                 kJobTimeoutMs);
        verifyNone(englishIn(report->text(), code, QStringLiteral("energy cost report")));
        QCOMPARE(messages.asked(), QList<int>());
        report->findChild<QAction*>(QStringLiteral("actionClose"))->trigger();
    }

    void csvReport_data() { addLanguages(); }
    void csvReport()
    {
        QFETCH(QString, action);
        const QString code = chooseLanguage(action);
        QVERIFY(!code.isEmpty());
        VtlTest::MessageAnswers messages;
        QAction* csv = VtlTest::csvReportAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(csv->isEnabled(), VtlTest::kWaitTimeoutMs);
        verifyNone(englishIn(savedThrough(csv, path(QStringLiteral("quick.csv"))), code,
                             QStringLiteral("CSV report")));
        QCOMPARE(messages.asked(), QList<int>());
    }

    void userReport_data() { addLanguages(); }
    void userReport()
    {
        QFETCH(QString, action);
        const QString code = chooseLanguage(action);
        QVERIFY(!code.isEmpty());
        VtlTest::MessageAnswers messages;
        QAction* userReport = VtlTest::userReportAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(userReport->isEnabled(), VtlTest::kWaitTimeoutMs);
        userReport->trigger();
        Vtl15CwiReportUser* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportUser*>())
                                     && report->isVisible(),
                                 kJobTimeoutMs);
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        QStringList english;
        for (const QString& form :
             formsRead({QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("html")})) {
            english += englishIn(savedThrough(save, path(QStringLiteral("user-report.") + form)),
                                 code, QStringLiteral("user report, ") + form);
        }
        verifyNone(english);
        QCOMPARE(messages.asked(), QList<int>());
        report->findChild<QAction*>(QStringLiteral("actionClose"))->trigger();
        if (pdfTextTool().isEmpty())
            QSKIP("pdftotext (poppler-utils, installed by scripts/setup) is missing: the user "
                  "report's PDF was not read");
    }

    void waveformExport_data() { addLanguages(); }
    void waveformExport()
    {
        QFETCH(QString, action);
        const QString code = chooseLanguage(action);
        QVERIFY(!code.isEmpty());
        VtlTest::MessageAnswers messages;
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        const Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
        QVERIFY(table && model);
        int column = -1;
        for (int candidate = 0; candidate < model->columnCount() && column < 0; ++candidate) {
            if (table->isOscillogramColumn(candidate))
                column = candidate;
        }
        QVERIFY(column > 0);
        const int row = VtlTest::rowAt(model, kRecordedDay, QTime(0, 10));
        QVERIFY(row >= 0);
        const QModelIndex cell = model->index(row, column);
        const QString file = path(QStringLiteral("waveform.csv"));
        Vtl15CewPlotSupport::setFileChooser([file](int) { return file; });
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Semicolon);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(cell).center());
        Vtl15CwiPlot* plot = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((plot = window()->findChild<Vtl15CwiPlot*>()) && plot->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        plot->action(Vtl15CwiPlot::ExportToCsv)->trigger();
        verifyNone(englishIn(contentOf(file), code, QStringLiteral("waveform export")));
        QCOMPARE(messages.asked(), QList<int>());
        plot->action(Vtl15CwiPlot::Close)->trigger();
        QTRY_VERIFY(!window()->findChild<Vtl15CwiPlot*>());
    }

    void normReport_data() { addLanguages(); }
    void normReport()
    {
        QFETCH(QString, action);
        const QString code = chooseLanguage(action);
        QVERIFY(!code.isEmpty());
        VtlTest::MessageAnswers messages;
        QString chosenNorm;
        Vtl15CwiReport50160* report = VtlTest::makeNormReport(messages, chosenNorm, kJobTimeoutMs);
        QVERIFY(report);
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        QStringList english;
        for (const QString& form : formsRead({QStringLiteral("html")})) {
            english += englishIn(savedThrough(save, path(QStringLiteral("norm-report.") + form)),
                                 code, QStringLiteral("norm report, ") + form);
        }
        verifyNone(english);
        report->findChild<QAction*>(QStringLiteral("actionClose"))->trigger();
        if (pdfTextTool().isEmpty())
            QSKIP("pdftotext (poppler-utils, installed by scripts/setup) is missing: the norm "
                  "report's PDF was not read");
    }
};

VTL_JOURNEY_MAIN(TstUserJobTranslatedReports)
#include "tst_userjobtranslatedreports.moc"
