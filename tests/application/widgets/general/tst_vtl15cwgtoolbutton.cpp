// ctest-labels: gui
// The tool button with a caption label: the caption's clicks are the button's, rich text shows
// in the label, and a non-interactive button ignores clicks and keys but still shows its state.
#include "Vtl15CwgToolButton.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace Vtl15;

// Each test makes its own button. Interactive is a flag separate from Qt's enabled state, and most
// checks here depend on that difference.
class TstVtl15CwgToolButton : public QObject
{
    Q_OBJECT

private slots:
    void theCaptionIsALabel()
    {
        Vtl15CwgToolButton button;
        button.setText(QStringLiteral("U<sub>L1</sub>"));
        // The base text is a single space and the markup lives only in the label, because a tool
        // button draws its own text literally and would show the tags.
        QCOMPARE(button.text(), QStringLiteral(" "));
        QCOMPARE(button.captionText(), QStringLiteral("U<sub>L1</sub>"));
        // With AutoText the label itself decides whether a caption is plain or rich, so "Start"
        // and "U<sub>L1</sub>" both work through the same setter.
        QCOMPARE(button.captionLabel()->textFormat(), Qt::AutoText);
        QCOMPARE(button.iconArea()->size(), QSize(22, 20));
        // A new icon size must fix the area's minimum and maximum together; with only one of them
        // set, a layout could still stretch or shrink the area.
        button.setIconSize(QSize(32, 26));
        QCOMPARE(button.iconSize(), QSize(32, 26));
        QCOMPARE(button.iconArea()->minimumSize(), QSize(32, 26));
        QCOMPARE(button.iconArea()->maximumSize(), QSize(32, 26));
    }

    // Clicking the button or its caption toggles it while interactive, and nothing otherwise;
    // a state set by code shows either way.
    void clicksFollowTheInteractiveFlag_data()
    {
        // The clicks column is the count after one mouse click, and the test reuses it for the
        // checked state and for the key press.
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("onCaption");
        QTest::addColumn<int>("clicks");
        QTest::newRow("button") << true << false << 1;
        QTest::newRow("caption") << true << true << 1;
        QTest::newRow("button, not interactive") << false << false << 0;
        QTest::newRow("caption, not interactive") << false << true << 0;
    }

    void clicksFollowTheInteractiveFlag()
    {
        QFETCH(bool, interactive);
        QFETCH(bool, onCaption);
        QFETCH(int, clicks);
        Vtl15CwgToolButton button;
        // A checkable button turns each accepted click into a visible state change, so the test
        // can compare the signal count with the state.
        button.setCheckable(true);
        button.setText(QStringLiteral("Start"));
        button.resize(120, 32);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setInteractive(interactive);
        QSignalSpy spy(&button, &QAbstractButton::clicked);
        // Both branches of the conditional need one common pointer type, hence the cast to
        // QWidget.
        QWidget* target = onCaption ? static_cast<QWidget*>(button.captionLabel()) : &button;
        // The point is in the target's own coordinates: two pixels inside the label's left edge,
        // or three pixels from the button's right edge, which is (117, 16) at 120 by 32.
        const QPoint inside = onCaption ? QPoint(2, button.captionLabel()->height() / 2)
                                        : QPoint(button.width() - 3, button.height() / 2);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(button.isChecked(), clicks == 1);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        // Space counts as a second click only while interactive, so the total is 2 or 0. The
        // second click also toggles the button off again, which makes the setChecked below a real
        // change in every row.
        QCOMPARE(spy.count(), 2 * clicks);
        button.setChecked(true);
        QVERIFY(button.isChecked());
        // The button refuses input without being disabled, so it must still report itself as
        // enabled.
        QVERIFY(button.isEnabled());
    }

    // Every input a non-interactive button refuses: mouse, keys, focus, entering and leaving, and
    // the hover from entering.
    void notInteractiveRefusesInput_data()
    {
        QTest::addColumn<int>("type");
        // These are QEvent::Type values; the test sends 2 to 5 as mouse, 6 and 7 as key, 8 and 9
        // as focus and 127 as hover events, and 10 and 11 as plain ones.
        for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 127})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void notInteractiveRefusesInput()
    {
        QFETCH(int, type);
        const auto eventType = QEvent::Type(type);
        Vtl15CwgToolButton button;
        button.setInteractive(false);
        // An event handler casts the event to the class that belongs to its type, so the object
        // sent must be of that class. All candidates are built on the stack and outlive the send;
        // only one of them is used.
        QMouseEvent mouse(eventType, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QKeyEvent key(eventType, Qt::Key_Space, Qt::NoModifier);
        QFocusEvent focus(eventType);
        QHoverEvent hover(eventType, QPointF(5, 5), QPointF(-1, -1));
        QEvent plain(eventType);
        QEvent* event = &plain;
        if (type >= 2 && type <= 5)
            event = &mouse;
        else if (type == 6 || type == 7)
            event = &key;
        else if (type == 8 || type == 9)
            event = &focus;
        else if (type == 127)
            event = &hover;
        // sendEvent passes back what the receiver answered, so false means the button did not
        // handle the event. The button has no parent that could take it instead.
        QVERIFY(!QApplication::sendEvent(&button, event));
        QVERIFY(!button.isDown());
    }

    // A non-interactive button shows no hover from entering, but its tooltip still comes up.
    void notInteractiveKeepsTooltipsOnly()
    {
        Vtl15CwgToolButton button;
        // QWidget ignores a tooltip event when it has no tooltip text, so the text is needed for
        // the last check to hold.
        button.setToolTip(QStringLiteral("Beginning"));
        button.resize(120, 32);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The same events go to the same button in both modes; the interactive round shows that a
        // refusal in the second comes from the flag and not from the events.
        for (bool interactive : {true, false}) {
            button.setInteractive(interactive);
            QEvent enter(QEvent::Enter);
            QHoverEvent hover(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
            QCOMPARE(QApplication::sendEvent(&button, &enter), interactive);
            QCOMPARE(QApplication::sendEvent(&button, &hover), interactive);
            QVERIFY(QApplication::sendEvent(&button, &tip));
        }
    }
};

VTL_TEST_MAIN(TstVtl15CwgToolButton)
#include "tst_vtl15cwgtoolbutton.moc"
