// ctest-labels: gui
#include "RecordedMessages.h"
#include "VtlTest.h"
#include "WiFiAccessPointSettings.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

// The access-point page: what the user typed is checked with one message at most, the
// password's first; what the program set passes unchanged; the getters stay empty until a
// validation passed.
class TstWiFiAccessPointSettings : public QObject
{
    Q_OBJECT

    static QLineEdit* field(Vtl::WiFiAccessPointSettings& page, const char* name)
    {
        // The lookup goes by object name through all descendants and gives null when nothing
        // matches. The callers use the result unchecked, so the page has to keep the names
        // newPassword, confirmNewPassword and ssid.
        return page.findChild<QLineEdit*>(QLatin1String(name));
    }
    // Types the text as a user would, so the field reports itself modified.
    static void type(QLineEdit* edit, const QString& text)
    {
        // Deleting the selection counts as an edit, whereas setText() would reset the modified
        // flag. An empty text sends no keys at all, so for the emptied SSID this deletion is the
        // whole edit.
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }

private slots:
    void typedEntries_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("passwordPassed");
        // Seven and eight characters sit on either side of the length limit: the first is refused,
        // the second accepted.
        QTest::newRow("seven characters")
            << "1234567"
            << "1234567"
            << "net" << QList<int>{Vtl15::Message_PasswordTooShort} << false;
        QTest::newRow("eight equal characters") << "12345678"
                                                << "12345678"
                                                << "net" << QList<int>() << true;
        QTest::newRow("confirmation differs")
            << "12345678"
            << "12345679"
            << "net" << QList<int>{Vtl15::Message_PasswordsDiffer} << false;
        // The password is judged separately: it counts as accepted and password() returns it,
        // although validate() as a whole fails on the SSID.
        QTest::newRow("SSID emptied") << "12345678"
                                      << "12345678"
                                      << "" << QList<int>{Vtl15::Message_SsidTooShort} << true;
        QTest::newRow("both wrong, the password first")
            << "1"
            << "1"
            << "" << QList<int>{Vtl15::Message_PasswordTooShort} << false;
    }
    void typedEntries()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, ssid);
        QFETCH(QList<int>, messages);
        QFETCH(bool, passwordPassed);
        VtlTest::RecordedMessages asked;
        Vtl::WiFiAccessPointSettings page;
        // Gives the row with the emptied SSID something to delete. On an already empty field
        // nothing would be modified, and an unmodified field passes.
        page.setSsid(QStringLiteral("old"));
        page.show();
        type(field(page, "newPassword"), password);
        type(field(page, "confirmNewPassword"), confirmation);
        type(field(page, "ssid"), ssid);
        // Has to run before the getters are read, since it decides what they return.
        QCOMPARE(page.validate(), messages.isEmpty());
        QCOMPARE(asked.ids(), messages);
        QCOMPARE(page.isPasswordAccepted(), passwordPassed);
        QCOMPARE(page.password(), passwordPassed ? password : QString());
        QCOMPARE(page.ssid(), messages.isEmpty() ? ssid : QString());
    }

    void programmedValuesPass()
    {
        VtlTest::RecordedMessages asked;
        Vtl::WiFiAccessPointSettings page;
        QVERIFY(page.ssid().isEmpty());
        QVERIFY(!page.isPasswordAccepted());
        // Typed, these five characters would be too short and the empty SSID would be refused as
        // well; set by the program, both pass without a message.
        page.setPassword(QStringLiteral("short"));
        page.setSsid(QString());
        QVERIFY(page.validate());
        QVERIFY(asked.ids().isEmpty());
        QVERIFY(page.isPasswordAccepted());
        QVERIFY(page.ssid().isEmpty());
        QCOMPARE(field(page, "newPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(field(page, "confirmNewPassword")->echoMode(), QLineEdit::Password);
    }
};

VTL_TEST_MAIN(TstWiFiAccessPointSettings)
#include "tst_wifiaccesspointsettings.moc"
