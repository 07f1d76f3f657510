// ctest-labels: gui
// The user report and table summary windows: the included-data box per report kind, the cell
// limit of preview and copy, the actions without a generator, and the result file of the
// scripted user-report runs.
#include "CommandLineOptions.h"
#include "FakeTableData.h"
#include "RecordedMessages.h"
#include "ReportsUserGeneratorGui.h"
#include "Vtl15CwiReportSummarize.h"
#include "Vtl15CwiReportUser.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <memory>

using namespace Vtl15;

namespace {

// The limit counts cells, not rows: 1000 x 1000 = 1000000 cells are still shown, and one more is
// refused.
constexpr int kLimitSide = 1000;

std::shared_ptr<ReportsUserGeneratorGui> generatorOf(std::shared_ptr<VtlTest::FakeTableData> table)
{
    // One fake table fills all three table roles, so a test can set it up and watch it through a
    // single pointer. The generator gets the C locale whatever the program's language, which keeps
    // its text the same on every system.
    return std::make_shared<ReportsUserGeneratorGui>(
        table, table, table,
        Reports::ReportsDataUser(QStringLiteral("Hall 2"), QStringLiteral("R35"),
                                 QStringLiteral("1.2"), QStringLiteral("42")),
        Reports::ReportAdditionalData(), QLocale::c());
}

// A missing label gives a text of its own instead of an empty string, so it cannot pass for a
// label the window has cleared.
QString text(const QWidget& window, const char* label)
{
    auto* found = window.findChild<QLabel*>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("<none>");
}

QAction* action(const QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// The preview is a plain text editor, whatever its object name suggests, so its text can be
// compared directly.
QString preview(const QWidget& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("webView"))->toPlainText();
}

// The parser is given a whole command line, so the program's name goes in front of the arguments.
CommandLineOptions options(const QStringList& arguments)
{
    CommandLineOptions parsed;
    parsed.parse(QStringList{QStringLiteral("vantrel")} + arguments);
    return parsed;
}

} // namespace

// Each test builds a window, gives it a generator over a fake table of chosen size with
// setGenerator(), and reads the result back from the child widgets by object name. The generator
// comes first: until it is set, the actions and the scripted run do nothing. Message boxes are
// recorded instead of shown where a refusal is expected, and signalBusy tells whether any work was
// started at all.
class TstVtl15CwiReportUser : public QObject
{
    Q_OBJECT

private slots:
    void withoutGeneratorActionsDoNothing();
    void infoBox_data();
    void infoBox();
    void countsInTheChosenLanguage_data();
    void countsInTheChosenLanguage();
    void summaryCountsParameters();
    void languageChangeReadsNoTable_data();
    void languageChangeReadsNoTable();
    void previewWithinTheCellLimit();
    void previewAndCopyRefuseAboveTheCellLimit_data();
    void previewAndCopyRefuseAboveTheCellLimit();
    void closeAsksTheScreen();
    void resultFilePath_data();
    void resultFilePath();
    void scriptedRunWritesTheText();
};

void TstVtl15CwiReportUser::withoutGeneratorActionsDoNothing()
{
    VtlTest::RecordedMessages messages;
    Vtl15CwiReportUser window;
    QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
    QSignalSpy closed(&window, &Vtl15IwiReport::signalClose);
    // Close is among them: without a generator even that sends no signal, as the count of closed
    // below shows.
    for (const char* name :
         {"actionPreview", "actionSave", "actionPrint", "actionCopy", "actionClose"})
        action(window, name)->trigger();
    QCOMPARE(busy.count(), 0);
    QCOMPARE(closed.count(), 0);
    QVERIFY(messages.asked.isEmpty());
    QCOMPARE(window.title(), QStringLiteral("User report"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Report"));
    // The placeholder from the form is still there, since only setting a generator fills in the
    // box.
    QCOMPARE(text(window, "label_rows"), QStringLiteral("##rows##"));
}

void TstVtl15CwiReportUser::infoBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");

    // The fake table has 5 columns and the box shows 4: the first column is not counted as a
    // measurement.
    QTest::newRow("measurements")
        << 0 << QStringList{"Number of samples:", "12", "Number of measurements:", "4", "", ""};
    // Events have no column count, so both of its labels are emptied, and this is the one kind
    // that shows the time shift.
    QTest::newRow("events") << 1
                            << QStringList{"Number of events:", "12", "", "", "Time:", "UTC+2"};
    // A kind the window has no wording for leaves the row and column labels as they were and only
    // empties the time shift.
    QTest::newRow("other") << 2 << QStringList{"##rows##",    "##rows##", "##columns##",
                                               "##columns##", "",         ""};
}

void TstVtl15CwiReportUser::infoBox()
{
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    auto table = std::make_shared<VtlTest::FakeTableData>(12, 5);
    // From 1 s to 91 s after the epoch, a span of 90 s. The expected from and to below are these
    // times without the two-hour shift.
    table->setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(1000000000),
                                          Vtl15CmtDateTime(1000000000 + 90000000000ULL)));
    table->shiftMode = 1;
    // The first factor is made 64-bit so that the whole product is: 7200 s in nanoseconds is
    // 7.2e12, far beyond an int.
    table->shift = qint64(2) * 3600 * 1000000000;
    Vtl15CwiReportUser window;
    // Marks the value labels beforehand, so the test can tell a label the window left alone from
    // one it emptied.
    window.findChild<QLabel*>(QStringLiteral("value_rows"))->setText(QStringLiteral("##rows##"));
    window.findChild<QLabel*>(QStringLiteral("value_columns"))
        ->setText(QStringLiteral("##columns##"));
    window.setGenerator(generatorOf(table), kind);
    QCOMPARE(window.reportKind(), kind);
    const QStringList shown{text(window, "label_rows"),    text(window, "value_rows"),
                            text(window, "label_columns"), text(window, "value_columns"),
                            text(window, "label_UTCInfo"), text(window, "value_UTCInfo")};
    QCOMPARE(shown, labels);
    // Dated as the table dates its rows.
    QCOMPARE(text(window, "value_from"), QStringLiteral("1970-01-01 00:00:01.000"));
    QCOMPARE(text(window, "value_to"), QStringLiteral("1970-01-01 00:01:31.000"));
    QCOMPARE(text(window, "value_span"), Vtl15CmtDateTimeSpan(90000000000ULL).toString());
}

// The counts are written in the language chosen in the program, whatever the system's locale:
// German groups thousands with a point.
void TstVtl15CwiReportUser::countsInTheChosenLanguage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::newRow("measurements") << 0 << "12.345"
                                  << "1.233";
    QTest::newRow("events") << 1 << "12.345"
                            << "";
}

void TstVtl15CwiReportUser::countsInTheChosenLanguage()
{
    QFETCH(int, kind);
    // A default-built QLocale is the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Vtl15CwiReportUser window;
    // 1234 columns are shown as 1.233, one less for the first column. The generator works in the C
    // locale, so the German grouping can only come from the window.
    window.setGenerator(generatorOf(std::make_shared<VtlTest::FakeTableData>(12345, 1234)), kind);
    const QStringList shown{text(window, "value_rows"), text(window, "value_columns")};
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // the later tests would then run in German.
    QLocale::setDefault(before);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QCOMPARE(shown, (QStringList{rows, columns}));
}

void TstVtl15CwiReportUser::languageChangeReadsNoTable_data()
{
    QTest::addColumn<bool>("summary");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::newRow("measurements") << false << 0 << "12"
                                  << "2";
    QTest::newRow("events") << false << 1 << "12"
                            << "";
    QTest::newRow("summary") << true << 0 << "12"
                             << "2";
}

// A save, print or preview reads the table on a worker while the window handles its events; a
// language change among them writes the included-data box again from what the window took with
// its generator, and reads nothing of the table beside the worker.
void TstVtl15CwiReportUser::languageChangeReadsNoTable()
{
    QFETCH(bool, summary);
    QFETCH(int, kind);
    auto table = std::make_shared<VtlTest::FakeTableData>(12, 3);
    table->setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(600000000000ull),
                                          Vtl15CmtDateTime(1200000000000ull)));
    // Held through the base class, so the same steps check both windows.
    std::unique_ptr<Vtl15CwiReportUser> window(summary ? new Vtl15CwiReportSummarize
                                                       : new Vtl15CwiReportUser);
    window->setGenerator(generatorOf(table), kind);
    // setGenerator itself may read the table's size; the count is taken after it, so only reads
    // caused by the language change would show.
    const int reads = table->sizeReads;
    const QString from = text(*window, "value_from");
    QEvent change(QEvent::LanguageChange);
    // The change is delivered both ways, as Qt's event and through retranslate(), and neither may
    // touch the table.
    QCoreApplication::sendEvent(window.get(), &change);
    window->retranslate();
    QCOMPARE(table->sizeReads, reads);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QCOMPARE(text(*window, "value_rows"), rows);
    QCOMPARE(text(*window, "value_columns"), columns);
    QCOMPARE(text(*window, "value_from"), from);
    // Without this, a label that was empty before and after would pass the comparison above.
    QVERIFY(!from.isEmpty());
}

void TstVtl15CwiReportUser::summaryCountsParameters()
{
    Vtl15CwiReportSummarize window;
    window.setGenerator(generatorOf(std::make_shared<VtlTest::FakeTableData>(12345, 3)), 0);
    QCOMPARE(window.title(), QStringLiteral("Table Summary"));
    QCOMPARE(text(window, "label_rows"), QStringLiteral("Number of samples:"));
    QCOMPARE(text(window, "value_rows"), QStringLiteral("12345"));
    // The summary differs from the measurements report in its wording: parameters here,
    // measurements there.
    QCOMPARE(text(window, "label_columns"), QStringLiteral("Number of parameters:"));
    window.showPreview();
    // The text opens with the first field given to the report data in generatorOf().
    QVERIFY(preview(window).startsWith(QStringLiteral("Hall 2")));
}

void TstVtl15CwiReportUser::previewWithinTheCellLimit()
{
    Vtl15CwiReportUser window;
    window.setGenerator(
        generatorOf(std::make_shared<VtlTest::FakeTableData>(kLimitSide, kLimitSide)), 0);
    QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
    action(window, "actionPreview")->trigger();
    // On, then off: the work is over when trigger() returns, so the preview can be read right
    // away.
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QVERIFY(preview(window).contains(QStringLiteral("999.999")));
    // A preview already on show cannot be asked for again; a language change makes it available
    // once more.
    QVERIFY(!action(window, "actionPreview")->isEnabled());
    window.retranslate();
    QVERIFY(action(window, "actionPreview")->isEnabled());
}

void TstVtl15CwiReportUser::previewAndCopyRefuseAboveTheCellLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // 1000001 x 1 cells, the smallest table that must be refused.
    QTest::newRow("one cell past the limit") << kLimitSide * kLimitSide + 1 << 1;
    // 65536 x 65536 cells: a product in 32 bits would come to 0.
    QTest::newRow("more cells than 32 bits count") << 65536 << 65536;
}

void TstVtl15CwiReportUser::previewAndCopyRefuseAboveTheCellLimit()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    VtlTest::RecordedMessages messages;
    Vtl15CwiReportUser window;
    window.setGenerator(generatorOf(std::make_shared<VtlTest::FakeTableData>(rows, columns)), 0);
    QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
    action(window, "actionPreview")->trigger();
    action(window, "actionCopy")->trigger();
    // One message per action, in the order triggered and each with its own text; a shared message
    // would not tell the user which action was refused.
    QCOMPARE(messages.ids(), (QList<int>{Message_TooManyCellsToView, Message_TooManyCellsToCopy}));
    // The limit is checked before any work starts, so the window never turns busy.
    QCOMPARE(busy.count(), 0);
    QVERIFY(preview(window).isEmpty());
    QVERIFY(action(window, "actionPreview")->isEnabled());
}

void TstVtl15CwiReportUser::closeAsksTheScreen()
{
    QWidget host;
    // A widget between the two shows that closing acts on the top-level window and not merely on
    // the direct parent. The host owns both, so nothing is deleted by hand.
    auto* middle = new QWidget(&host);
    auto* window = new Vtl15CwiReportUser(middle);
    window->setGenerator(generatorOf(std::make_shared<VtlTest::FakeTableData>(1, 2)), 0);
    // Starts as true, so the check below also fails if the signal never comes.
    bool hostEnabledDuringClose = true;
    connect(window, &Vtl15IwiReport::signalClose,
            [&] { hostEnabledDuringClose = host.isEnabled(); });
    QSignalSpy closed(window, &Vtl15IwiReport::signalClose);
    action(*window, "actionClose")->trigger();
    QCOMPARE(closed.count(), 1);
    // The screen is locked while it handles the close request and is usable again once the action
    // returns.
    QVERIFY(!hostEnabledDuringClose);
    QVERIFY(host.isEnabled());
}

void TstVtl15CwiReportUser::resultFilePath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");

    // The last seven characters, here .oqtR35, are cut off and the run's own ending is added:
    // /d/abc.oqtR35 becomes /d/abc_testUserReportResult.txt.
    QTest::newRow("rpu") << QStringList{"--rpu", "/d/abc.oqtR35"}
                         << "/d/abc_testUserReportResult.txt";
    QTest::newRow("rpnu") << QStringList{"--rpnu", "/d/abc.oqtR35"}
                          << "/d/abc_testNormUserReportResult.txt";
    // A path of exactly seven characters comes back as it is; the cut needs something in front of
    // it.
    QTest::newRow("seven characters") << QStringList{"--rpu", "abc.oqt"} << "abc.oqt";
    // This option belongs to another run, so the path is empty, the same as with no arguments.
    QTest::newRow("norm run only") << QStringList{"--rpna", "/d/abc.oqtR35"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TstVtl15CwiReportUser::resultFilePath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    QCOMPARE(Vtl15CwiReportUser::resultFilePath(options(arguments)), path);
}

void TstVtl15CwiReportUser::scriptedRunWritesTheText()
{
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("rec.oqtR35"));
    const QString result = dir.filePath(QStringLiteral("rec_testUserReportResult.txt"));
    Vtl15CwiReportUser window;
    // No generator yet: the call reports false, and the check further down finds that no file was
    // made either.
    QVERIFY(!window.writeScriptedResult(options({QStringLiteral("--rpu"), recording})));
    // Kept in a variable of its own, so the test can later ask the same generator for the text the
    // file must hold.
    auto generator = generatorOf(std::make_shared<VtlTest::FakeTableData>(3, 2));
    window.setGenerator(generator, 0);
    QVERIFY(!QFile::exists(result));
    QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
    QVERIFY(window.writeScriptedResult(options({QStringLiteral("--rpu"), recording})));
    QCOMPARE(busy.count(), 2);
    QFile file(result);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the same text as the preview, in UTF-8.
    QCOMPARE(QString::fromUtf8(file.readAll()), generator->getPreview());
    // An option without a result path writes nothing and gives false even though a generator is
    // set.
    QVERIFY(!window.writeScriptedResult(options({QStringLiteral("--rpna"), recording})));
    // The path is valid in form, but its folder does not exist, so opening the file fails and
    // false comes back.
    QVERIFY(!window.writeScriptedResult(
        options({QStringLiteral("--rpu"), dir.filePath(QStringLiteral("missing/x.oqtR35"))})));
}

VTL_TEST_MAIN(TstVtl15CwiReportUser)
#include "tst_vtl15cwireportuser.moc"
