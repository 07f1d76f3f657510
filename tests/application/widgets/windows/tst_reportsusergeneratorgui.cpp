// ctest-labels: gui
// The user-report driver: the form chosen by the file's suffix, the saved files, the preview and
// the clipboard, the file choice, and the cancel request reaching the running writer.
#include "FakeTableData.h"
#include "IHasProgress.h"
#include "ReportsUserGeneratorGui.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15IwiReport.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

// Large enough for the csv save to be still running when the cancel timer fires. The rows are
// numbered from 0, so the last line of the preview belongs to row 499999.
constexpr int kLargeRows = 500000;
constexpr int kCancelIntervalMs = 1;

// The second row lets the text layout be checked: "229" is padded to the eight characters of the
// heading "U L1 [V]" and followed by one separating blank, which makes the six blanks before "x".
std::shared_ptr<VtlTest::FakeTableData> handTable()
{
    return std::make_shared<VtlTest::FakeTableData>(
        QStringList{QStringLiteral("Time"), QStringLiteral("U L1 [V]"), QStringLiteral("Note")},
        QVector<QStringList>{
            {QStringLiteral("2026-01-01 00:00:00"), QStringLiteral("230,1"), QStringLiteral("a;b")},
            {QStringLiteral("2026-01-01 00:10:00"), QStringLiteral("229"), QStringLiteral("x")}});
}

// One table object fills all three table parameters, and the caller may keep its own pointer:
// countsAndTimeZone() changes the table after the driver is built and expects the driver to
// follow.
std::unique_ptr<ReportsUserGeneratorGui> driver(std::shared_ptr<VtlTest::FakeTableData> table)
{
    return std::make_unique<ReportsUserGeneratorGui>(
        table, table, table,
        Reports::ReportsDataUser(QStringLiteral("Hall 2"), QStringLiteral("R35"),
                                 QStringLiteral("1.2"), QStringLiteral("42")),
        Reports::ReportAdditionalData(), QLocale::c());
}

// A file that cannot be opened gives a marker instead of an empty array, so a comparison with the
// expected beginning fails and the failure message tells a missing file from an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace

// Each test builds its own driver, but the save-file chooser, the print dialog, the source of the
// header dialog and the progress manager are shared by the whole process. A test that replaces one
// of them has to put it back, or the next test runs with it.
class TstReportsUserGeneratorGui : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, also after a failed one. The
    // chooser set in saveReportAsksForTheFile() refers to local variables of that test, so it must
    // be gone before anything else can call it.
    void cleanup() { Vtl15IwiReport::setSaveFileChooser(Vtl15IwiReport::SaveFileChooser()); }
    void savesBySuffixInAnyCase_data();
    void savesBySuffixInAnyCase();
    void textFileThatCannotBeOpenedIsSkipped();
    void saveReportAsksForTheFile();
    void previewAndClipboardGiveTheText();
    void cancelReachesTheCsvWriterButNotThePreview();
    void countsAndTimeZone();
    void headerConfirmedForThePrintIsSaved();
};

// The rows pair a file name with the first bytes its format must have. Text is the fallback: "r"
// without a suffix begins with the hall line just as "r.txt" does, while csv begins directly with
// the column headings.
void TstReportsUserGeneratorGui::savesBySuffixInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("begin");

    QTest::newRow("csv") << "r.csv" << QByteArray("Time;U L1 [V];Note\n");
    QTest::newRow("html") << "r.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("HTML") << "r.HTML" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("htm") << "r.htm" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("Csv") << "r.Csv" << QByteArray("Time;U L1 [V];Note\n");
    QTest::newRow("txt") << "r.txt" << QByteArray("Hall 2\n");
    QTest::newRow("no suffix") << "r" << QByteArray("Hall 2\n");
    QTest::newRow("pdf") << "r.pdf" << QByteArray("%PDF");
    QTest::newRow("PDF") << "r.PDF" << QByteArray("%PDF");
}

void TstReportsUserGeneratorGui::savesBySuffixInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, begin);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    auto gui = driver(handTable());
    QVERIFY(gui->saveAs(path));
    QVERIFY2(readAll(path).startsWith(begin), readAll(path).left(40).constData());
    // The whole folder is compared, not just the one path, so a suffix added to the name or a
    // second file left behind fails the test as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

// The folder "missing" does not exist, so opening the file fails. Both writers must return false,
// and the last check makes sure they did not create the folder on the way.
void TstReportsUserGeneratorGui::textFileThatCannotBeOpenedIsSkipped()
{
    QTemporaryDir dir;
    auto gui = driver(handTable());
    QVERIFY(!gui->saveTextReport(dir.filePath(QStringLiteral("missing/r.txt"))));
    QVERIFY(!gui->saveHtmlReport(dir.filePath(QStringLiteral("missing/r.html"))));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

void TstReportsUserGeneratorGui::saveReportAsksForTheFile()
{
    QTemporaryDir dir;
    QList<int> asked;
    QString answer;
    // The chooser reads answer by reference at the time of the call, so the test steers later
    // saves by assigning to it. While it is still empty it stands for a dialog closed without a
    // choice.
    Vtl15IwiReport::setSaveFileChooser([&](int type) {
        asked << type;
        return answer;
    });
    auto gui = driver(handTable());
    // An empty result means there is nothing to report, which covers both a save given up in the
    // dialog and one that succeeded. Only the folder's content tells the two apart, hence the
    // check for files that follows.
    QVERIFY(gui->saveReport(FileDialogType_SaveUserReport).isEmpty());
    QCOMPARE(asked, QList<int>{FileDialogType_SaveUserReport});
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // No progress may stay registered once the call is over, whether the choice was given up, as
    // here, or the file was written, as below.
    QCOMPARE(Vtl15CegProgressManager::instance()->activeCount(), 0);

    answer = dir.filePath(QStringLiteral("r.csv"));
    QVERIFY(gui->saveReport(FileDialogType_SaveCsv).isEmpty());
    QCOMPARE(asked.last(), FileDialogType_SaveCsv);
    QVERIFY(readAll(answer).startsWith("Time;"));
    QCOMPARE(Vtl15CegProgressManager::instance()->activeCount(), 0);

    // A file that cannot be written is told by its path.
    for (const char* name : {"missing/r.csv", "missing/r.pdf", "missing/r.html", "missing/r.txt"}) {
        answer = dir.filePath(QLatin1String(name));
        QCOMPARE(gui->saveReport(FileDialogType_SaveUserReport), answer);
    }
}

void TstReportsUserGeneratorGui::previewAndClipboardGiveTheText()
{
    auto gui = driver(handTable());
    const QString preview = gui->getPreview();
    QVERIFY(preview.startsWith(QStringLiteral("Hall 2\n")));
    QVERIFY(preview.endsWith(QStringLiteral("2026-01-01 00:10:00 229      x\n")));
    gui->copyToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), preview);
}

void TstReportsUserGeneratorGui::cancelReachesTheCsvWriterButNotThePreview()
{
    QTemporaryDir dir;
    auto gui = driver(std::make_shared<VtlTest::FakeTableData>(kLargeRows, 3));
    QTimer cancel;
    cancel.setInterval(kCancelIntervalMs);
    // The signal is forwarded to the manager's own signal, as if the user had pressed cancel. The
    // timer needs a running event loop, so the request can arrive during the save only if the
    // writer lets events through while it works.
    connect(&cancel, &QTimer::timeout, Vtl15CegProgressManager::instance(),
            &Vtl15CegProgressManager::signalActionCanceled);
    cancel.start();
    QVERIFY(!gui->saveCsvReport(dir.filePath(QStringLiteral("r.csv"))));
    QVERIFY(!gui->csvProgress().shouldContinue());
    QVERIFY(gui->csvProgress().isFinished());
    // A cancelled save must not leave a partly written file under the chosen name.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("r.csv"))));

    // The timer is still repeating here and is stopped only after the preview is complete. The
    // text progress must nevertheless say to go on, and the text must reach its last cell,
    // "499999.2".
    const QString preview = gui->getPreview();
    cancel.stop();
    QVERIFY(gui->textProgress().shouldContinue());
    QVERIFY(preview.endsWith(QStringLiteral("%1.2\n").arg(kLargeRows - 1)));
}

void TstReportsUserGeneratorGui::countsAndTimeZone()
{
    auto table = std::make_shared<VtlTest::FakeTableData>(7, 5);
    // Seven rows of five columns must still count as 35 cells with this flag set.
    table->hiddenInHtml = true;
    auto gui = driver(table);
    QCOMPARE(gui->rowCount(), 7);
    QCOMPARE(gui->columnCount(), 5);
    QCOMPARE(gui->cellCount(), qint64(35));
    QCOMPARE(gui->timeZoneText(), QStringLiteral("UTC"));
    table->shiftMode = 1;
    // The shift is in nanoseconds: two hours are 7200 s, or 7.2e12. The cast comes first so that
    // the product is computed in 64 bits, since it would overflow an int.
    table->shift = qint64(2) * 3600 * 1000000000;
    QCOMPARE(gui->timeZoneText(), QStringLiteral("UTC+2"));
    table->shift = -qint64(5.5 * 3600 * 1e9);
    QCOMPARE(gui->timeZoneText(), QStringLiteral("UTC-5.5"));
}

// What the user types into the report header dialog before printing is the report's header from
// then on: the files saved afterwards carry it too.
void TstReportsUserGeneratorGui::headerConfirmedForThePrintIsSaved()
{
    QTemporaryDir dir;
    Vtl15CdrReportAdditionalData dialog(nullptr);
    ReportsUserGeneratorGui::setAdditionalDataDialogSource([&dialog] { return &dialog; });
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // Stands in for the system's print dialog: it directs the printer into a pdf file and returns
    // true for a confirmed dialog, so no real printer is needed.
    ReportsUserGeneratorGui::setPrintDialog([printed](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    // Must be queued before print(), which does not return until the header dialog is closed. The
    // zero timer fires in the dialog's own event loop, fills in the header and accepts it.
    // Starting from the dialog's present data keeps the fields not typed here.
    QTimer::singleShot(0, &dialog, [&dialog] {
        Reports::ReportAdditionalData typed = dialog.additionalData();
        typed.setPlace(QStringLiteral("Substation North"));
        typed.setPlaceState(true);
        typed.setObject(QStringLiteral("Feeder 7"));
        typed.setObjectState(true);
        dialog.setAdditionalData(typed);
        dialog.accept();
    });
    auto gui = driver(handTable());
    gui->print();
    // Both replacements are taken back before the first check, because a failing QVERIFY returns
    // at once and would leave the source pointing at the destroyed local dialog.
    ReportsUserGeneratorGui::setPrintDialog(ReportsUserGeneratorGui::PrintDialog());
    ReportsUserGeneratorGui::setAdditionalDataDialogSource(
        ReportsUserGeneratorGui::AdditionalDataDialogSource());
    QVERIFY(readAll(printed).startsWith("%PDF"));

    const QString path = dir.filePath(QStringLiteral("r.html"));
    // The same driver is used again after printing, so the typed header can only come from what
    // print() kept in it.
    QVERIFY(gui->saveAs(path));
    const QString text = QString::fromUtf8(readAll(path));
    QVERIFY2(text.contains(QStringLiteral("Substation North")), qPrintable(text.left(400)));
    QVERIFY2(text.contains(QStringLiteral("Feeder 7")), qPrintable(text.left(400)));
}

VTL_TEST_MAIN(TstReportsUserGeneratorGui)
#include "tst_reportsusergeneratorgui.moc"
