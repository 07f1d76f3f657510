// ctest-labels: gui
#include "Vtl15CdbSimCardUnlock.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The SIM card unlock dialog: OK needs a PUK and a PIN of 4 to 8 digits each; Cancel signals,
// closes, and the next show starts empty.
class TstVtl15CdbSimCardUnlock : public QObject
{
    Q_OBJECT

private slots:
    // One row has two valid codes; each of the others spoils a single field, so a disabled OK can
    // be traced to that field. The PUK fails both when empty and when too short.
    void codes_data()
    {
        QTest::addColumn<QString>("puk");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both valid") << "12345678"
                                    << "1234" << true;
        QTest::newRow("PUK empty") << ""
                                   << "1234" << false;
        QTest::newRow("PUK of three digits") << "123"
                                             << "1234" << false;
        QTest::newRow("PIN of three digits") << "12345678"
                                             << "123" << false;
    }
    void codes()
    {
        QFETCH(QString, puk);
        QFETCH(QString, pin);
        QFETCH(bool, enabled);
        Vtl15CdbSimCardUnlock dialog;
        dialog.show();
        auto* pukField = dialog.findChild<QLineEdit*>(QStringLiteral("le_puk"));
        auto* pinField = dialog.findChild<QLineEdit*>(QStringLiteral("le_pin"));
        QCOMPARE(pukField->echoMode(), QLineEdit::Password);
        QCOMPARE(pinField->echoMode(), QLineEdit::Password);
        // The codes are set directly and not typed, as only the resulting state matters here and
        // not the filtering of keys.
        pukField->setText(puk);
        pinField->setText(pin);
        QCOMPARE(dialog.findChild<QToolButton*>(QStringLiteral("toolButton_Ok"))->isEnabled(),
                 enabled);
        // The getters return the field texts as they are, even when a code is too short and OK is
        // disabled.
        QCOMPARE(dialog.puk(), puk);
        QCOMPARE(dialog.pin(), pin);
    }

    void cancelClosesAndTheNextShowIsEmpty()
    {
        Vtl15CdbSimCardUnlock dialog;
        dialog.show();
        QSignalSpy rejected(&dialog, &Vtl15CdbSimCardUnlock::signalReject);
        QSignalSpy accepted(&dialog, &Vtl15CdbSimCardUnlock::signalAccept);
        // Both codes are valid, so OK would be available before Cancel is clicked. That gives the
        // last check its meaning: OK must be disabled again after the fields were emptied.
        dialog.findChild<QLineEdit*>(QStringLiteral("le_puk"))->setText(QStringLiteral("12345678"));
        dialog.findChild<QLineEdit*>(QStringLiteral("le_pin"))->setText(QStringLiteral("1234"));
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("toolButton_Cancel")),
                          Qt::LeftButton);
        // Cancel must send its own signal exactly once and never the accepting one, even though
        // the codes would have been valid.
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!dialog.isVisible());
        // The same object is shown again, since a new dialog would start empty anyway.
        dialog.show();
        QVERIFY(dialog.puk().isEmpty());
        QVERIFY(dialog.pin().isEmpty());
        QVERIFY(!dialog.findChild<QToolButton*>(QStringLiteral("toolButton_Ok"))->isEnabled());
    }
};

VTL_TEST_MAIN(TstVtl15CdbSimCardUnlock)
#include "tst_vtl15cdbsimcardunlock.moc"
