// ctest-labels: gui
// ctest-links: vtl_models_catalogue
#include "ModelModules.h"
#include "Vtl15CdbDevicePin.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The device PIN page: OK waits for two equal entries of the model's length, a press checks the
// form, a refused entry empties both fields and says why.
class TstVtl15CdbDevicePin : public QObject
{
    Q_OBJECT

    template <typename T>
    static T* child(Vtl15CdbDevicePin& page, const char* name)
    {
        return page.findChild<T*>(QLatin1String(name));
    }

private slots:
    // The PIN length belongs to the model, so the models have to be installed before
    // setAnalyzerType() can find one.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void entries_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<QString>("status");
        QTest::newRow("same three digits") << "OQT-R35"
                                           << "123"
                                           << "123" << true << 1 << "";
        // Both entries have the right length, so the refusal names the difference and not the
        // format.
        QTest::newRow("different digits") << "OQT-R35"
                                          << "123"
                                          << "124" << false << 0 << "PINs are not the same.";
        // OK checks only length and equality, so "abc" twice enables it. The digits are checked on
        // the press, which then refuses the entry.
        QTest::newRow("letters of the right length") << "OQT-R35"
                                                     << "abc"
                                                     << "abc" << true << 0 << "Invalid PIN format";
        QTest::newRow("too short") << "OQT-R35"
                                   << "12"
                                   << "12" << false << 0 << "Invalid PIN format";
        // Four digits are one too many for the OQT-R35, whose PIN has three, although both entries
        // agree.
        QTest::newRow("one digit too many") << "OQT-R35"
                                            << "1234"
                                            << "1234" << false << 0 << "Invalid PIN format";
        // An unknown model gives no length to compare with, so OK stays off. The press accepts
        // nothing and leaves the status empty, unlike the other refusals.
        QTest::newRow("no such model") << "No model"
                                       << "123"
                                       << "123" << false << 0 << "";
    }
    void entries()
    {
        QFETCH(QString, type);
        QFETCH(QString, pin);
        QFETCH(QString, confirmation);
        QFETCH(bool, enabled);
        QFETCH(int, accepted);
        QFETCH(QString, status);
        Vtl15CdbDevicePin page;
        QSignalSpy accepts(&page, &Vtl15CdbDevicePin::signalAccept);
        // The model comes before the entries because the length they are measured against depends
        // on it.
        page.setAnalyzerType(type);
        page.clear();
        child<QLineEdit>(page, "lineEdit_new_pin")->setText(pin);
        child<QLineEdit>(page, "lineEdit_confirm")->setText(confirmation);
        QCOMPARE(child<QToolButton>(page, "toolButton_Ok")->isEnabled(), enabled);
        // Calls the slot instead of clicking, since a click on a disabled OK would be dropped.
        // That way the rows with OK off also show what the slot itself refuses and says.
        page.slotChangePin();
        QCOMPARE(accepts.count(), accepted);
        QCOMPARE(child<QLabel>(page, "label_status")->text(), status);
        // A status text stands for a refusal, after which both fields are empty and OK is off
        // again. The unknown model has neither a status nor an accept signal, so it enters neither
        // branch.
        if (!status.isEmpty()) {
            QVERIFY(page.pin().isEmpty());
            QVERIFY(child<QLineEdit>(page, "lineEdit_confirm")->text().isEmpty());
            QVERIFY(!child<QToolButton>(page, "toolButton_Ok")->isEnabled());
        } else if (accepted) {
            // After acceptance the page still holds the PIN, so the host can read it in answer to
            // signalAccept.
            QCOMPARE(page.pin(), pin);
        }
    }

    void offlineTitle()
    {
        Vtl15CdbDevicePin page;
        auto* group = child<QGroupBox>(page, "groupBox");
        // The title is checked in both directions, because going back online has to remove the
        // suffix again. The two spaces before PIN are part of the expected text.
        page.setOffline(true);
        QCOMPARE(group->title(), QStringLiteral("Change device  PIN code (offline)"));
        page.setOffline(false);
        QCOMPARE(group->title(), QStringLiteral("Change device  PIN code"));
    }
};

VTL_TEST_MAIN(TstVtl15CdbDevicePin)
#include "tst_vtl15cdbdevicepin.moc"
