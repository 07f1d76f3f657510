// ctest-labels: gui
#include "Vtl15CdbGsmPin.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The GSM PIN page: four digits per field, OK only for a four-digit old PIN and an agreeing
// four-digit new one, and no PIN left over from an earlier use.
class TstVtl15CdbGsmPin : public QObject
{
    Q_OBJECT

    static QLineEdit* field(Vtl15CdbGsmPin& page, const char* name)
    {
        // The object names do not tell the fields apart: lineEdit_note_5 is the old PIN,
        // lineEdit_note_4 the new one and lineEdit_note_3 its confirmation, as okButton() confirms
        // through oldPin() and newPin().
        return page.findChild<QLineEdit*>(QLatin1String(name));
    }
    static QToolButton* ok(Vtl15CdbGsmPin& page)
    {
        return page.findChild<QToolButton*>(QStringLiteral("toolButton_Ok"));
    }

private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("four digits") << "1234"
                                     << "1234";
        // The fifth key is dropped and the first four digits stay, so typing too far does not
        // spoil the entry.
        QTest::newRow("no fifth digit") << "12345"
                                        << "1234";
        // Letters are refused one key at a time: 1 is kept, a dropped, 2 kept and b dropped, which
        // leaves 12.
        QTest::newRow("no letters") << "1a2b"
                                    << "12";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Vtl15CdbGsmPin page;
        // Shown before typing, because showing the page empties its fields and a widget that is
        // not visible cannot take the focus.
        page.show();
        for (const char* name : {"lineEdit_note_5", "lineEdit_note_4", "lineEdit_note_3"}) {
            QLineEdit* edit = field(page, name);
            // The echo mode changes only what is drawn; text() still gives the real characters,
            // which the comparison below relies on.
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            edit->setFocus();
            // Real key events are used because setText() does not hold the text to a validator, so
            // it would not show what the field refuses.
            QTest::keyClicks(edit, typed);
            QCOMPARE(edit->text(), kept);
        }
    }

    void okButton_data()
    {
        QTest::addColumn<QString>("oldPin");
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("complete and agreeing") << "1111"
                                               << "2222"
                                               << "2222" << true;
        // An agreeing new pair is not enough: the old PIN needs its four digits as well.
        QTest::newRow("old PIN of three digits") << "111"
                                                 << "2222"
                                                 << "2222" << false;
        QTest::newRow("confirmation differs") << "1111"
                                              << "2222"
                                              << "2223" << false;
        // Two empty fields agree, but an empty new PIN is no PIN.
        QTest::newRow("new PIN empty") << "1111"
                                       << ""
                                       << "" << false;
        // Both entries agree, so it is the length of two digits that keeps OK off.
        QTest::newRow("new PIN short") << "1111"
                                       << "22"
                                       << "22" << false;
    }
    void okButton()
    {
        QFETCH(QString, oldPin);
        QFETCH(QString, newPin);
        QFETCH(QString, confirmation);
        QFETCH(bool, enabled);
        Vtl15CdbGsmPin page;
        page.clear();
        field(page, "lineEdit_note_5")->setText(oldPin);
        field(page, "lineEdit_note_4")->setText(newPin);
        field(page, "lineEdit_note_3")->setText(confirmation);
        QCOMPARE(ok(page)->isEnabled(), enabled);
        QSignalSpy accepted(&page, &Vtl15CdbGsmPin::signalAccept);
        // The rows with OK off end with the state check above, since a click on a disabled button
        // is dropped. In the enabled row the page has to keep both PINs after the signal so that
        // the host can read them.
        if (enabled) {
            QTest::mouseClick(ok(page), Qt::LeftButton);
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(page.oldPin(), oldPin);
            QCOMPARE(page.newPin(), newPin);
        }
    }

    void disagreeingPinsAreRefused()
    {
        Vtl15CdbGsmPin page;
        field(page, "lineEdit_note_5")->setText(QStringLiteral("1111"));
        field(page, "lineEdit_note_4")->setText(QStringLiteral("2222"));
        field(page, "lineEdit_note_3")->setText(QStringLiteral("3333"));
        QSignalSpy accepted(&page, &Vtl15CdbGsmPin::signalAccept);
        // Called directly because OK is disabled for this input. The slot therefore has to compare
        // the new PINs itself and not rely on the button.
        page.slotChangePin();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_status"))->text(),
                 QStringLiteral("New pins do not match!"));
        // The refusal empties the old PIN as well, although only the new ones disagreed, so it has
        // to be typed again.
        QVERIFY(page.oldPin().isEmpty());
    }

    void showingAgainEmptiesTheFields()
    {
        Vtl15CdbGsmPin page;
        page.show();
        // Filled after the first show(), which would have emptied the fields.
        for (const char* name : {"lineEdit_note_5", "lineEdit_note_4", "lineEdit_note_3"})
            field(page, name)->setText(QStringLiteral("1234"));
        // The page has to be hidden in between: show() on a widget that is already visible sends
        // no show event, so nothing would be emptied.
        page.hide();
        page.show();
        for (const char* name : {"lineEdit_note_5", "lineEdit_note_4", "lineEdit_note_3"})
            QVERIFY2(field(page, name)->text().isEmpty(), name);
    }
};

VTL_TEST_MAIN(TstVtl15CdbGsmPin)
#include "tst_vtl15cdbgsmpin.moc"
