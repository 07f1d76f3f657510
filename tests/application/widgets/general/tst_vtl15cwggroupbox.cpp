// ctest-labels: gui
// The group box of the forms: made non-interactive, its own check box cannot be toggled by mouse
// or keyboard while its children still take input; the events it refuses.
#include "Vtl15CwgGroupBox.h"
#include "VtlTest.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QHoverEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;

namespace {

// Where the box's own check box is drawn.
QPoint checkBoxCentre(QGroupBox& box)
{
    // QGroupBox's own initStyleOption is protected, so the option is filled by hand. The style
    // needs the check box and label flags and the title to lay out the title line. The result is
    // in the box's coordinates, as mouseClick expects.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = QStyleOptionFrame::None;
    option.text = box.title();
    option.lineWidth = 1;
    option.state |= QStyle::State_On;
    return box.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box)
        .center();
}

// Handlers cast an event to the class that belongs to its type, so mouse, key, focus and hover
// types must be built as that class and not as a bare QEvent. The caller keeps ownership, since
// sendEvent does not delete what it delivers.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                             Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier);
    case QEvent::FocusIn:
    case QEvent::FocusOut: return std::make_unique<QFocusEvent>(type);
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return std::make_unique<QHoverEvent>(type, QPointF(2, 2), QPointF(1, 1));
    default: return std::make_unique<QEvent>(type);
    }
}

} // namespace

// The lock is tested as a filter on events sent to the box itself: setters called from code and
// events delivered straight to a child widget do not pass through it.
class TstVtl15CwgGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void userToggle_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("checkedAfter");
        // The box starts checked, so false in the last column means the input toggled it and true
        // means it was ignored.
        QTest::newRow("interactive click") << true << "click" << false;
        QTest::newRow("interactive space") << true << "space" << false;
        QTest::newRow("locked click") << false << "click" << true;
        QTest::newRow("locked space") << false << "space" << true;
    }

    void userToggle()
    {
        QFETCH(bool, interactive);
        QFETCH(QString, input);
        QFETCH(bool, checkedAfter);
        Vtl15CwgGroupBox box;
        box.setTitle(QStringLiteral("Minimum current"));
        box.setCheckable(true);
        box.setChecked(true);
        auto* layout = new QVBoxLayout(&box);
        auto* child = new QCheckBox(QStringLiteral("child"), &box);
        layout->addWidget(child);
        box.resize(240, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setInteractive(interactive);
        QCOMPARE(box.isInteractive(), interactive);
        // The spy is made after setChecked(true), so it counts the toggle caused by the user's
        // input and not the one from the setup.
        QSignalSpy toggled(&box, &QGroupBox::toggled);

        if (input == QLatin1String("click")) {
            QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, checkBoxCentre(box));
        } else {
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_Space);
        }
        QCOMPARE(box.isChecked(), checkedAfter);
        QCOMPARE(toggled.count(), checkedAfter ? 0 : 1);

        // The children are not affected; code still sets the box.
        box.setChecked(true);
        // An unchecked checkable group box disables its children. The interactive rows have just
        // unchecked it, so without the setChecked(true) before this click the child would ignore
        // the mouse.
        QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QVERIFY(child->isChecked());
        box.setChecked(false);
        QVERIFY(!box.isChecked());
    }

    // Style sheets and casts see a subclass as a QGroupBox: the box adds no meta-object.
    void noMetaObjectOfItsOwn()
    {
        Vtl15CwgGroupBox box;
        // metaObject() gives the nearest class that has Q_OBJECT. Adding the macro to the subclass
        // would change this address and fail here.
        QCOMPARE(box.metaObject(), &QGroupBox::staticMetaObject);
        QVERIFY(box.inherits("QGroupBox"));
    }

    void refusedEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("refused");
        for (QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
              QEvent::MouseMove, QEvent::KeyPress, QEvent::KeyRelease, QEvent::FocusIn,
              QEvent::FocusOut, QEvent::Leave, QEvent::HoverEnter, QEvent::HoverMove})
            QTest::addRow("refused %d", int(type)) << int(type) << true;
        // The pairs are split: Enter passes while Leave is refused, and HoverLeave passes while
        // HoverEnter and HoverMove are refused.
        for (QEvent::Type type : {QEvent::Enter, QEvent::HoverLeave, QEvent::Show, QEvent::Hide})
            QTest::addRow("passed %d", int(type)) << int(type) << false;
    }

    // Refused events come back unhandled, so they travel on to the parent; the others reach the
    // group box, which handles them.
    void refusedEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, refused);
        Vtl15CwgGroupBox box;
        // Nothing here makes the box checkable, so the refusal has to depend on the interactive
        // flag alone.
        box.setInteractive(false);
        const std::unique_ptr<QEvent> event = makeEvent(QEvent::Type(type));
        // sendEvent returns whether the event was handled. The box has no parent that could take a
        // refused event, so the result is its own answer.
        QCOMPARE(QCoreApplication::sendEvent(&box, event.get()), !refused);
        box.setInteractive(true);
        // A fresh event is used because delivery can change an event's accepted state. The same
        // type must now be handled, which shows that the flag caused the refusal and not the
        // event.
        const std::unique_ptr<QEvent> again = makeEvent(QEvent::Type(type));
        QVERIFY(QCoreApplication::sendEvent(&box, again.get()));
    }
};

VTL_TEST_MAIN(TstVtl15CwgGroupBox)
#include "tst_vtl15cwggroupbox.moc"
