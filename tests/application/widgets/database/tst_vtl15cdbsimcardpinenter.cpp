// ctest-labels: gui
#include "Vtl15CdbSimCardPinEnter.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The SIM card PIN dialog: 4 to 8 digits, modeless, the PIN still readable when OK has closed
// the dialog, and empty again at the next show.
class TstVtl15CdbSimCardPinEnter : public QObject
{
    Q_OBJECT

private slots:
    // OK depends on the text the field has kept and not on what was typed.
    void pinForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("three digits") << "123"
                                      << "123" << false;
        QTest::newRow("four digits") << "1234"
                                     << "1234" << true;
        QTest::newRow("eight digits") << "12345678"
                                      << "12345678" << true;
        // The ninth key is dropped and the first eight digits stay, so the PIN is still valid.
        QTest::newRow("no ninth digit") << "123456789"
                                        << "12345678" << true;
        // The letter is skipped without blocking the digits after it: "12a34" becomes "1234",
        // which has four digits and enables OK.
        QTest::newRow("no letters") << "12a34"
                                    << "1234" << true;
    }
    void pinForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, enabled);
        Vtl15CdbSimCardPinEnter dialog;
        QVERIFY(!dialog.isModal());
        dialog.show();
        auto* pin = dialog.findChild<QLineEdit*>(QStringLiteral("le_pin"));
        auto* ok = dialog.findChild<QToolButton*>(QStringLiteral("toolButton_Ok"));
        QCOMPARE(pin->echoMode(), QLineEdit::Password);
        QVERIFY(!ok->isEnabled());
        pin->setFocus();
        // Real key events are needed here, since QLineEdit applies a validator to typed input but
        // not to setText.
        QTest::keyClicks(pin, typed);
        QCOMPARE(pin->text(), kept);
        QCOMPARE(ok->isEnabled(), enabled);
    }

    void okSignalsThenCloses()
    {
        Vtl15CdbSimCardPinEnter dialog;
        dialog.show();
        QString seen;
        // The PIN is read inside the handler, at the moment of the signal, as a receiver of the
        // dialog would do it.
        connect(&dialog, &Vtl15CdbSimCardPinEnter::signalAccept, this,
                [&] { seen = dialog.pin(); });
        dialog.findChild<QLineEdit*>(QStringLiteral("le_pin"))->setText(QStringLiteral("4321"));
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("toolButton_Ok")),
                          Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("4321"));
        QVERIFY(!dialog.isVisible());
        // Closing must not clear the field, because a caller may ask for the PIN only after the
        // dialog has gone. Clearing belongs to the next show, which is checked on the same object.
        QCOMPARE(dialog.pin(), QStringLiteral("4321"));
        dialog.show();
        QVERIFY(dialog.pin().isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CdbSimCardPinEnter)
#include "tst_vtl15cdbsimcardpinenter.moc"
