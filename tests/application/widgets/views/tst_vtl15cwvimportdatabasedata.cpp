// ctest-labels: gui integration
// ctest-links: vtl_simulator
// The import dialog of recorded data: its form right after construction and its layout (grid
// cells, sizes, buttons, texts in the form's translation context), the invalid-data message of
// the importer's error reports (each report's permit handed back once) and of its records of
// lengths the settings give none of, the progress in per mille, and its one outcome: a refused
// close is an abort with Status_Terminated, and the import that ends after it adds no second
// outcome; a successful import of a card is accepted at once, or, after reports of invalid data,
// only at the user's OK.
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15IegProgressDisplay.h"
#include "VtlTest.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// QTRY_VERIFY_WITH_TIMEOUT polls and goes on as soon as the button is enabled, so the ten seconds
// pass in full only when an import does not end.
constexpr int kImportEndTimeoutMs = 10000;
// The last paragraph of the expected texts in invalidDataMessage and unmatchedRecordsAreNamed. The
// blank line before it belongs to the expected text, not to this constant.
const char kPrompt[] = "Press OK button to skip invalid data and proceed to data analysis.";

// Answers every text as "context|source", so that a test sees the context a text was looked up
// in.
class ContextTranslator : public QTranslator
{
public:
    // A QTranslator into which nothing was loaded counts as empty, and installTranslator() returns
    // false for an empty one. The test verifies that return value, so the override is needed
    // although no file is ever loaded.
    bool isEmpty() const override { return false; }
    // The result is never a null string, which Qt would take as "not found here" and pass on to
    // the next translator. For the context Vtl15CwvImportDatabaseData and the source OK the answer
    // is "Vtl15CwvImportDatabaseData|OK".
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

using VtlTest::testKey;

// The last value the progress manager showed.
struct LastValueDisplay final : Vtl15IegProgressDisplay
{
    // An inactive update leaves the stored value alone, so what a test compares is the last value
    // shown while progress was active.
    void update(const QPair<QString, QColor>&, bool active, uint value, uint) override
    {
        if (active)
            last = value;
    }
    // The start value 0 is expected by no row of progressInPerMille_data, so a display that was
    // never updated fails the comparison instead of passing by chance.
    uint last = 0;
};

} // namespace

// The models, the key and the generated card are set up once, but each case builds its own dialog,
// so no message or outcome carries over. The cases about the form and the messages drive the slots
// directly and never call start(); successfulImport and oneOutcome run a real import.
class TstVtl15CwvImportDatabaseData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The card generated at the end of this function gets the same testKey(), so the override
        // and the card have to change together.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        QVERIFY(Vtl::SimCard::generate(card(), Vtl::SimR35Identity(), 7, {}, testKey()));
    }

    // The override was set through a static function and is not tied to this test object, so it
    // has to be taken back explicitly.
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void formAfterConstruction()
    {
        // Nothing here creates none.db. The path is enough for these checks because the import
        // begins with start(), which this case does not call.
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QCOMPARE(dialog.objectName(), QString("Vtl15CwvImportDatabaseData"));
        QCOMPARE(dialog.windowTitle(), QString("Importing data"));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        // The form leaves OK enabled; the dialog disables it until the import has finished.
        QVERIFY(!dialog.findChild<QToolButton*>("toolButton_ok")->isEnabled());
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_ok")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_cancel")->text(), QString("Cancel"));
        auto* badData = dialog.findChild<QLabel*>("label_badData");
        QVERIFY(badData->wordWrap());
        // longMessageWraps checks the same two limits against the size the label really takes on
        // screen.
        QCOMPARE(badData->maximumSize(), QSize(410, 230));
    }

    // Where the form puts its members: the image and the message in the first row, the line
    // below, the buttons pushed right by a spacer in the last row.
    void formLayout_data()
    {
        QTest::addColumn<QString>("name");
        // Row, column, row span and column span, in the order in which getItemPosition() hands
        // them out. {1, 0, 1, 3} is the second row, from the first column over three columns.
        QTest::addColumn<QList<int>>("cell");
        QTest::newRow("line") << "line" << QList<int>{1, 0, 1, 3};
        QTest::newRow("label") << "label" << QList<int>{0, 0, 1, 1};
        QTest::newRow("horizontalLayout") << "horizontalLayout" << QList<int>{2, 0, 1, 3};
        // The message starts at column 1 and spans two columns, beside the image that takes column
        // 0 alone. Together they fill the three columns that the line and the button row span.
        QTest::newRow("label_badData") << "label_badData" << QList<int>{0, 1, 1, 2};
    }
    void formLayout()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, cell);
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        auto* grid = dialog.findChild<QGridLayout*>("gridLayout");
        QVERIFY(grid);
        // The grid has to be the dialog's own top layout, not one nested in another, or the cells
        // checked below would say nothing about the place in the window.
        QCOMPARE(dialog.layout(), grid);
        QCOMPARE(grid->spacing(), 2);
        QCOMPARE(grid->contentsMargins(), QMargins(2, 2, 2, 2));
        // Looked up as a plain QObject because the rows name widgets as well as a layout, and the
        // two share no closer base class that findChild could use.
        QObject* member = dialog.findChild<QObject*>(name);
        QVERIFY(member);
        // Stays -1 when the member exists but is not a direct item of the grid, for example when
        // it sits inside the nested button layout.
        int index = -1;
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            // A grid item wraps either a widget or a layout, and the accessor for the other kind
            // returns null. horizontalLayout is therefore found through layout(), the other three
            // through widget().
            if (item->widget() == member || item->layout() == member)
                index = i;
        }
        QVERIFY(index >= 0);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // getItemPosition() takes the index of the item within the layout, which is why the loop
        // above had to find it first.
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE((QList<int>{row, column, rowSpan, columnSpan}), cell);
    }

    void formMembers()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        auto* line = dialog.findChild<QFrame*>("line");
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
        auto* image = dialog.findChild<QLabel*>("label");
        QCOMPARE(image->maximumSize(), QSize(175, 248));
        QCOMPARE(image->margin(), 10);
        QVERIFY(image->text().isEmpty());
        auto* badData = dialog.findChild<QLabel*>("label_badData");
        // With the policy Maximum the size hint is the upper limit: the label may shrink below it,
        // but spare room in the grid does not stretch it.
        QCOMPARE(badData->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(badData->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(badData->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(badData->margin(), 10);
        QVERIFY(badData->text().isEmpty());

        auto* buttons = dialog.findChild<QHBoxLayout*>("horizontalLayout");
        // The spacer at index 0 and the two buttons behind it, which is why the loop below reads
        // the item at i + 1.
        QCOMPARE(buttons->count(), 3);
        QSpacerItem* spacer = buttons->itemAt(0)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(40, 20));
        // Expanding in the horizontal direction alone, the spacer takes up the spare width and so
        // keeps the buttons at the right edge, without adding height to the row.
        QCOMPARE(spacer->expandingDirections(), Qt::Horizontal);
        const QStringList names{"toolButton_ok", "toolButton_cancel"};
        for (int i = 0; i < names.size(); ++i) {
            auto* button = dialog.findChild<QToolButton*>(names.at(i));
            QCOMPARE(buttons->itemAt(i + 1)->widget(), button);
            QCOMPARE(button->minimumSize(), QSize(100, 26));
            // 16777215 is Qt's QWIDGETSIZE_MAX, that is, no limit on the width. The height stays
            // between 26 and 40.
            QCOMPARE(button->maximumSize(), QSize(16777215, 40));
            QCOMPARE(button->iconSize(), QSize(48, 48));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }
    }

    // The form's texts are looked up in its own context; a language change renames the window
    // and the buttons and leaves a message on display alone.
    void retranslatesInTheFormContext()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QSharedPointer<QSemaphore> permit(new QSemaphore(0));
        // The message is built before the translator is installed. Had retranslate() looked it up
        // again, the text would come back with the context in front and differ from the copy kept
        // here.
        dialog.slotProgressError(permit, 10000, 0, "EMPTY_FILE");
        const QString message = dialog.findChild<QLabel*>("label_badData")->text();
        QVERIFY(!message.isEmpty());

        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        dialog.retranslate();
        // Taken out before the comparisons, since a failing one returns from the function at once.
        // Later cases must see the plain source texts again.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.windowTitle(), QString("Vtl15CwvImportDatabaseData|Importing data"));
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_ok")->text(),
                 QString("Vtl15CwvImportDatabaseData|OK"));
        QCOMPARE(dialog.findChild<QToolButton*>("toolButton_cancel")->text(),
                 QString("Vtl15CwvImportDatabaseData|Cancel"));
        QVERIFY(dialog.findChild<QLabel*>("label")->text().isEmpty());
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(), message);
    }

    // A long message wraps: the label never grows past its maximum size.
    void longMessageWraps()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QSharedPointer<QSemaphore> permit(new QSemaphore(0));
        // The report itself brings the dialog up, as the next check shows; show() is not called
        // here. The label needs a visible dialog to get a real geometry from the layout.
        dialog.slotProgressError(permit, 10000, 1u << 20, "RECORD_CRC");
        QVERIFY(dialog.isVisible());
        auto* badData = dialog.findChild<QLabel*>("label_badData");
        // 200 times 8 characters add 1600 to the message, far more than fits on one line of 410
        // pixels.
        badData->setText(badData->text() + QStringLiteral(" invalid").repeated(200));
        // The new text only asks for a new layout. Resizing and then handling the pending events
        // settles it, so that the width and height read below are those of the long text.
        dialog.adjustSize();
        QCoreApplication::processEvents();
        QVERIFY(badData->width() > 0);
        QVERIFY2(badData->width() <= 410, qPrintable(QString::number(badData->width())));
        QVERIFY2(badData->height() <= 230, qPrintable(QString::number(badData->height())));
        // At a width of 400, within the limit of 410, the text needs more than the height of one
        // line, which shows that it wraps and is not merely cut off.
        QVERIFY(badData->heightForWidth(400) > badData->fontMetrics().height());
    }

    void invalidDataMessage_data()
    {
        QTest::addColumn<QStringList>("messages");
        // Paired with the messages by index, so both lists of a row need the same length.
        QTest::addColumn<QList<quint64>>("sizes");
        QTest::addColumn<QString>("expected");
        // Both passes of the import report every invalid record: half the sum is shown.
        QTest::newRow("one message twice")
            << QStringList{"RECORD_CRC", "RECORD_CRC"} << QList<quint64>{600, 400}
            << QString("Invalid data records detected (500.0B).\n\n") + kPrompt;
        // Different kinds of invalid records share one sentence and one sum: 2048 + 2048 = 4096
        // bytes, half of it 2048, shown as 2.0KB with 1024 bytes to the KB.
        QTest::newRow("two messages")
            << QStringList{"RECORD_CRC", "RECORD_TIME"} << QList<quint64>{2048, 2048}
            << QString("Invalid data records detected (2.0KB).\n\n") + kPrompt;
        // With a sum of 0 the sentence about invalid records is left out altogether, instead of
        // naming 0 bytes.
        QTest::newRow("an empty file without bytes")
            << QStringList{"EMPTY_FILE"} << QList<quint64>{0}
            << QString("Empty files detected.\n\n") + kPrompt;
        // The sentence about empty files comes first, on a line of its own. The empty file adds 0
        // to the sum, so 3072 / 2 = 1536 bytes give 1.5KB.
        QTest::newRow("an empty file and invalid records")
            << QStringList{"EMPTY_FILE", "RECORD_CRC"} << QList<quint64>{0, 3072}
            << QString("Empty files detected.\nInvalid data records detected (1.5KB).\n\n")
                + kPrompt;
    }

    void invalidDataMessage()
    {
        QFETCH(QStringList, messages);
        QFETCH(QList<quint64>, sizes);
        QFETCH(QString, expected);
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        for (int i = 0; i < messages.size(); ++i) {
            // The semaphore starts without a permit, so exactly one available afterwards means one
            // release: 0 would leave a waiting thread blocked, 2 would let it run ahead by one
            // report.
            QSharedPointer<QSemaphore> permit(new QSemaphore(0));
            dialog.slotProgressError(permit, 10000, sizes.at(i), messages.at(i));
            QCOMPARE(permit->available(), 1);
        }
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(), expected);
        QVERIFY(dialog.isVisible());
        // A language change renames the buttons and keeps the message.
        dialog.retranslate();
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(), expected);
    }

    // Aggregate records of a length the recording's settings give none of are named beside the
    // size of the invalid data, one sentence a length, before the prompt.
    void unmatchedRecordsAreNamed()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QSharedPointer<QSemaphore> permit(new QSemaphore(0));
        // 8928 is 288 records of 31 bytes, counted twice as by the two passes. Half the sum is
        // 8928 bytes, and 8928 / 1024 = 8.72 is shown as 8.7KB.
        dialog.slotProgressError(permit, 10000, 2 * 8928, "PQA");
        dialog.slotUnmatchedRecords(288, 31, "29");
        // The count and length of these calls go into the sentences alone. Were their bytes added
        // to the invalid data as well, the size in the first line would no longer be 8.7KB.
        dialog.slotUnmatchedRecords(2, 40, "29, 24");
        QCOMPARE(dialog.findChild<QLabel*>("label_badData")->text(),
                 QString("Invalid data records detected (8.7KB).\n"
                         "288 aggregate records of 31 bytes do not match the lengths the "
                         "recording's settings give (29): their values were not imported.\n"
                         "2 aggregate records of 40 bytes do not match the lengths the "
                         "recording's settings give (29, 24): their values were not imported.\n"
                         "\n")
                     + kPrompt);
        QVERIFY(dialog.isVisible());
    }

    void progressReportHandsBackItsPermit()
    {
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        // The three values give the reports 0 of 0, 500 of 1000 and 1500 of 1000. The permit has
        // to come back in the two border cases too, where there is nothing to read or the count
        // has run past the total.
        for (quint64 now : {quint64(0), quint64(500), quint64(1500)}) {
            QSharedPointer<QSemaphore> permit(new QSemaphore(0));
            dialog.slotProgressInfo(permit, now == 0 ? 0 : 1000, now);
            QCOMPARE(permit->available(), 1);
        }
    }

    void progressInPerMille_data()
    {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("now");
        QTest::addColumn<uint>("shown");
        // A total of 0 cannot be divided by; it is shown as complete, 1000 per mille.
        QTest::newRow("nothing to read is done") << quint64(0) << quint64(0) << 1000u;
        QTest::newRow("half") << quint64(4000) << quint64(2000) << 500u;
        // 1 * 1000 / 3 is 333.3, and the fraction is dropped.
        QTest::newRow("rounded down") << quint64(3) << quint64(1) << 333u;
        QTest::newRow("past the total") << quint64(1000) << quint64(1500) << 1000u;
        // 2^61 * 1000 does not fit into 64 bits: it is 125 * 2^64 and would wrap round to 0. The
        // expected 500 therefore fails any plain multiplication before the division.
        QTest::newRow("huge counts") << (quint64(1) << 62) << (quint64(1) << 61) << 500u;
    }

    void progressInPerMille()
    {
        QFETCH(quint64, total);
        QFETCH(quint64, now);
        QFETCH(uint, shown);
        LastValueDisplay display;
        // Registered before the dialog exists, so that no progress the dialog reports can be
        // missed.
        Vtl15CegProgressManager::instance()->addDisplay(&display);
        {
            Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                              Vtl15CmtDateTimeRange(), -1);
            dialog.slotProgressInfo(QSharedPointer<QSemaphore>(new QSemaphore(0)), total, now);
            // Compared while the dialog is still alive, so that nothing its destruction may report
            // can change the value.
            QCOMPARE(display.last, shown);
        }
        // The manager was given the address of a local object, so the display is taken out before
        // it goes out of scope.
        Vtl15CegProgressManager::instance()->removeDisplay(&display);
    }

    void successfulImport_data()
    {
        QTest::addColumn<bool>("invalidData");
        QTest::newRow("clean") << false;
        QTest::newRow("invalid data reported") << true;
    }

    void successfulImport()
    {
        QFETCH(bool, invalidData);
        // The row's name is part of the output path, so the two rows do not write to the same
        // place.
        Vtl15CwvImportDatabaseData dialog(card(), m_dir.filePath(QTest::currentDataTag()),
                                          Vtl15CmtDateTimeRange(), 0);
        QSignalSpy accepts(&dialog, &Vtl15CwvImportDatabaseData::signalAccept);
        QSignalSpy aborts(&dialog, &Vtl15CwvImportDatabaseData::signalAbort);
        QSignalSpy doneWithInvalidData(&dialog,
                                       &Vtl15CwvImportDatabaseData::signalImportDoneWithStatusOk);
        // The generated card gives no reports of its own that this test relies on. Calling the
        // slot before start() puts the dialog into the state it has after an importer's report.
        if (invalidData)
            dialog.slotProgressError(QSharedPointer<QSemaphore>(new QSemaphore(0)), 1000, 600,
                                     "RECORD_CRC");
        // The end of the import is traced with its status's name and number.
        QLoggingCategory::setFilterRules(QStringLiteral("vtl.widgets.views.debug=true"));
        // The message has to be announced before start(), and the case fails if it does not come.
        // The rule set just above is needed because a disabled category would print nothing.
        QTest::ignoreMessage(QtDebugMsg, "import done: Status_Ok(0)");
        dialog.start();
        auto* ok = dialog.findChild<QToolButton*>("toolButton_ok");
        // The wait keeps the event loop running, so signals queued from the import can be
        // delivered to the dialog meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kImportEndTimeoutMs);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(aborts.count(), 0);
        // With invalid data the dialog only announces the good end and waits for the user; without
        // it, signalAccept has already been sent here, before any click.
        QCOMPARE(doneWithInvalidData.count(), invalidData ? 1 : 0);
        QCOMPARE(accepts.count(), invalidData ? 0 : 1);
        // The user's OK goes on with the valid data; a second one adds nothing.
        ok->click();
        ok->click();
        // One in both rows, by different ways: the first click brings it after invalid data, while
        // for the other row it was there already and both clicks add nothing.
        QCOMPARE(accepts.count(), 1);
        QCOMPARE(aborts.count(), 0);
    }

    void oneOutcome_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("the import fails") << false;
        QTest::newRow("closed, then the import fails") << true;
    }

    void oneOutcome()
    {
        QFETCH(bool, closeFirst);
        // No model is installed here: no strategy accepts the file and the import fails.
        Vtl15CwvImportDatabaseData dialog(m_dir.filePath("none.db"), m_dir.filePath("out"),
                                          Vtl15CmtDateTimeRange(), -1);
        QSignalSpy aborts(&dialog, &Vtl15CwvImportDatabaseData::signalAbort);
        QSignalSpy accepts(&dialog, &Vtl15CwvImportDatabaseData::signalAccept);
        // No report brings the dialog up in this case, so it is shown here for the visibility
        // check after the refused close.
        dialog.show();
        if (closeFirst) {
            // close() returns false when the close event is ignored. The dialog stays up although
            // the abort has been sent.
            QVERIFY(!dialog.close());
            QVERIFY(dialog.isVisible());
            QCOMPARE(aborts.count(), 1);
            QCOMPARE(aborts.at(0).at(0).value<Status>(), Status_Terminated);
        }
        // Besides keeping the output quiet, this makes the case fail if the warning does not
        // appear, so the import is known to have failed for this reason.
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
        dialog.start();
        auto* ok = dialog.findChild<QToolButton*>("toolButton_ok");
        // OK becomes enabled after a failed import as well, so it marks the end in both rows.
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kImportEndTimeoutMs);
        // In the first row the failure brings the abort; in the second the close already did, and
        // the failure that follows must not raise the count to 2.
        QCOMPARE(aborts.count(), 1);
        QVERIFY(aborts.at(0).at(0).value<Status>() != Status_Ok);
        ok->click();
        // The enabled OK button does not turn an aborted import into an accepted one.
        QCOMPARE(accepts.count(), 0);
    }

private:
    // The card lies in the temporary user folders, apart from m_dir, which takes the imports'
    // output.
    QString card() const { return m_folders.path() + QStringLiteral("/card"); }

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_dir;
};

VTL_TEST_MAIN(TstVtl15CwvImportDatabaseData)
#include "tst_vtl15cwvimportdatabasedata.moc"
