// ctest-labels: gui
// ctest-links: vtl_models_catalogue vtl_testfakes
#include "AnalyzerModelParts.h"
#include "FakeTransferCommander.h"
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbAddNew.h"
#include "Vtl15CdbDevicePin.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbGsmSettings.h"
#include "Vtl15CdbSimCardPinEnter.h"
#include "Vtl15CdbSimCardUnlock.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpl.h"
#include "Vtl15Cwd3StateDelegate.h"
#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "VtlTest.h"
#include "WiFiSettings.h"
#include <QtWidgets/QRadioButton>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// The connection wizard as the window runs it: remembers the scan filter it ran under.
class RecordingWizard final : public QDialog
{
public:
    // Returns Rejected without connecting anything, so a test that runs this wizard goes on as if
    // the user had cancelled the search. exec() is virtual in QDialog, so a call through a QDialog
    // pointer lands here and opens no modal loop that would block the test.
    int exec() override
    {
        // The filter has to be read while the wizard runs:
        // connectRunsTheWizardForTheSelectedSerial expects searchedSerial() to be empty again once
        // slotConnect() has returned.
        filters << Vtl15CagRegisteredDevices::instance()->searchedSerial();
        return QDialog::Rejected;
    }
    // One element per run, in order. An empty list therefore means the wizard was not started,
    // which is different from a list holding one empty string, a run without a filter.
    QStringList filters;
};

// Builds a database entry with a module, a serial number and nothing learned from a device: no
// firmware, no path and, as the invalid QVariant, no PIN. connectUnit() fills those fields in,
// which is how the two kinds of unit differ in these tests.
Vtl15CmgAnalyzerUnit entry(const QString& serial)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("OQT-R35"), serial, QString(), QString(),
                                         QStringLiteral("OQT-R35"), QString(),
                                         Vtl15Imd::Medium_Usb),
                                QVariant());
}

} // namespace

// The analyzer database window: browsing and editing states, what accepting and rejecting a
// page writes, the reminder settings, Connect and Close.
class TstVtl15CwiAnalyzerBase : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    // The test and the window work on this same instance, so entries put in here before a window
    // is built are what it lists, and changes the window accepts can be read back here without
    // opening the file.
    Vtl15CagRegisteredDevices& devices() { return *Vtl15CagRegisteredDevices::instance(); }
    // This configuration object outlives a single test, and init() deletes its file but does not
    // reset these reminder values. A test that depends on them has to set them itself before it
    // builds the window.
    Vtl15CpcAnalyzerBase& reminder()
    {
        return Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase();
    }
    // Looks the action up by its object name. findChild gives null for a name no child has, and
    // the callers use the result directly, so the strings must match the names in the window's
    // form exactly, upper and lower case included.
    static QAction* action(Vtl15CwiAnalyzerBase& window, const char* name)
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }
    static QString configurationFile()
    {
        return writableUserConfigurationFile(Vtl15CagConfigurationTracker::userName());
    }
    // Makes a unit the present one by setting it directly, with no link behind it. The window then
    // behaves as with a connected analyzer. The medium is a parameter because the settings pages
    // accept some links and refuse others; init() takes the unit away again before the next test
    // or data row.
    static void connectUnit(const QString& serial, Vtl15Imd::Medium medium)
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("OQT-R35"), serial, QStringLiteral("1"), QStringLiteral("1.30"),
                     QStringLiteral("OQT-R35"), QStringLiteral("/x"), medium),
            QVariant(QStringLiteral("123"))));
    }
    // Edit, Remove and Connect, in this order.
    static QList<bool> entryCommands(Vtl15CwiAnalyzerBase& window)
    {
        // Add (actionTB1) is left out because it follows another rule: it stays enabled without a
        // selection and is disabled while a page is open, whereas these three go by the selected
        // row.
        return {action(window, "actionTB2")->isEnabled(), action(window, "actionTB3")->isEnabled(),
                action(window, "actionTB4")->isEnabled()};
    }

private slots:
    void initTestCase()
    {
        // Later tests dereference modelFeatures() of the OQT-R35 and OQT-R64 models, so the
        // catalogue must be there first. When a check in initTestCase() fails, Qt Test runs none
        // of the test functions.
        QVERIFY(installProgramModels(false));
        // Takes the window's tasks without running them, so that they stay pending.
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(
            std::make_unique<FakeTransferCommander>(), nullptr));
    }
    void cleanupTestCase() { Vtl15CagTaskAdmiral::instance()->shutdown(); }

    // Qt Test calls this before every test function and before every data row, so each row starts
    // from the same three entries, no saved files and no connected analyzer.
    void init()
    {
        // Several tests take the existence of these two files as the proof that something was
        // saved, so a file left by an earlier row would make a rejected page look accepted.
        // Removing a file that is not there just returns false.
        QFile::remove(writableRegisteredAnalyzersFile());
        QFile::remove(configurationFile());
        devices().clear();
        // The entries go in out of order on purpose. The list keeps PB0003, PA0002, PA0001, while
        // the table sorts by serial number to PA0001, PA0002, PB0003. Row 1 of the table is thus
        // index 1 of the list, but row 0 is index 2; tests that select row 1 and then read
        // device(1) rely on this.
        devices().add(entry(QStringLiteral("PB0003")));
        devices().add(entry(QStringLiteral("PA0002")));
        devices().add(entry(QStringLiteral("PA0001")));
        // Cleared after the three additions, so that the window starts from a list with no unsaved
        // change.
        devices().setModified(false);
        // A default-constructed unit stands for no connection.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzer().setType(
            QStringLiteral("OQT-R35"));
    }

    void browsingFollowsTheSelection()
    {
        Vtl15CwiAnalyzerBase window;
        QTableView* table = window.tableView();
        // Column 2 holds the serial number. PA0001 comes first although it was added last, so the
        // window sorts without a click on a header.
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("PA0001"));
        QCOMPARE(table->model()->index(2, 2).data().toString(), QStringLiteral("PB0003"));
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
        // isHidden() asks for the widget's own state. The window is not shown in this test, and
        // isVisible() would be false for all its children whatever the window did, so it would
        // prove nothing.
        QVERIFY(window.leftArea()->isHidden());
        QVERIFY(window.rightArea()->isHidden());
        // Nothing is selected when the window opens, so the commands that need an entry start
        // disabled.
        QCOMPARE(entryCommands(window), (QList<bool>{false, false, false}));
        QVERIFY(action(window, "actionTB1")->isEnabled());

        table->selectRow(1);
        QCOMPARE(entryCommands(window), (QList<bool>{true, true, true}));
        table->clearSelection();
        QCOMPARE(entryCommands(window), (QList<bool>{false, false, false}));
        QVERIFY(action(window, "actionTB1")->isEnabled());
    }

    // At the window's own size a long description shows whole: its column is as wide as the
    // text (the table scrolls sideways), and the user can widen it further.
    void longDescriptionsShowWhole()
    {
        const QString notes = QStringLiteral("Substation Eastfield, feeder 3, transformer T2 "
                                             "low-voltage side, cabinet B, left of the door");
        // The local unit is a separate object, so the notes have to be set before add() puts it
        // into the list, and the list has to be complete before the window is built. By serial
        // number it lands in row 2, between PA0002 and PB0003.
        Vtl15CmgAnalyzerUnit described = entry(QStringLiteral("PA0004"));
        described.setNotes(notes);
        devices().add(described);
        Vtl15CwiAnalyzerBase window;
        window.show();
        // Section widths and the viewport's width are only meaningful once the window has been
        // laid out on the screen, so the measurements below wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* table = window.tableView();
        QHeaderView* header = table->horizontalHeader();
        constexpr int kDescription = 3;
        QCOMPARE(table->model()->headerData(kDescription, Qt::Horizontal).toString(),
                 QStringLiteral("Description"));
        const int needed = table->fontMetrics().horizontalAdvance(notes);
        // Greater and not equal: a cell also has margins around its text, and a column exactly as
        // wide as the text would still cut it short.
        QVERIFY2(header->sectionSize(kDescription) > needed,
                 qPrintable(QStringLiteral("%1 for %2 in a window of %3")
                                .arg(header->sectionSize(kDescription))
                                .arg(needed)
                                .arg(window.width())));
        // Interactive is the mode in which the user can drag the column's edge; with Stretch or
        // ResizeToContents the header would set the width itself.
        QCOMPARE(header->sectionResizeMode(kDescription), QHeaderView::Interactive);
        // Where there is room, the description takes it.
        int all = 0;
        // Adds up the columns to check that they reach at least the viewport's right edge. A
        // larger sum is fine, since the table then scrolls; a smaller one would leave an empty
        // strip beside the last column.
        for (int column = 0; column < header->count(); ++column)
            all += header->sectionSize(column);
        QVERIFY(all >= table->viewport()->width());
    }

    // A click on a column's header sorts the list by it: the descriptions as text, the dates of
    // calibration as dates in the form the list shows them (here a United States locale's
    // MM/dd/yyyy, whose text order is not the order of the dates), an entry without one first.
    void headersSortTheirColumns()
    {
        struct Described
        {
            const char* serial;
            const char* notes;
            QDate calibration;
        };
        // The dates are picked so that the two orders differ. As text, 01/15/2024 and 02/01/2024
        // come before 12/31/2023, yet 12/31/2023 is the earliest day. The notes mix cases for the
        // same reason: "Basement" sorts before "attic" because capital letters come first in a
        // case-sensitive comparison, while an order that ignores case would swap them.
        const Described described[] = {{"PA0004", "roof", QDate(2024, 1, 15)},
                                       {"PA0005", "Basement", QDate(2023, 12, 31)},
                                       {"PA0006", "attic", QDate(2024, 2, 1)}};
        devices().clear();
        for (const Described& d : described) {
            Vtl15CmgAnalyzerUnit unit = entry(QLatin1String(d.serial));
            unit.setNotes(QLatin1String(d.notes));
            unit.setCalibration(Vtl15CmtDateTime::fromQDate(d.calibration));
            devices().add(unit);
        }
        // This entry has neither notes nor a calibration date. It supplies the empty text and the
        // "---" that the expected lists have in front.
        devices().add(entry(QStringLiteral("PA0007")));
        // Keeps the default locale of this moment, to be put back below. The United States locale
        // must be set before the window is built and stay in force until the date texts have been
        // read.
        const QLocale locale;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Vtl15CwiAnalyzerBase window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* table = window.tableView();
        QHeaderView* header = table->horizontalHeader();
        // Reads the display texts of one column from the model the table shows, row by row, so the
        // result is in the order the user sees. It returns a copy, which matters because the next
        // header click rearranges the rows.
        const auto column = [table](int index) {
            QStringList texts;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                texts << table->model()->index(row, index).data().toString();
            return texts;
        };
        // The click goes to the header's viewport, the widget that receives the mouse in a scroll
        // area, and to the middle of the section, away from the edges where a press would start
        // resizing. sectionViewportPosition() already takes sideways scrolling into account.
        const auto clickHeader = [header](int index) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, Qt::NoModifier,
                QPoint(header->sectionViewportPosition(index) + header->sectionSize(index) / 2,
                       header->height() / 2));
        };
        // The notes must be collected before the second click, which sorts the same rows by date.
        // Each column is clicked once and both expected lists are ascending.
        clickHeader(3);
        const QStringList notes = column(3);
        clickHeader(4);
        const QStringList dates = column(4);
        // Put back ahead of the comparisons: a failing QCOMPARE returns from the function at once
        // and would leave the tests after this one under the United States locale.
        QLocale::setDefault(locale);
        QCOMPARE(header->sortIndicatorSection(), 4);
        QCOMPARE(notes, (QStringList{"", "Basement", "attic", "roof"}));
        QCOMPARE(dates, (QStringList{"---", "12/31/2023", "01/15/2024", "02/01/2024"}));
    }

    // Auto PIN and the reminder are drawn as on/off switches and the GSM link state as the
    // three-state switch; the other columns keep the plain text.
    void switchColumnsUseTheirDelegates()
    {
        Vtl15CwiAnalyzerBase window;
        QTableView* table = window.tableView();
        // qobject_cast gives null both for a column without a delegate of its own and for a
        // delegate of another class, so one check covers both cases.
        QVERIFY(qobject_cast<Vtl15CwdCheckBoxDelegate*>(table->itemDelegateForColumn(5)));
        QVERIFY(qobject_cast<Vtl15Cwd3StateDelegate*>(table->itemDelegateForColumn(6)));
        QVERIFY(qobject_cast<Vtl15CwdCheckBoxDelegate*>(table->itemDelegateForColumn(9)));
        // itemDelegateForColumn() returns null where no delegate was set for the column, which
        // means the table's general delegate draws it.
        for (int column : {0, 2, 3, 4, 7, 8})
            QVERIFY2(!table->itemDelegateForColumn(column), qPrintable(QString::number(column)));
    }

    // Each page opens in the left area with the list and Add disabled; rejecting restores the
    // browsing state and writes nothing, accepting writes both files.
    void pagesOpenAndClose_data()
    {
        // "command" is the object name of the action, "page" the index in the left area (0 add, 1
        // edit, 2 remove), and "serials" the expected list in its own order, not in the table's
        // sorted order.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("serials");
        const QStringList unchanged{"PB0003", "PA0002", "PA0001"};
        QTest::newRow("add, rejected") << "actionTB1" << 0 << false << unchanged;
        // An accepted new entry goes to the end of the list, whatever its serial number.
        QTest::newRow("add, accepted")
            << "actionTB1" << 0 << true << QStringList{"PB0003", "PA0002", "PA0001", "PA0007"};
        QTest::newRow("edit, rejected") << "actionTB2" << 1 << false << unchanged;
        QTest::newRow("edit, accepted") << "actionTB2" << 1 << true << unchanged;
        QTest::newRow("remove, rejected") << "actionTB3" << 2 << false << unchanged;
        // Row 1 is selected in every case, so it is PA0002 that goes and the other two keep their
        // order.
        QTest::newRow("remove, accepted")
            << "actionTB3" << 2 << true << QStringList{"PB0003", "PA0001"};
    }
    void pagesOpenAndClose()
    {
        QFETCH(QString, command);
        QFETCH(int, page);
        QFETCH(bool, accept);
        QFETCH(QStringList, serials);
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        // Triggers the action itself and not the slot behind it, so the connection between the two
        // is tested too. The bytes from qPrintable() live until the end of this full statement,
        // long enough for the lookup by name.
        action(window, qPrintable(command))->trigger();
        QVERIFY(!window.leftArea()->isHidden());
        QCOMPARE(window.leftArea()->currentIndex(), page);
        QVERIFY(!window.rightArea()->isHidden());
        // Index 0 is the right area's resting page. The tests further down read a current index of
        // 0 as "no settings page is open".
        QCOMPARE(window.rightArea()->currentIndex(), 0);
        // With the list disabled the user cannot move the selection to another entry while a page
        // works on this one.
        QVERIFY(!window.tableView()->isEnabled());
        QVERIFY(!action(window, "actionTB1")->isEnabled());
        QCOMPARE(entryCommands(window), (QList<bool>{true, true, true}));

        QWidget* shown = window.leftArea()->currentWidget();
        // The text is typed in the rejected case as well, so that row shows that Cancel really
        // throws the input away and not merely that nothing had been entered.
        if (page == 0)
            shown->findChild<QLineEdit*>(QStringLiteral("lineEdit_serial"))
                ->setText(QStringLiteral("PA0007"));
        if (page == 1)
            shown->findChild<QLineEdit*>(QStringLiteral("lineEdit_note"))
                ->setText(QStringLiteral("Edited"));
        // The remove page names its buttons differently from the other two: "toolButton_cancel"
        // with a small c, and "toolButton_remove" in place of "toolButton_Ok". Lookup by object
        // name is case-sensitive, so the spelling matters.
        const char* button = !accept ? (page == 2 ? "toolButton_cancel" : "toolButton_Cancel")
            : page == 2              ? "toolButton_remove"
                                     : "toolButton_Ok";
        QTest::mouseClick(shown->findChild<QToolButton*>(QLatin1String(button)), Qt::LeftButton);

        QVERIFY(window.leftArea()->isHidden());
        QVERIFY(window.rightArea()->isHidden());
        QVERIFY(window.tableView()->isEnabled());
        QVERIFY(action(window, "actionTB1")->isEnabled());
        // "accept" serves as the expected value here: after Cancel neither file may exist, after
        // an accepted page both must, for removing just as for adding and editing.
        QCOMPARE(QFile::exists(configurationFile()), accept);
        QCOMPARE(QFile::exists(writableRegisteredAnalyzersFile()), accept);
        QStringList left;
        for (int i = 0; i < devices().count(); ++i)
            left << devices().device(i).medium().serial();
        QCOMPARE(left, serials);
        // The second row of the sorted table is PA0002, the second entry of the list.
        QCOMPARE(devices().device(1).notes() == QStringLiteral("Edited"), page == 1 && accept);
    }

    // A list that cannot be written is told on the window's status line; the next good save
    // takes the notice away. The entry stays in the list meanwhile.
    void failedSaveIsTold()
    {
        const QString file = writableRegisteredAnalyzersFile();
        // A directory at the file's own path makes every attempt to write a file there fail.
        // Unlike removed write permission, this also works for a user whom permissions do not
        // stop.
        QVERIFY(QDir().mkpath(file));
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        action(window, "actionTB2")->trigger();
        window.editPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_note"))
            ->setText(QStringLiteral("Edited"));
        QTest::mouseClick(
            window.editPage()->findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
            Qt::LeftButton);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("The analyzer database could not be saved: the change is lost "
                                "when the program ends."));
        QCOMPARE(devices().device(1).notes(), QStringLiteral("Edited"));

        // The obstacle has to go for the second save to succeed, and also for the tests that
        // follow: init() clears this path with QFile::remove(), which does not delete a directory.
        QVERIFY(QDir(file).removeRecursively());
        // The entry is edited again without a new selection and accepted without a change to its
        // text. This is enough to write the list and to clear the notice.
        action(window, "actionTB2")->trigger();
        QTest::mouseClick(
            window.editPage()->findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
            Qt::LeftButton);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        // isFile() and not exists(), because a directory left at the path would satisfy exists().
        QVERIFY(QFileInfo(file).isFile());
    }

    void reminderSettings_data()
    {
        // The index chosen in a combo box and the period stored for it are separate columns. They
        // are equal in all three rows, for example item 3 and period 3, so a change to the items'
        // order or to the enumeration's values makes a row fail.
        QTest::addColumn<int>("calibrationItem");
        QTest::addColumn<int>("remainderItem");
        QTest::addColumn<int>("calibration");
        QTest::addColumn<int>("remainder");
        QTest::newRow("18 months, two weeks") << 2 << 1 << 2 << 1;
        QTest::newRow("6 months, week") << 0 << 0 << 0 << 0;
        QTest::newRow("24 months, month") << 3 << 2 << 3 << 2;
    }
    void reminderSettings()
    {
        QFETCH(int, calibrationItem);
        QFETCH(int, remainderItem);
        QFETCH(int, calibration);
        QFETCH(int, remainder);
        // Has to come before the window is built, which takes the reminder's state from the
        // configuration; the checks below expect an unchecked group with both combo boxes
        // disabled.
        reminder().setWarning(false);
        Vtl15CwiAnalyzerBase window;
        auto* group = window.findChild<QGroupBox*>(QStringLiteral("groupBox"));
        auto* validity = window.findChild<QComboBox*>(QStringLiteral("comboBox_1"));
        auto* remind = window.findChild<QComboBox*>(QStringLiteral("comboBox_2"));
        QVERIFY(!group->isChecked());
        QVERIFY(!validity->isEnabled());
        QVERIFY(!remind->isEnabled());

        // slotWarningChanged() has no argument and so depends on the state of the group box. The
        // box must be checked first, then the slot called.
        group->setChecked(true);
        window.slotWarningChanged();
        QVERIFY(reminder().isWarning());
        QVERIFY(validity->isEnabled());
        QVERIFY(remind->isEnabled());
        // The slots get the item's index directly and the test does not touch the combo boxes. The
        // later check of currentIndex() thus shows that the window brings the boxes in line with
        // the stored values.
        window.slotCalibrationChanged(calibrationItem);
        window.slotRemainderChanged(remainderItem);
        QCOMPARE(int(reminder().calibrationPeriod()), calibration);
        QCOMPARE(int(reminder().remainderPeriod()), remainder);
        QCOMPARE(validity->currentIndex(), calibrationItem);
        QCOMPARE(remind->currentIndex(), remainderItem);
        // Only in memory until the next save of the configuration.
        QVERIFY(!QFile::exists(configurationFile()));
    }

    // Escape is Close's shortcut until the window's texts are applied again (every showing
    // and every language change apply the form's "Ctrl+W").
    void closeShortcutIsEscapeUntilRetranslated()
    {
        // The parent is not shown, so the window inside it is not shown either, and its texts are
        // not applied before the test asks for them. The parent also owns the window and deletes
        // it at the end of the test, hence the plain new.
        QWidget hiddenScreen;
        auto* window = new Vtl15CwiAnalyzerBase(&hiddenScreen);
        QCOMPARE(action(*window, "actionClose")->shortcut(), QKeySequence(Qt::Key_Escape));
        window->retranslate();
        QCOMPARE(action(*window, "actionClose")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+W")));
    }

    void connectRunsTheWizardForTheSelectedSerial_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QStringList>("filters");
        // The three outcomes: a selected serial number becomes the wizard's filter, an existing
        // connection gives a message and no wizard, and without a selection nothing happens, not
        // even a message.
        QTest::newRow("not connected") << false << true << QList<int>() << QStringList{"PA0002"};
        QTest::newRow("already connected")
            << true << true << QList<int>{Message_AlreadyConnected} << QStringList();
        QTest::newRow("no selection") << false << false << QList<int>() << QStringList();
    }
    void connectRunsTheWizardForTheSelectedSerial()
    {
        QFETCH(bool, connected);
        QFETCH(bool, selected);
        QFETCH(QList<int>, messages);
        QFETCH(QStringList, filters);
        // The connected analyzer is PA0009 while PA0002 is selected. Any present connection
        // therefore stops the command, not just one to the chosen entry.
        if (connected) {
            Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
                Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("PA0009"), QStringLiteral("1"),
                         QStringLiteral("1.30"), QStringLiteral("OQT-R35"), QStringLiteral("/x"),
                         Vtl15Imd::Medium_Usb),
                QVariant(QStringLiteral("123"))));
        }
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        // The window gets a pointer to a local object. The wizard is declared before the window
        // and so is destroyed after it, which keeps the pointer valid for the window's whole life.
        window.setConnectionWizard(&wizard);
        if (selected)
            window.tableView()->selectRow(1);
        window.slotConnect();
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(wizard.filters, filters);
        // The filter must be empty again after the command in all three cases; one that stayed
        // behind would narrow the next search for analyzers to this serial number.
        QCOMPARE(devices().searchedSerial(), QString());
    }

    // The GSM and Wi-Fi buttons open side pages this window does not hold yet, so they stay
    // disabled; the PIN button opens the access-code page.
    // The change buttons follow what the entry's model has.
    void changeButtonsFollowTheModel()
    {
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(0);
        // Opens the add page and then the edit page without closing the first, so that both can be
        // checked in one loop. The typed serial number belongs to the add page, the selected row 0
        // to the edit page.
        window.slotAdd();
        window.addPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_serial"))
            ->setText(QStringLiteral("PA0005"));
        window.slotEdit();
        // The casts are needed because a braced list in a range-based for must have elements of
        // one type, and the two pages are of different classes.
        for (QWidget* page :
             {static_cast<QWidget*>(window.addPage()), static_cast<QWidget*>(window.editPage())}) {
            QVERIFY(page->findChild<QToolButton*>(QStringLiteral("toolButton_pin"))->isEnabled());
            // The expected state comes from the model catalogue and not from a fixed true or
            // false, so the test keeps its meaning if the features listed for this model change.
            QCOMPARE(page->findChild<QToolButton*>(QStringLiteral("toolButton_gsm"))->isEnabled(),
                     modelFeatures(QStringLiteral("OQT-R35"))->hasGsmModem());
            QCOMPARE(page->findChild<QToolButton*>(QStringLiteral("toolButton_wifi"))->isEnabled(),
                     modelFeatures(QStringLiteral("OQT-R35"))->hasWiFiModule());
        }
    }

    // Without a connection (the wizard connects nothing) the PIN goes into the new entry only: the
    // wizard looked for the entry's serial number, Message_AnalyzerNotConnected said why, nothing
    // was sent.
    void offlinePinGoesIntoTheEntry()
    {
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        window.setConnectionWizard(&wizard);
        window.slotAdd();
        // The new entry is not in the list yet, so the wizard's filter can only come from this
        // field. It must be filled before the PIN button is clicked.
        window.addPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_serial"))
            ->setText(QStringLiteral("PA0005"));
        QTest::mouseClick(
            window.addPage()->findChild<QToolButton*>(QStringLiteral("toolButton_pin")),
            Qt::LeftButton);
        QCOMPARE(wizard.filters, QStringList{QStringLiteral("PA0005")});
        QCOMPARE(asked.ids(), QList<int>{Message_AnalyzerNotConnected});
        // Index 1 is the PIN page. While it is open the left area is disabled, so the entry cannot
        // be accepted or cancelled underneath it.
        QCOMPARE(window.rightArea()->currentIndex(), 1);
        QVERIFY(!window.leftArea()->isEnabled());
        QVERIFY(window.devicePinPage()
                    ->findChild<QGroupBox*>(QStringLiteral("groupBox"))
                    ->title()
                    .endsWith(QStringLiteral("(offline)")));

        // The new PIN is typed into both the entry field and the confirmation field before OK is
        // clicked.
        window.devicePinPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_new_pin"))
            ->setText(QStringLiteral("321"));
        window.devicePinPage()
            ->findChild<QLineEdit*>(QStringLiteral("lineEdit_confirm"))
            ->setText(QStringLiteral("321"));
        QTest::mouseClick(
            window.devicePinPage()->findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
            Qt::LeftButton);
        QCOMPARE(window.rightArea()->currentIndex(), 0);
        QVERIFY(window.leftArea()->isEnabled());
        QVERIFY(window.pendingTaskIds().isEmpty());
        // Accepting the PIN page put the code into the add page alone. The entry reaches the list,
        // and the list its file, with this second OK.
        QTest::mouseClick(
            window.addPage()->findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
            Qt::LeftButton);
        // New entries are appended, so the last one is the entry just added. Auto PIN is expected
        // to be on although the test does not switch it on.
        const Vtl15CmgAnalyzerUnit added = devices().device(devices().count() - 1);
        QCOMPARE(added.medium().serial(), QStringLiteral("PA0005"));
        QCOMPARE(added.code().toString(), QStringLiteral("321"));
        QVERIFY(added.autopin());
        QVERIFY(QFile::exists(writableRegisteredAnalyzersFile()));
    }

    // A connected analyzer decides: another one or an unsuitable link refuses with a message
    // and leaves the page closed; the edited one over USB opens it online.
    void pinPageWithAConnection_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("medium");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("page");
        // Page 0 means the PIN page stayed closed, 1 that it opened. The connected serial number
        // is compared before the link matters here: PA0009 is refused even over USB. For the
        // edited analyzer, USB and radio will do and GSM will not.
        QTest::newRow("another analyzer") << "PA0009" << int(Vtl15Imd::Medium_Usb)
                                          << QList<int>{Message_OtherAnalyzerConnected} << 0;
        QTest::newRow("edited analyzer over GSM") << "PA0002" << int(Vtl15Imd::Medium_GSM)
                                                  << QList<int>{Message_InadequateConnection} << 0;
        QTest::newRow("edited analyzer over USB")
            << "PA0002" << int(Vtl15Imd::Medium_Usb) << QList<int>() << 1;
        QTest::newRow("edited analyzer over the radio")
            << "PA0002" << int(Vtl15Imd::Medium_Radio) << QList<int>() << 1;
    }
    void pinPageWithAConnection()
    {
        QFETCH(QString, serial);
        QFETCH(int, medium);
        QFETCH(QList<int>, messages);
        QFETCH(int, page);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("OQT-R35"), serial, QStringLiteral("1"), QStringLiteral("1.30"),
                     QStringLiteral("OQT-R35"), QStringLiteral("/x"), Vtl15Imd::Medium(medium)),
            QVariant(QStringLiteral("123"))));
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        window.setConnectionWizard(&wizard);
        window.tableView()->selectRow(1);
        window.slotEdit();
        window.slotDialogDevicePin();
        // With an analyzer present the window decides from that connection and does not offer a
        // search.
        QVERIFY(wizard.filters.isEmpty());
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(window.rightArea()->currentIndex(), page);
        QCOMPARE(window.leftArea()->isEnabled(), page == 0);
        // Each recorded message is a pair of its id and its text arguments. The first argument
        // names the setting, "PIN" here and "GSM" in gsmPageWithAConnection; the other two are the
        // same in both tests.
        if (messages == QList<int>{Message_InadequateConnection})
            QCOMPARE(asked.asked.first().second,
                     (QStringList{QStringLiteral("PIN"), QStringLiteral("USB"),
                                  QStringLiteral("XR-9")}));
        if (page == 1) {
            // The online title is compared as a whole, so the two spaces in it are part of the
            // expected text.
            QCOMPARE(
                window.devicePinPage()->findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(),
                QStringLiteral("Change device  PIN code"));
            window.devicePinPage()
                ->findChild<QLineEdit*>(QStringLiteral("lineEdit_new_pin"))
                ->setText(QStringLiteral("456"));
            window.devicePinPage()
                ->findChild<QLineEdit*>(QStringLiteral("lineEdit_confirm"))
                ->setText(QStringLiteral("456"));
            // The test's commander leaves the queued task pending. The edited entry therefore has
            // to hold 456 before any answer from the analyzer arrives.
            window.devicePinPage()->slotChangePin();
            // The code goes to the analyzer as a task and into the edited entry.
            QCOMPARE(window.pendingTaskIds().size(), 1);
            QCOMPARE(window.editPage()->unit().code().toString(), QStringLiteral("456"));
        }
    }

    // Without a connection the GSM page opens offline from "ip" and "port" of the entry, and
    // accepting stores the address text and the port number back; nothing is sent.
    void offlineGsmGoesIntoTheEntry()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("ip"), QStringLiteral("10.1.2.3"), false);
        // Larger than a 16-bit port can be, to show what the page makes of it: 70537 - 65536 =
        // 5001.
        info.setItem(QStringLiteral("port"), QStringLiteral("70537"), false);
        // "stored" is a copy of the entry, so the information must be written back with
        // setDevice(), and this before slotEdit() loads the entry into the page.
        Vtl15CmgAnalyzerUnit stored = devices().device(1);
        stored.setAdditionalInfo(info);
        devices().setDevice(1, stored);
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        window.setConnectionWizard(&wizard);
        window.tableView()->selectRow(1);
        window.slotEdit();
        window.slotDialogGsmSettings();
        QCOMPARE(asked.ids(), QList<int>{Message_AnalyzerNotConnected});
        QCOMPARE(window.rightArea()->currentIndex(),
                 int(Vtl15CwiAnalyzerBase::RightPage_GsmSettings));
        QVERIFY(!window.leftArea()->isEnabled());
        Vtl15CdbGsmSettings* page = window.gsmSettingsPage();
        QVERIFY(page->isOffline());
        QCOMPARE(page->address(), QHostAddress(QStringLiteral("10.1.2.3")));
        // The stored port is taken modulo 65536.
        QCOMPARE(page->port(), quint16(70537 % 65536));
        QVERIFY(page->apn().isEmpty());

        // The port goes in as a number and comes back from the entry as the text "4001"; the
        // address likewise becomes plain text.
        page->setValues(QHostAddress(QStringLiteral("10.9.8.7")), 4001, QString(), QString());
        page->slotAccept();
        QCOMPARE(window.rightArea()->currentIndex(), 0);
        QVERIFY(window.leftArea()->isEnabled());
        QVERIFY(window.pendingTaskIds().isEmpty());
        // Read from the edit page and not from the list: the values stay with the page being
        // edited, and cancelling that page would drop them with its other changes.
        const Vtl15CmgAnalyzerAdditionalInfo edited = window.editPage()->additionalInfo();
        QCOMPARE(edited.text(QStringLiteral("ip")), QStringLiteral("10.9.8.7"));
        QCOMPARE(edited.text(QStringLiteral("port")), QStringLiteral("4001"));
    }

    // The R26Kx keeps its GSM access data in the database only: no connection is checked and no
    // message shown; the page opens unless an analyzer is connected.
    void r26kxGsmSettingsStayInTheDatabase_data()
    {
        QTest::addColumn<QString>("connected");
        QTest::addColumn<int>("page");
        QTest::newRow("nothing connected")
            << QString() << int(Vtl15CwiAnalyzerBase::RightPage_GsmSettings);
        QTest::newRow("another analyzer connected") << "PA0009" << 0;
        // Even the entry's own analyzer keeps the page closed. For this model the connection is
        // not a way to the settings, so the serial number makes no difference.
        QTest::newRow("the edited serial connected") << "260002" << 0;
    }
    void r26kxGsmSettingsStayInTheDatabase()
    {
        QFETCH(QString, connected);
        QFETCH(int, page);
        // Leaves the R26Kx as the sole entry, which makes it row 0 whatever its serial number
        // sorts to.
        devices().clear();
        Vtl15CmgAnalyzerUnit r26kx(Vtl15Imd(QStringLiteral("OQT-R26Kx"), QStringLiteral("260002"),
                                            QString(), QString(), QStringLiteral("OQT-R26Kx"),
                                            QString(), Vtl15Imd::Medium_Usb),
                                   QVariant());
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("ip"), QStringLiteral("10.1.2.3"), false);
        info.setItem(QStringLiteral("port"), QStringLiteral("4001"), false);
        r26kx.setAdditionalInfo(info);
        devices().add(r26kx);
        if (!connected.isEmpty())
            connectUnit(connected, Vtl15Imd::Medium_Usb);
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        window.setConnectionWizard(&wizard);
        window.tableView()->selectRow(0);
        window.slotEdit();
        window.slotDialogGsmSettings();
        // Holds for the refused cases too: with an analyzer connected the page just does not open,
        // and the user gets no message about it.
        QVERIFY(asked.ids().isEmpty());
        QVERIFY(wizard.filters.isEmpty());
        QVERIFY(window.pendingTaskIds().isEmpty());
        QCOMPARE(window.rightArea()->currentIndex(), page);
        // The entry's values are expected in the page in every case, including those where it
        // stays closed, so loading them does not depend on the page being opened.
        QVERIFY(window.gsmSettingsPage()->isOffline());
        QCOMPARE(window.gsmSettingsPage()->address(), QHostAddress(QStringLiteral("10.1.2.3")));
        QCOMPARE(window.gsmSettingsPage()->port(), quint16(4001));
    }

    // A connected analyzer: another one or an unsuitable link refuses with a message and no
    // page; the edited one over USB is asked for its settings first, and the page waits.
    void gsmPageWithAConnection_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("medium");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("queued");
        QTest::newRow("another analyzer") << "PA0009" << int(Vtl15Imd::Medium_Usb)
                                          << QList<int>{Message_OtherAnalyzerConnected} << 0;
        // Wi-Fi is not a suitable link for the GSM settings. The message is the same as for the
        // PIN over GSM, with other arguments.
        QTest::newRow("edited analyzer over Wi-Fi")
            << "PA0002" << int(Vtl15Imd::Medium_WiFi) << QList<int>{Message_InadequateConnection}
            << 0;
        QTest::newRow("edited analyzer over USB")
            << "PA0002" << int(Vtl15Imd::Medium_Usb) << QList<int>() << 1;
    }
    void gsmPageWithAConnection()
    {
        QFETCH(QString, serial);
        QFETCH(int, medium);
        QFETCH(QList<int>, messages);
        QFETCH(int, queued);
        connectUnit(serial, Vtl15Imd::Medium(medium));
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        window.slotEdit();
        window.slotDialogGsmSettings();
        QCOMPARE(asked.ids(), messages);
        // Over USB the window queues one read task and leaves the right area at rest. The page
        // opens when the answer passes through processOperation(), which finishedGsmOperations
        // goes through.
        QCOMPARE(window.pendingTaskIds().size(), queued);
        QCOMPARE(window.rightArea()->currentIndex(), 0);
        if (messages == QList<int>{Message_InadequateConnection})
            QCOMPARE(asked.asked.first().second,
                     (QStringList{QStringLiteral("GSM"), QStringLiteral("USB"),
                                  QStringLiteral("XR-9")}));
    }

    // The finished GSM operations: a read opens the page online or clears it with
    // Message_SettingSetFailed; a write tells its outcome and stores the page's address in the
    // entry either way; an accepted SIM code leads to the write, a refused one to
    // Message_SettingSetFailed alone.
    void finishedGsmOperations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("storedIp");
        // These are int constants and not enumerators because a data row's values must have
        // exactly the type their column was declared with. The casts of the status values are
        // there for the same reason.
        const int read = Vtl15Imo::Operation_GsmApnConfigRead;
        const int write = Vtl15Imo::Operation_GsmApnConfigWrite;
        const int pin = Vtl15Imo::Operation_SimCardPinEnter;
        const int change = Vtl15Imo::Operation_SimCardPinChange;
        QTest::newRow("read") << read << int(Status_Ok) << QList<int>() << 3 << 0 << "";
        QTest::newRow("read failed")
            << read << int(Status_TimedOut) << QList<int>{Message_SettingSetFailed} << 0 << 0 << "";
        QTest::newRow("written") << write << int(Status_Ok)
                                 << QList<int>{Message_SettingSetCompleted} << 0 << 0 << "10.0.0.5";
        QTest::newRow("write failed")
            << write << int(Status_TimedOut) << QList<int>{Message_SettingSetFailed} << 0 << 0
            << "10.0.0.5";
        // An accepted PIN is an intermediate step: it queues one more task, the write, and shows
        // nothing yet, since the message about the outcome belongs to that write.
        QTest::newRow("PIN accepted") << pin << int(Status_Ok) << QList<int>() << 0 << 1 << "";
        QTest::newRow("PIN refused") << pin << int(Status_AccessDenied)
                                     << QList<int>{Message_SettingSetFailed} << 0 << 0 << "";
        QTest::newRow("SIM PIN changed")
            << change << int(Status_Ok) << QList<int>{Message_SettingSetCompleted} << 0 << 0 << "";
    }
    void finishedGsmOperations()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QList<int>, messages);
        QFETCH(int, page);
        QFETCH(int, queued);
        QFETCH(QString, storedIp);
        connectUnit(QStringLiteral("PA0002"), Vtl15Imd::Medium_Usb);
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        window.slotEdit();
        window.gsmSettingsPage()->setValues(QHostAddress(QStringLiteral("10.0.0.5")), 4001,
                                            QStringLiteral("old"), QString());
        std::unique_ptr<Vtl15Imo> operation;
        if (type == Vtl15Imo::Operation_GsmApnConfigRead) {
            // The pointer has the concrete type because the setters belong to that class. reset()
            // then hands the object to the unique_ptr, which owns it from there on.
            auto* read = new Vtl15CmotGsmApnConfigRead();
            read->setAddress(QHostAddress(QStringLiteral("172.16.0.9")));
            read->setPort(4001);
            read->setApn(QStringLiteral("internet"));
            read->setUserName(QStringLiteral("user"));
            operation.reset(read);
        } else if (type == Vtl15Imo::Operation_GsmApnConfigWrite) {
            operation = std::make_unique<Vtl15CmotGsmApnConfigWrite>();
        } else if (type == Vtl15Imo::Operation_SimCardPinEnter) {
            operation = std::make_unique<Vtl15CmotSimCardPinEnter>();
        } else {
            operation = std::make_unique<Vtl15CmotSimCardPinChange>();
        }
        operation->setStatus(Status(status));
        // Handed over directly. The route through slotTaskCompleted() would drop the operation,
        // since it does not belong to a task this window queued.
        window.processOperation(operation.get());
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(window.rightArea()->currentIndex(), page);
        QCOMPARE(window.pendingTaskIds().size(), queued);
        QCOMPARE(window.editPage()->additionalInfo().text(QStringLiteral("ip")), storedIp);
        if (type == Vtl15Imo::Operation_GsmApnConfigRead) {
            Vtl15CdbGsmSettings* gsm = window.gsmSettingsPage();
            QCOMPARE(gsm->isOffline(), false);
            // After a failed read both the old access point name and the old address must be gone,
            // so that the user does not take them for the analyzer's settings.
            QCOMPARE(gsm->apn(), status == Status_Ok ? QStringLiteral("internet") : QString());
            QCOMPARE(gsm->address().isNull(), status != Status_Ok);
            QCOMPARE(window.leftArea()->isEnabled(), status != Status_Ok);
        }
    }

    // Accepting online GSM settings follows the SIM card request of the last analyzer status:
    // 0 and 3 write at once, 1 asks for the PIN, 2 for the PUK, another value only warns.
    void gsmAcceptFollowsTheSimCardRequest_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("queued");
        QTest::addColumn<bool>("pinDialog");
        QTest::addColumn<bool>("unlockDialog");
        QTest::newRow("no status yet") << 0 << 1 << false << false;
        QTest::newRow("PIN asked") << 1 << 0 << true << false;
        QTest::newRow("PUK asked") << 2 << 0 << false << true;
        QTest::newRow("ready") << 3 << 1 << false << false;
        QTest::newRow("unknown") << 7 << 0 << false << false;
    }
    void gsmAcceptFollowsTheSimCardRequest()
    {
        QFETCH(int, request);
        QFETCH(int, queued);
        QFETCH(bool, pinDialog);
        QFETCH(bool, unlockDialog);
        connectUnit(QStringLiteral("PA0002"), Vtl15Imd::Medium_Usb);
        // A reference into the shared live-mode data, not a copy: setting the request here is what
        // the window sees, and the value would last beyond this test.
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        status.setSimCardRequest(request);
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        window.slotEdit();
        // A successful read brings the page online first. An offline page would put its values
        // into the entry on accepting and queue nothing, whatever the SIM card request says.
        Vtl15CmotGsmApnConfigRead read;
        read.setAddress(QHostAddress(QStringLiteral("172.16.0.9")));
        read.setApn(QStringLiteral("internet"));
        read.setStatus(Status_Ok);
        window.processOperation(&read);
        // Must be registered before the warning is written. Qt Test also fails the test if an
        // announced message does not come, so this checks that the warning appears.
        if (request == 7)
            QTest::ignoreMessage(QtWarningMsg, "unknown sim card request: 7");
        window.gsmSettingsPage()->slotAccept();
        // Set back before the comparisons, because a failing one leaves the function and would
        // pass the request on to later tests.
        status.setSimCardRequest(0);
        QCOMPARE(window.pendingTaskIds().size(), queued);
        // A dialog is a window of its own, so isVisible() can be true although the main window is
        // not shown. That slotAccept() has returned with the dialog open shows that it does not
        // wait for the user's answer.
        QCOMPARE(window.simCardPinDialog()->isVisible(), pinDialog);
        QCOMPARE(window.simCardUnlockDialog()->isVisible(), unlockDialog);
        QVERIFY(asked.ids().isEmpty());
        QCOMPARE(window.rightArea()->currentIndex(), 0);
    }

    // Wi-Fi of a connected R64 over USB: the settings are read first; a firmware below the
    // access-point minimum says so (Message_NoWiFiAccessPoint) and leaves client mode only.
    void wifiAccessPointNeedsItsFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("1.29") << "1.29" << QList<int>{Message_NoWiFiAccessPoint};
        // The limit itself is enough: 1.30 gives no message, 1.29 just below it does.
        QTest::newRow("1.30") << "1.30" << QList<int>();
        QTest::newRow("10.00 is above 1.30") << "10.00" << QList<int>();
    }
    void wifiAccessPointNeedsItsFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(QList<int>, messages);
        const QString module = QStringLiteral("OQT-R64");
        QVERIFY(modelFeatures(module) && modelFeatures(module)->hasWiFiModule());
        devices().add(
            Vtl15CmgAnalyzerUnit(Vtl15Imd(module, QStringLiteral("PZ0009"), QString(), QString(),
                                          module, QString(), Vtl15Imd::Medium_Usb),
                                 QVariant()));
        // The firmware version under test sits in the connected unit. The database entry for the
        // same serial number has none, so the window has to ask the connection about it.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(module, QStringLiteral("PZ0009"), QStringLiteral("1"), firmware, module,
                     QStringLiteral("/x"), Vtl15Imd::Medium_Usb),
            QVariant(QStringLiteral("123"))));
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        // PZ0009 sorts behind PA0001, PA0002 and PB0003, which makes it row 3. The module check
        // after slotEdit() confirms that the right entry was opened.
        window.tableView()->selectRow(3);
        window.slotEdit();
        QCOMPARE(window.editPage()->descriptor().module(), module);
        window.slotDialogWiFiSettings();
        QCOMPARE(asked.ids(), messages);
        // The read is queued for every version. A firmware without the access point loses that
        // mode, not the whole page.
        QCOMPARE(window.pendingTaskIds().size(), 1);
        QCOMPARE(window.wifiSettingsPage()
                     ->findChild<QRadioButton*>(QStringLiteral("apRadioButton"))
                     ->isEnabled(),
                 messages.isEmpty());
    }

    // A read opens the page online and keeps the analyzer's port in the entry; a write tells its
    // outcome and stores the database values either way; a failed read shows
    // Message_SettingSetFailed.
    void finishedWiFiOperations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("storedPort");
        const int read = Vtl15Imo::Operation_WiFiConfigRead;
        const int write = Vtl15Imo::Operation_WiFiConfigWrite;
        QTest::newRow("read") << read << int(Status_Ok) << QList<int>() << 4 << "4002";
        QTest::newRow("read failed")
            << read << int(Status_TimedOut) << QList<int>{Message_SettingSetFailed} << 0 << "";
        QTest::newRow("written") << write << int(Status_Ok)
                                 << QList<int>{Message_SettingSetCompleted} << 0 << "4002";
        QTest::newRow("write failed")
            << write << int(Status_TimedOut) << QList<int>{Message_SettingSetFailed} << 0 << "4002";
    }
    void finishedWiFiOperations()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QList<int>, messages);
        QFETCH(int, page);
        QFETCH(QString, storedPort);
        connectUnit(QStringLiteral("PA0002"), Vtl15Imd::Medium_Usb);
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        window.tableView()->selectRow(1);
        window.slotEdit();
        // Puts port 4002 into the page beforehand. After a write, failed or not, this value must
        // reach the entry, whereas the failed read expects an empty text: the port in the page
        // alone is not stored.
        window.wifiSettingsPage()->clientPage()->setModuleAddress(QHostAddress(), 4002);
        // Read and write share this base class, so the name, port and status can be set once below
        // for either. The GSM operations above have no such common part in their test and are
        // filled separately.
        std::unique_ptr<Vtl15ImotWiFiConfig> operation;
        if (type == Vtl15Imo::Operation_WiFiConfigRead)
            operation = std::make_unique<Vtl15CmotWiFiConfigRead>();
        else
            operation = std::make_unique<Vtl15CmotWiFiConfigWrite>();
        operation->setSsid(QStringLiteral("site"));
        operation->setPort(4002);
        operation->setStatus(Status(status));
        window.processOperation(operation.get());
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(window.rightArea()->currentIndex(), page);
        QCOMPARE(window.editPage()->additionalInfo().text(QStringLiteral("wifi.port")), storedPort);
        if (page == 4) {
            QVERIFY(!window.wifiSettingsPage()->isOffline());
            QCOMPARE(window.wifiSettingsPage()->ssid(), QStringLiteral("site"));
        }
    }

    // Without a connection the Wi-Fi page opens offline from the entry; accepting with an
    // external address stores it.
    void offlineWiFiGoesIntoTheEntry()
    {
        VtlTest::RecordedMessages asked;
        RecordingWizard wizard;
        Vtl15CwiAnalyzerBase window;
        window.setConnectionWizard(&wizard);
        window.tableView()->selectRow(1);
        window.slotEdit();
        window.slotDialogWiFiSettings();
        QCOMPARE(asked.ids(), QList<int>{Message_AnalyzerNotConnected});
        QCOMPARE(window.rightArea()->currentIndex(),
                 int(Vtl15CwiAnalyzerBase::RightPage_WiFiSettings));
        Vtl::WiFiSettings* wifi = window.wifiSettingsPage();
        QVERIFY(wifi->isOffline());
        // The flag, the address and the port are set together and read back one by one from the
        // entry's additional information, so a field that is lost or swapped shows in its own
        // check.
        wifi->clientPage()->setExternalAddress(true, QHostAddress(QStringLiteral("8.8.4.4")), 5005);
        wifi->slotAccept();
        QCOMPARE(window.rightArea()->currentIndex(), 0);
        QVERIFY(window.pendingTaskIds().isEmpty());
        const Vtl15CmgAnalyzerAdditionalInfo info = window.editPage()->additionalInfo();
        QVERIFY(isWifiExternalEnabled(info));
        QCOMPARE(wifiExternalAddress(info), QHostAddress(QStringLiteral("8.8.4.4")));
        QCOMPARE(wifiExternalPort(info), quint16(5005));
    }

    // Only the window's own tasks reach processOperation, each once; the outcome of a code
    // write is told by Message_SettingSetCompleted or Message_SettingSetFailed.
    void finishedCodeWrites_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("written") << int(Status_Ok) << QList<int>{Message_SettingSetCompleted};
        QTest::newRow("refused") << int(Status_AlreadyExists)
                                 << QList<int>{Message_SettingSetFailed};
    }
    void finishedCodeWrites()
    {
        QFETCH(int, status);
        QFETCH(QList<int>, messages);
        VtlTest::RecordedMessages asked;
        Vtl15CwiAnalyzerBase window;
        // One operation takes both routes. Wrapped in a task the window did not queue, it must be
        // ignored without a message; given to processOperation() directly, it must produce exactly
        // one.
        Vtl15CmotAnalyzerCodeWrite write;
        write.setCode(QStringLiteral("456"));
        write.setStatus(Status(status));
        window.slotTaskCompleted(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), write));
        QVERIFY(asked.ids().isEmpty());
        window.processOperation(&write);
        QCOMPARE(asked.ids(), messages);
    }
};

// Supplies the main() that runs the class. As the Q_OBJECT class is defined in this source file
// and not in a header, the moc output has to be included after it, or its meta-object code would
// be missing when linking.
VTL_TEST_MAIN(TstVtl15CwiAnalyzerBase)
#include "tst_vtl15cwianalyzerbase.moc"
