// ctest-labels: gui
// ctest-links: vtl_models_catalogue
#include "ModelModules.h"
#include "RecordedMessages.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdbAddNew.h"
#include "Vtl15Cpc.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The add page: the serial-number rules of the chosen model, the messages for a wrong form and
// for a duplicate, what Add stores and what Cancel drops.
class TstVtl15CdbAddNew : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    // The page and the tests reach one shared list through instance(), so what a click stores can
    // be read back here. For the same reason entries outlive a test function until init() clears
    // them.
    Vtl15CagRegisteredDevices& devices() { return *Vtl15CagRegisteredDevices::instance(); }

    // Finds a widget by type and object name. findChild() gives null when either does not match
    // and the callers dereference the result at once, so renaming a widget in the form crashes
    // these tests instead of failing a check.
    template <typename T>
    static T* child(Vtl15CdbAddNew& page, const char* name)
    {
        return page.findChild<T*>(QLatin1String(name));
    }

    // Changes the configuration that the whole process shares, so a value set by one test function
    // stays in place until the next call. Tests that need another model call it before they build
    // the page.
    static void setType(const QString& type)
    {
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzer().setType(type);
    }

private slots:
    // The model names and serial-number rules that the tests rely on come from the installed
    // modules, so this has to run before a page is built. When initTestCase() fails, Qt Test runs
    // none of the test functions.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Qt Test calls this before each test function and, in data-driven tests, before each row, so
    // counts in the list start from zero every time.
    void init()
    {
        devices().clear();
        // The type is set again as well as the list, because unknownConfiguredTypeSelectsNothing()
        // leaves a name behind that matches no model.
        setType(QStringLiteral("OQT-R35"));
    }

    void offersModelsWithoutSimulators()
    {
        Vtl15CdbAddNew page;
        auto* type = child<QComboBox>(page, "comboBox_type");
        // findText() compares the whole text by default and gives -1 when nothing matches, so an
        // entry that merely begins like the wanted name does not count.
        QVERIFY(type->findText(QStringLiteral("OQT-R35")) >= 0);
        QCOMPARE(type->findText(QStringLiteral("OQT-R69P")), -1);
        QCOMPARE(type->findText(QStringLiteral("OQT-R18P")), -1);
    }

    // Add and the change buttons wait for the model's serial-number length; the pattern is
    // checked only on Add.
    void serialNumberLength_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("enabled");
        // The lengths are those of the OQT-R35 that init() configures: five characters are too
        // few, six fit and seven are too many.
        QTest::newRow("five characters") << "PA123" << false;
        QTest::newRow("six characters") << "PA1234" << true;
        QTest::newRow("six, wrong pattern") << "XX1234" << true;
        QTest::newRow("seven characters") << "PA12345" << false;
    }
    void serialNumberLength()
    {
        QFETCH(QString, serial);
        QFETCH(bool, enabled);
        Vtl15CdbAddNew page;
        page.reset();
        // setText() emits textChanged but not textEdited, so the buttons have to follow the
        // former. The seven-character row also needs the field to hold the whole text: a maximum
        // length of six would cut PA12345 to PA1234 and enable both buttons.
        child<QLineEdit>(page, "lineEdit_serial")->setText(serial);
        QCOMPARE(child<QToolButton>(page, "toolButton_Ok")->isEnabled(), enabled);
        QCOMPARE(child<QToolButton>(page, "toolButton_pin")->isEnabled(), enabled);
    }

    void addOutcome_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("registered");
        QTest::newRow("new analyzer") << "PA1234" << QList<int>() << 1 << 2;
        // XX1234 has the right length, so the button is enabled and the press gets as far as the
        // pattern check. That check refuses it: one message, no accept signal, and the list stays
        // at the one seeded unit.
        QTest::newRow("wrong pattern")
            << "XX1234" << QList<int>{Message_WrongSerialFormat} << 0 << 1;
        // A duplicate still ends in signalAccept after its message, unlike a wrong pattern, which
        // keeps the page open for a correction. The count stays at 1 because no second PA0001 is
        // stored.
        QTest::newRow("already registered")
            << "PA0001" << QList<int>{Message_AlreadyRegistered} << 1 << 1;
    }
    void addOutcome()
    {
        QFETCH(QString, serial);
        QFETCH(QList<int>, messages);
        QFETCH(int, accepted);
        QFETCH(int, registered);
        // Seeds one unit, so the expected count is 1 when Add stores nothing and 2 when it stores
        // the typed analyzer.
        devices().add(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("PA0001"), QString(), QString(),
                     QStringLiteral("OQT-R35"), QString(), Vtl15Imd::Medium_Usb),
            QVariant()));
        // Has to exist before the click, because it collects the messages that the click brings
        // up.
        VtlTest::RecordedMessages asked;
        Vtl15CdbAddNew page;
        // A spy counts only what is emitted after its construction, so it is attached before the
        // form is filled and pressed.
        QSignalSpy accepts(&page, &Vtl15CdbAddNew::signalAccept);
        page.reset();
        child<QLineEdit>(page, "lineEdit_serial")->setText(serial);
        child<QLineEdit>(page, "lineEdit_note")->setText(QStringLiteral("Feeder 2"));
        child<QDateEdit>(page, "dateEdit")->setDate(QDate(2026, 3, 4));
        // A mouse click on a disabled button is dropped, so this step also depends on the
        // six-character serial having enabled Add.
        QTest::mouseClick(child<QToolButton>(page, "toolButton_Ok"), Qt::LeftButton);
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(accepts.count(), accepted);
        QCOMPARE(devices().count(), registered);
        // The accepted forms are the message's lines, one each, as text without markup.
        if (messages == QList<int>{Message_WrongSerialFormat}) {
            // first() needs a non-empty list; the comparison of the ids above has already
            // established that exactly one message was recorded.
            const QStringList forms = asked.asked.first().second;
            QVERIFY(!forms.isEmpty());
            // The brackets are escaped, so the expression matches the written form and not a
            // serial number: "PA[0-9][0-9][0-9][0-9]," passes, while "PA1234" or a line with a tag
            // in it fails. The comma is optional because the last line of a list has no need of
            // one.
            const QRegularExpression form(
                QStringLiteral("^[A-Z0-9]+\\[0-9\\]\\[0-9\\]\\[0-9\\]\\[0-9\\],?$"));
            for (const QString& line : forms)
                QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
        }
        // Only the new analyzer's row gets here. New units go to the end, so the seeded PA0001
        // keeps index 0 and the added one is at index 1.
        if (registered == 2) {
            const Vtl15CmgAnalyzerUnit added = devices().device(1);
            QCOMPARE(added.medium().serial(), serial);
            QCOMPARE(added.medium().module(), QStringLiteral("OQT-R35"));
            QCOMPARE(added.notes(), QStringLiteral("Feeder 2"));
            // The expected value goes through fromQDate() too, so the comparison does not depend
            // on which time of day the conversion gives a plain date.
            QCOMPARE(added.calibration(), Vtl15CmtDateTime::fromQDate(QDate(2026, 3, 4)));
            QVERIFY(added.remind());
            // No PIN was set on this page, so the stored code has to read as empty text.
            QVERIFY(added.code().toString().isEmpty());
        }
    }

    // A PIN set through the side page turns the automatic PIN off in the record; Cancel drops
    // it with everything else.
    void pinThenCancelStoresNothing()
    {
        Vtl15CdbAddNew page;
        QSignalSpy rejects(&page, &Vtl15CdbAddNew::signalReject);
        page.reset();
        child<QLineEdit>(page, "lineEdit_serial")->setText(QStringLiteral("PA1234"));
        page.setAccessCode(QStringLiteral("321"));
        // unit() gives the record as the form stands now, before anything is stored. That lets the
        // test see the PIN here and still expect an empty list after Cancel.
        QCOMPARE(page.unit().code().toString(), QStringLiteral("321"));
        QVERIFY(!page.unit().autopin());
        QCOMPARE(page.unit().medium().serial(), QStringLiteral("PA1234"));
        QTest::mouseClick(child<QToolButton>(page, "toolButton_Cancel"), Qt::LeftButton);
        // init() emptied the list, so a count of 0 after the one reject signal shows that neither
        // the serial nor the PIN got through.
        QCOMPARE(rejects.count(), 1);
        QCOMPARE(devices().count(), 0);
    }

    // The PIN and GSM presses check the serial number's pattern as Add does: a wrong one shows
    // the format message and opens no side page; the Wi-Fi press goes at once, unchecked.
    void sidePagePressChecksThePattern_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("opened");
        QTest::newRow("right pattern") << "PA1234" << QList<int>() << 1;
        // The message is expected twice because two presses are made, PIN and GSM, and each does
        // its own check.
        QTest::newRow("wrong pattern")
            << "XX1234" << QList<int>{Message_WrongSerialFormat, Message_WrongSerialFormat} << 0;
    }
    void sidePagePressChecksThePattern()
    {
        QFETCH(QString, serial);
        QFETCH(QList<int>, messages);
        QFETCH(int, opened);
        VtlTest::RecordedMessages asked;
        Vtl15CdbAddNew page;
        QSignalSpy pins(&page, &Vtl15CdbAddNew::signalChangePin);
        QSignalSpy gsms(&page, &Vtl15CdbAddNew::signalChangeGsm);
        QSignalSpy wifis(&page, &Vtl15CdbAddNew::signalChangeWiFi);
        page.reset();
        child<QLineEdit>(page, "lineEdit_serial")->setText(serial);
        // The slots are called directly, so the check has to sit in the slots themselves and not
        // only in the enabled state of the buttons.
        page.slotChangePin();
        page.slotChangeGsm();
        // The configured OQT-R35 has no Wi-Fi, so its button is disabled and a mouse click would
        // be dropped. Emitting clicked() runs the connected code all the same.
        emit child<QToolButton>(page, "toolButton_wifi")->clicked(false);
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(pins.count(), opened);
        QCOMPARE(gsms.count(), opened);
        QCOMPARE(wifis.count(), 1);
        QCOMPARE(devices().count(), 0);
    }

    // After a new PIN the host checks and enables the Auto PIN box again; Add then stores the
    // PIN with the automatic PIN on, the reminder on and the SIM flag 0.
    void pinWithAutoPinIsStoredOnAdd()
    {
        Vtl15CdbAddNew page;
        page.reset();
        child<QLineEdit>(page, "lineEdit_serial")->setText(QStringLiteral("PA1234"));
        // The order matters: setAccessCode() switches the automatic PIN off, so setAutoPin(true)
        // has to follow it. The other way round the record would be stored with the automatic PIN
        // off.
        page.setAccessCode(QStringLiteral("4321"));
        page.setAutoPinEnabled(true);
        page.setAutoPin(true);
        QTest::mouseClick(child<QToolButton>(page, "toolButton_Ok"), Qt::LeftButton);
        QCOMPARE(devices().count(), 1);
        // The list was empty before the click, so the new unit is at index 0 here, not at 1 as in
        // addOutcome().
        const Vtl15CmgAnalyzerUnit added = devices().device(0);
        QCOMPARE(added.code(), QVariant(QStringLiteral("4321")));
        QVERIFY(added.autopin());
        QVERIFY(added.remind());
        QCOMPARE(added.simactive(), 0);
    }

    // The change buttons follow the newly chosen model: the R35 has no Wi-Fi, the R69 has.
    void changingTheTypeFollowsTheNewModel()
    {
        Vtl15CdbAddNew page;
        page.reset();
        auto* type = child<QComboBox>(page, "comboBox_type");
        child<QLineEdit>(page, "lineEdit_serial")->setText(QStringLiteral("PA1234"));
        // PA1234 is long enough for the OQT-R35, so the button is off because of the model and not
        // because of the serial number.
        QVERIFY(!child<QToolButton>(page, "toolButton_wifi")->isEnabled());
        const int r69 = type->findText(QStringLiteral("OQT-R69"));
        // Stops here if the model is missing: setCurrentIndex(-1) would clear the selection, and
        // the checks below would then fail for a misleading reason.
        QVERIFY(r69 >= 0);
        // A change made in code emits currentIndexChanged but not activated, so the page has to
        // follow the former for the button to change.
        type->setCurrentIndex(r69);
        QCOMPARE(page.descriptor().module(), QStringLiteral("OQT-R69"));
        QVERIFY(child<QToolButton>(page, "toolButton_wifi")->isEnabled());
    }

    void unknownConfiguredTypeSelectsNothing()
    {
        setType(QStringLiteral("No such model"));
        Vtl15CdbAddNew page;
        page.reset();
        // An index of -1 means no selection; the page does not fall back to the first model in the
        // box.
        QCOMPARE(child<QComboBox>(page, "comboBox_type")->currentIndex(), -1);
        // The same text enables Add for the OQT-R35. With no model chosen there is no length it
        // could satisfy, so Add stays off.
        child<QLineEdit>(page, "lineEdit_serial")->setText(QStringLiteral("PA1234"));
        QVERIFY(!child<QToolButton>(page, "toolButton_Ok")->isEnabled());
    }

    void withoutSidePagesTheChangeButtonsStayDisabled()
    {
        Vtl15CdbAddNew page;
        // The host reports that it can open none of the PIN, GSM and Wi-Fi pages. This limits only
        // the change buttons; Add still depends on the serial number alone.
        page.setSidePagesAvailable(false, false, false);
        page.reset();
        child<QLineEdit>(page, "lineEdit_serial")->setText(QStringLiteral("PA1234"));
        QVERIFY(child<QToolButton>(page, "toolButton_Ok")->isEnabled());
        // In serialNumberLength() the same model and serial number enable this button, so here it
        // is the missing side page that keeps it off.
        QVERIFY(!child<QToolButton>(page, "toolButton_pin")->isEnabled());
        QVERIFY(!child<QToolButton>(page, "toolButton_gsm")->isEnabled());
        QVERIFY(!child<QToolButton>(page, "toolButton_wifi")->isEnabled());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
VTL_TEST_MAIN(TstVtl15CdbAddNew)
#include "tst_vtl15cdbaddnew.moc"
