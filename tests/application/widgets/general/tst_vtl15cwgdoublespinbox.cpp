// ctest-labels: gui
// The spin boxes of the forms: program values against held values in inverted mode, ranges with
// clamping and truncation, one report per finished edit, the report when the pointer leaves after
// a wheel change, the arrows on the left, and the editable switch.
#include "Vtl15CwgDoubleSpinBox.h"
#include "VtlSpinBox.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Vtl15;

namespace {

// An angle delta of 120 is one notch of a common wheel, so a spin box moves by one single step: 2
// becomes 2.5 with a step of 0.5. sendEvent delivers at once, so the caller can compare the value
// on the next line without running the event loop.
void sendWheelUp(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The event carries its type and nothing else, no position or button, so this suits types such as
// Enter and Leave but not mouse or key input.
void sendPlain(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Selecting first makes the typed text replace the number shown instead of being inserted into it.
// Return then finishes the edit, which is the moment the boxes decide whether to report.
template <typename Box>
void typeAndReturn(Box& box, const QString& text)
{
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace

// Most tests take the floating-point and the integer box through the same steps, so a change to
// one that is not made to the other shows up here. Calls qualified with QDoubleSpinBox:: or
// QSpinBox:: reach the held numbers; unqualified ones go through the program's side, where
// inversion applies.
class TstVtl15CwgDoubleSpinBox : public QObject
{
    Q_OBJECT

private slots:
    // Held bounds start at -10..10 and the held value at 3; the program sees them negated.
    void inverted_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("argument");
        QTest::addColumn<double>("heldMinimum");
        QTest::addColumn<double>("heldMaximum");
        QTest::addColumn<double>("heldValue");
        QTest::newRow("value") << "value" << 3.0 << -10.0 << 10.0 << -3.0;
        // The program already reads the held 3 as -3, so setting -3 must leave the held value at 3
        // and not flip its sign.
        QTest::newRow("equal value") << "value" << -3.0 << -10.0 << 10.0 << 3.0;
        // A program minimum of 2 becomes the held maximum of -2. The held 3 now lies above it and
        // is clamped to -2, which the program reads as 2.
        QTest::newRow("minimum") << "minimum" << 2.0 << -10.0 << -2.0 << -2.0;
        // A program maximum of 4 becomes the held minimum of -4; the held 3 is still inside -4..10
        // and stays.
        QTest::newRow("maximum") << "maximum" << 4.0 << -4.0 << 10.0 << 3.0;
    }

    void inverted()
    {
        QFETCH(QString, operation);
        QFETCH(double, argument);
        QFETCH(double, heldMinimum);
        QFETCH(double, heldMaximum);
        QFETCH(double, heldValue);
        Vtl15CwgDoubleSpinBox real;
        Vtl::VtlSpinBox whole;
        // The qualified base calls write the held numbers directly, which gives each row the same
        // known start whatever the class's own setters do.
        real.QDoubleSpinBox::setRange(-10, 10);
        real.QDoubleSpinBox::setValue(3);
        whole.QSpinBox::setRange(-10, 10);
        whole.QSpinBox::setValue(3);
        real.setInverted(true);
        whole.setInverted(true);
        // The flag alone converts nothing.
        QCOMPARE(real.QDoubleSpinBox::value(), 3.0);
        QCOMPARE(real.value(), -3.0);
        QCOMPARE(whole.value(), -3);

        if (operation == QLatin1String("value")) {
            real.setValue(argument);
            // The arguments in the table are whole numbers, so the cast to int loses nothing and
            // both boxes can share the expected columns.
            whole.setValue(int(argument));
        } else if (operation == QLatin1String("minimum")) {
            real.setMinimum(argument);
            whole.setMinimum(int(argument));
        } else {
            real.setMaximum(argument);
            whole.setMaximum(int(argument));
        }
        QCOMPARE(real.QDoubleSpinBox::minimum(), heldMinimum);
        QCOMPARE(real.QDoubleSpinBox::maximum(), heldMaximum);
        QCOMPARE(real.QDoubleSpinBox::value(), heldValue);
        // Negating also swaps the ends: a held range of -10..-2 is read by the program as 2..10,
        // so the minimum comes from the held maximum and the other way round.
        QCOMPARE(real.minimum(), -heldMaximum);
        QCOMPARE(real.maximum(), -heldMinimum);
        QCOMPARE(real.value(), -heldValue);
        QCOMPARE(double(whole.QSpinBox::minimum()), heldMinimum);
        QCOMPARE(double(whole.QSpinBox::maximum()), heldMaximum);
        QCOMPARE(double(whole.QSpinBox::value()), heldValue);
        QCOMPARE(double(whole.value()), -heldValue);
    }

    void invertedShowsHeldValue()
    {
        Vtl15CwgDoubleSpinBox box;
        box.setInverted(true);
        // The two program bounds end up on opposite held ends: 2 gives the held maximum -2, and 10
        // gives the held minimum -10.
        box.setMinimum(2);
        box.setMaximum(10);
        QCOMPARE(box.QDoubleSpinBox::minimum(), -10.0);
        QCOMPARE(box.QDoubleSpinBox::maximum(), -2.0);
        box.setValue(5);
        QCOMPARE(box.value(), 5.0);
        QCOMPARE(box.QDoubleSpinBox::value(), -5.0);
        // The user sees the held number, -5 with two decimals in the default locale's format,
        // while value() gives the program 5.
        QCOMPARE(box.text(), QLocale().toString(-5.0, 'f', 2));
        // range() answers in the program's terms, so it is 2..10 here and not the held -10..-2.
        QCOMPARE(box.range(), DiscreteRange(2, 10, 1));
    }

    void realRange_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        QTest::newRow("above") << 12.0 << false << 0.0 << 10.0 << 0.5 << 10.0;
        QTest::newRow("below") << -4.0 << false << 0.0 << 10.0 << 0.5 << 0.0;
        QTest::newRow("within") << 4.5 << false << 0.0 << 10.0 << 0.5 << 4.5;
        // A start of 12 is held as -12, and the range 0..10 as -10..0. The held value is clamped
        // to -10, so the program reads 10, the same end as without inversion.
        QTest::newRow("inverted above") << 12.0 << true << 0.0 << 10.0 << 0.1 << 10.0;
        // A start of -4 is held as 4, and the range 1..10 as -10..-1. Clamping gives -1, read as
        // 1.
        QTest::newRow("inverted below") << -4.0 << true << 1.0 << 10.0 << 0.1 << 1.0;
    }

    void realRange()
    {
        QFETCH(double, start);
        QFETCH(bool, inverted);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(double, value);
        Vtl15CwgDoubleSpinBox box;
        // This range is wide and symmetric so that no start value is clamped under either sign;
        // the check of value() before setRange() relies on that.
        box.QDoubleSpinBox::setRange(-100, 100);
        box.setInverted(inverted);
        box.setValue(start);
        QCOMPARE(box.value(), start);
        box.setRange(DiscreteRange(minimum, maximum, step));
        QCOMPARE(box.minimum(), minimum);
        QCOMPARE(box.maximum(), maximum);
        QCOMPARE(box.singleStep(), step);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.range(), DiscreteRange(minimum, maximum, step));
    }

    // The integer box truncates its range toward zero, on both sides of 0.
    void integerRangeTruncates_data()
    {
        QTest::addColumn<DiscreteRange>("range");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        // Truncation turns 0.9, 7.9 and 1.5 into 0, 7 and 1; rounding would give 1, 8 and 2.
        QTest::newRow("positive") << DiscreteRange(0.9, 7.9, 1.5) << 0 << 7 << 1 << 7;
        // The minimum -1.5 becomes -1, where rounding down would give -2. The step 2.7 becomes 2.
        QTest::newRow("negative minimum") << DiscreteRange(-1.5, 3.9, 2.7) << -1 << 3 << 2 << 3;
    }

    void integerRangeTruncates()
    {
        QFETCH(DiscreteRange, range);
        Vtl::VtlSpinBox box;
        // 50 fits the default range 0..99 of a QSpinBox and lies above both tested ranges, so the
        // value expected afterwards is the truncated maximum.
        box.setValue(50);
        box.setRange(range);
        QTEST(box.minimum(), "minimum");
        QTEST(box.maximum(), "maximum");
        QTEST(box.singleStep(), "step");
        QTEST(box.value(), "value");
    }

    // Return after typing reports once; Return again without a change reports nothing; a first
    // finished edit that leaves 0 reports nothing either.
    void reportPerFinishedEdit()
    {
        Vtl15CwgDoubleSpinBox real;
        Vtl::VtlSpinBox whole;
        // Without keyboard tracking the floating-point box holds back valueChanged until the edit
        // is finished; the integer box emits it while typing. signalChanged must still come once
        // per finished edit from both.
        QVERIFY(!real.keyboardTracking());
        QVERIFY(whole.keyboardTracking());
        QVERIFY(real.isGroupSeparatorShown());
        // The range has to admit 1234, since typed digits that would pass the maximum are refused,
        // and it has to contain 0 so that the starting value is not clamped away from it.
        real.setRange(DiscreteRange(-1000, 5000, 1));
        whole.setRange(DiscreteRange(-1000, 5000, 1));
        QSignalSpy realChanged(&real, &Vtl15CwgDoubleSpinBox::signalChanged);
        QSignalSpy wholeChanged(&whole, &Vtl::VtlSpinBox::signalChanged);

        QTest::keyClick(&real, Qt::Key_Return);
        QTest::keyClick(&whole, Qt::Key_Return);
        QCOMPARE(realChanged.count(), 0);
        QCOMPARE(wholeChanged.count(), 0);

        typeAndReturn(real, QStringLiteral("1234"));
        typeAndReturn(whole, QStringLiteral("1234"));
        QCOMPARE(real.value(), 1234.0);
        QCOMPARE(whole.value(), 1234);
        QCOMPARE(realChanged.count(), 1);
        QCOMPARE(wholeChanged.count(), 1);

        // The previous Return stored 1234 as the value to compare with, so this one finds no
        // difference.
        QTest::keyClick(&real, Qt::Key_Return);
        QTest::keyClick(&whole, Qt::Key_Return);
        QCOMPARE(realChanged.count(), 1);
        QCOMPARE(wholeChanged.count(), 1);
    }

    // A wheel change is reported when the pointer leaves; the finished edit then reports it again
    // because leaving stores nothing.
    void reportWhenPointerLeaves()
    {
        Vtl15CwgDoubleSpinBox box;
        box.setRange(DiscreteRange(0, 10, 0.5));
        box.setValue(2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changed(&box, &Vtl15CwgDoubleSpinBox::signalChanged);

        // Entering stores the current 2; leaving compares with it, finds 2 again and stays silent.
        sendPlain(&box, QEvent::Enter);
        sendPlain(&box, QEvent::Leave);
        QCOMPARE(changed.count(), 0);

        sendPlain(&box, QEvent::Enter);
        sendWheelUp(&box);
        QCOMPARE(box.value(), 2.5);
        QCOMPARE(changed.count(), 0);
        sendPlain(&box, QEvent::Leave);
        QCOMPARE(changed.count(), 1);
        // The stored value is still the 2 taken on entering, so 2.5 counts as a change once more.
        // This call stores 2.5, which is why the next one reports nothing.
        box.slotFinish();
        QCOMPARE(changed.count(), 2);
        box.slotFinish();
        QCOMPARE(changed.count(), 2);
    }

    // A keyboard user who changes a value the owner set back to 0 is reported: taking the focus
    // stores the value a finished edit is compared with, as entering with the pointer does.
    void keyboardEditToZeroIsReported_data()
    {
        QTest::addColumn<bool>("integer");
        QTest::newRow("floating point") << false;
        QTest::newRow("integer") << true;
    }

    void keyboardEditToZeroIsReported()
    {
        QFETCH(bool, integer);
        Vtl15CwgDoubleSpinBox real;
        Vtl::VtlSpinBox whole;
        // The common base pointer lets the same key and focus steps serve both boxes; the casts
        // give both branches of the conditional one type.
        QAbstractSpinBox* box = integer ? static_cast<QAbstractSpinBox*>(&whole)
                                        : static_cast<QAbstractSpinBox*>(&real);
        real.setRange(DiscreteRange(0, 100, 1));
        whole.setRange(DiscreteRange(0, 100, 1));
        // Setting 5 from code does not store it for comparison. Without the focus event below, the
        // typed 0 would be compared with the initial 0 and go unreported.
        real.setValue(5);
        whole.setValue(5);
        QSignalSpy realChanged(&real, &Vtl15CwgDoubleSpinBox::signalChanged);
        QSignalSpy wholeChanged(&whole, &Vtl::VtlSpinBox::signalChanged);
        QSignalSpy& changed = integer ? wholeChanged : realChanged;

        // The event is sent directly, so the test needs neither a visible window nor real keyboard
        // focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focusIn);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("0"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(integer ? double(whole.value()) : real.value(), 0.0);
        QCOMPARE(changed.count(), 1);

        // Focus taken and left again without a change reports nothing.
        QApplication::sendEvent(box, &focusIn);
        // The second focus event stored 0, the value now shown, so the count stays at 1.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
    }

    // The integer box reports a wheel change when the pointer leaves, like the floating-point one.
    void integerReportWhenPointerLeaves()
    {
        Vtl::VtlSpinBox box;
        box.setRange(DiscreteRange(0, 10, 1));
        box.setValue(2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changed(&box, &Vtl::VtlSpinBox::signalChanged);
        sendPlain(&box, QEvent::Enter);
        sendWheelUp(&box);
        QCOMPARE(box.value(), 3);
        QCOMPARE(changed.count(), 0);
        sendPlain(&box, QEvent::Leave);
        QCOMPARE(changed.count(), 1);
        // Leaving reported 3 but kept the 2 stored on entering, so the finished edit reports 3
        // again and stores it.
        box.slotFinish();
        QCOMPARE(changed.count(), 2);
        box.slotFinish();
        QCOMPARE(changed.count(), 2);
    }

    void arrowsOnTheLeft()
    {
        // With the application set to left-to-right, a right-to-left direction found below must
        // come from the boxes themselves.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        Vtl15CwgDoubleSpinBox real;
        Vtl::VtlSpinBox whole;
        for (QAbstractSpinBox* box :
             {static_cast<QAbstractSpinBox*>(&real), static_cast<QAbstractSpinBox*>(&whole)}) {
            // The mirrored layout puts the arrows on the left; the inner line edit is set back to
            // left-to-right so that the number is still edited in its usual direction.
            QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
            QCOMPARE(box->findChild<QLineEdit*>()->layoutDirection(), Qt::LeftToRight);
        }
    }

    void editable_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("buttons");
        QTest::newRow("editable") << true << int(QAbstractSpinBox::UpDownArrows);
        QTest::newRow("read only") << false << int(QAbstractSpinBox::NoButtons);
    }

    void editable()
    {
        QFETCH(bool, editable);
        QFETCH(int, buttons);
        Vtl15CwgDoubleSpinBox real;
        Vtl::VtlSpinBox whole;
        // Starting from the opposite state makes the second call a real switch, so the arrows must
        // come back after being hidden as well as disappear.
        real.setEditable(!editable);
        whole.setEditable(!editable);
        real.setEditable(editable);
        whole.setEditable(editable);
        QCOMPARE(int(real.buttonSymbols()), buttons);
        QCOMPARE(int(whole.buttonSymbols()), buttons);
        QCOMPARE(real.isReadOnly(), !editable);
        QCOMPARE(whole.isReadOnly(), !editable);
    }
};

VTL_TEST_MAIN(TstVtl15CwgDoubleSpinBox)
#include "tst_vtl15cwgdoublespinbox.moc"
