// ctest-labels: gui
// ctest-links: vtl_models_catalogue
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdbEdit.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The edit page: what OK writes back into the entry, what it keeps, and that a PIN or a Cancel
// never reaches the list before OK.
class TstVtl15CdbEdit : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagRegisteredDevices& devices() { return *Vtl15CagRegisteredDevices::instance(); }

    template <typename T>
    static T* child(Vtl15CdbEdit& page, const char* name)
    {
        return page.findChild<T*>(QLatin1String(name));
    }

    // Builds an entry with values that the page does not edit here: the code 111, the SIM flag 1
    // and an "ip" item. They differ from what a fresh record would hold, so a save that rebuilt
    // the entry from the form alone would lose them visibly.
    static Vtl15CmgAnalyzerUnit entry(const QString& serial,
                                      const QString& model = QStringLiteral("OQT-R35"))
    {
        Vtl15CmgAnalyzerUnit unit(
            Vtl15Imd(model, serial, QString(), QString(), model, QString(), Vtl15Imd::Medium_Usb),
            QVariant(QStringLiteral("111")));
        unit.setCalibration(Vtl15CmtDateTime::fromQDate(QDate(2025, 1, 2)));
        unit.setSimactive(1);
        unit.additionalInfo().setItem(QStringLiteral("ip"), QStringLiteral("10.0.0.1"), false);
        return unit;
    }

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Gives each test, and each data row, the entries PA0001 in row 0 and PA0002 in row 1. A unit
    // added by a test therefore lands in row 2.
    void init()
    {
        devices().clear();
        devices().add(entry(QStringLiteral("PA0001")));
        devices().add(entry(QStringLiteral("PA0002")));
    }

    void okWritesTheEditedFieldsAndKeepsTheRest()
    {
        Vtl15CdbEdit page;
        QSignalSpy accepts(&page, &Vtl15CdbEdit::signalAccept);
        // Loads the second entry, so that a page which ignored its row number and wrote to row 0
        // would be caught by the last check.
        page.setRow(1);
        QCOMPARE(child<QLabel>(page, "label_serial")->text(), QStringLiteral("PA0002"));
        QCOMPARE(child<QLabel>(page, "label_type")->text(), QStringLiteral("OQT-R35"));
        child<QDateEdit>(page, "dateEdit")->setDate(QDate(2026, 6, 7));
        child<QCheckBox>(page, "checkBox_remind")->setChecked(false);
        child<QCheckBox>(page, "checkBox_autoPin")->setChecked(true);
        child<QLineEdit>(page, "lineEdit_note")->setText(QStringLiteral("Feeder 7"));
        QTest::mouseClick(child<QToolButton>(page, "toolButton_Ok"), Qt::LeftButton);
        QCOMPARE(accepts.count(), 1);

        // Read from the list after the click, so these checks see what was stored and not what the
        // page shows.
        const Vtl15CmgAnalyzerUnit stored = devices().device(1);
        QCOMPARE(stored.calibration(), Vtl15CmtDateTime::fromQDate(QDate(2026, 6, 7)));
        QVERIFY(!stored.remind());
        QVERIFY(stored.autopin());
        QCOMPARE(stored.notes(), QStringLiteral("Feeder 7"));
        // From here on the values come from entry() and were not touched on the page; OK has to
        // carry them over unchanged.
        QCOMPARE(stored.medium().serial(), QStringLiteral("PA0002"));
        QCOMPARE(stored.code().toString(), QStringLiteral("111"));
        QCOMPARE(stored.simactive(), 1);
        QCOMPARE(stored.additionalInfo().text(QStringLiteral("ip")), QStringLiteral("10.0.0.1"));
        // The neighbouring entry keeps its empty note, which shows that the save went to row 1
        // alone.
        QCOMPARE(devices().device(0).notes(), QString());
    }

    void pinReachesTheListOnlyWithOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("code");
        QTest::newRow("cancel") << false << "111";
        QTest::newRow("ok") << true << "222";
    }
    void pinReachesTheListOnlyWithOk()
    {
        QFETCH(bool, ok);
        QFETCH(QString, code);
        Vtl15CdbEdit page;
        page.setRow(0);
        // Checked first so that there is something to clear: the box would otherwise be off
        // already and the check after setAccessCode() would prove nothing.
        child<QCheckBox>(page, "checkBox_autoPin")->setChecked(true);
        page.setAccessCode(QStringLiteral("222"));
        // Setting a PIN clears the automatic PIN until the user checks it again.
        QVERIFY(!child<QCheckBox>(page, "checkBox_autoPin")->isChecked());
        // The new PIN is still held by the page alone; the list keeps 111 until OK is pressed.
        QCOMPARE(devices().device(0).code().toString(), QStringLiteral("111"));
        QTest::mouseClick(child<QToolButton>(page, ok ? "toolButton_Ok" : "toolButton_Cancel"),
                          Qt::LeftButton);
        // Cancel leaves 111 in the list, OK replaces it with 222.
        QCOMPARE(devices().device(0).code().toString(), code);
    }

    // The GSM button opens the GSM settings wherever the model lets them be changed: a model
    // with a modem, and the OQT-R26Kx, which keeps them in the database only.
    void gsmButtonFollowsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("modem") << "OQT-R35" << true;
        QTest::newRow("no modem") << "OQT-R26" << false;
        QTest::newRow("database only") << "OQT-R26Kx" << true;
    }
    void gsmButtonFollowsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, enabled);
        // init() has filled rows 0 and 1, so the unit with the model under test becomes row 2, the
        // one loaded below.
        devices().add(entry(QStringLiteral("280042"), model));
        Vtl15CdbEdit page;
        page.setRow(2);
        // Shows that row 2 was really loaded, so a disabled button in the row without a modem
        // comes from the model and not from an empty page.
        QCOMPARE(child<QLabel>(page, "label_type")->text(), model);
        QCOMPARE(child<QToolButton>(page, "toolButton_gsm")->isEnabled(), enabled);
    }

    // The PIN button and the AutoPIN box follow the model's access code, the Wi-Fi button its
    // Wi-Fi module.
    void changeButtonsFollowTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("wifi");
        QTest::newRow("no Wi-Fi") << "OQT-R35" << true << false;
        QTest::newRow("Wi-Fi") << "OQT-R69" << true << true;
    }
    void changeButtonsFollowTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, pin);
        QFETCH(bool, wifi);
        devices().add(entry(QStringLiteral("280042"), model));
        Vtl15CdbEdit page;
        page.setRow(2);
        QCOMPARE(child<QToolButton>(page, "toolButton_pin")->isEnabled(), pin);
        // The box shares its expected value with the PIN button, since an automatic PIN makes
        // sense only for a model that has an access code.
        QCOMPARE(child<QCheckBox>(page, "checkBox_autoPin")->isEnabled(), pin);
        QCOMPARE(child<QToolButton>(page, "toolButton_wifi")->isEnabled(), wifi);
    }

    void rowOutOfRangeChangesNothing()
    {
        Vtl15CdbEdit page;
        QSignalSpy accepts(&page, &Vtl15CdbEdit::signalAccept);
        // Only rows 0 and 1 exist, so the page has no entry behind it, yet it can still be typed
        // in and confirmed.
        page.setRow(5);
        child<QLineEdit>(page, "lineEdit_note")->setText(QStringLiteral("Lost"));
        QTest::mouseClick(child<QToolButton>(page, "toolButton_Ok"), Qt::LeftButton);
        // OK still signals acceptance, so a host that waits for the signal goes on as usual
        // although nothing was written.
        QCOMPARE(accepts.count(), 1);
        // A count of 2 shows that the typed note did not become a new entry either; the checks
        // below show that it did not land in an existing one.
        QCOMPARE(devices().count(), 2);
        QCOMPARE(devices().device(0).notes(), QString());
        QCOMPARE(devices().device(1).notes(), QString());
    }
};

VTL_TEST_MAIN(TstVtl15CdbEdit)
#include "tst_vtl15cdbedit.moc"
