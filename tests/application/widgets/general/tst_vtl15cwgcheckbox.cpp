// ctest-labels: gui
// The check boxes of the forms: a non-interactive box refuses the user's input but keeps its look
// and can be set by code; the rich-text check box passes on its box's signals, can be set silently
// and renders its text as rich text.
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgCheckBoxHtml.h"
#include "VtlTest.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QHoverEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <memory>

using namespace Vtl15;

namespace {

// An event of the given type of the class its receivers expect.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return std::make_unique<QHoverEvent>(type, QPointF(2, 2), QPointF(1, 1));
    case QEvent::FocusIn:
    case QEvent::FocusOut: return std::make_unique<QFocusEvent>(type);
    default: return std::make_unique<QEvent>(type);
    }
}

} // namespace

class TstVtl15CwgCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void userInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("checked");
        for (const bool interactive : {true, false}) {
            const char* tag = interactive ? "interactive" : "locked";
            QTest::addRow("%s click", tag) << "click" << interactive << interactive;
            QTest::addRow("%s space", tag) << "space" << interactive << interactive;
            QTest::addRow("%s code", tag) << "code" << interactive << true;
        }
    }

    void userInput()
    {
        QFETCH(QString, input);
        QFETCH(bool, interactive);
        QFETCH(bool, checked);
        QWidget host;
        auto* box = new Vtl15CwgCheckBox(&host);
        box->setText(QStringLiteral("Keyboard lock"));
        box->setInteractive(interactive);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy toggled(box, &QCheckBox::toggled);

        if (input == QLatin1String("click"))
            QTest::mouseClick(box, Qt::LeftButton);
        else if (input == QLatin1String("space"))
            QTest::keyClick(box, Qt::Key_Space);
        else
            box->setChecked(true);

        QCOMPARE(box->isChecked(), checked);
        QCOMPARE(toggled.count(), checked ? 1 : 0);
        // The locked box keeps its enabled look.
        QVERIFY(box->isEnabled());
    }

    // Which events a locked box still handles: focus changes and hovering in are refused, the
    // wheel, Enter, hovering out and paint events still reach it.
    void lockedEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("handled");
        QTest::newRow("focus in") << int(QEvent::FocusIn) << false;
        QTest::newRow("focus out") << int(QEvent::FocusOut) << false;
        QTest::newRow("leave") << int(QEvent::Leave) << false;
        QTest::newRow("hover enter") << int(QEvent::HoverEnter) << false;
        QTest::newRow("enter") << int(QEvent::Enter) << true;
        QTest::newRow("hover leave") << int(QEvent::HoverLeave) << true;
    }

    void lockedEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, handled);
        Vtl15CwgCheckBox box;
        box.setAttribute(Qt::WA_Hover);
        box.setInteractive(false);
        const std::unique_ptr<QEvent> event = makeEvent(static_cast<QEvent::Type>(type));
        QCOMPARE(QCoreApplication::sendEvent(&box, event.get()), handled);
        box.setInteractive(true);
        QVERIFY(QCoreApplication::sendEvent(&box, event.get()));
    }

    void htmlSignals_data()
    {
        QTest::addColumn<bool>("silently");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("set") << false << 2;
        QTest::newRow("set silently") << true << 0;
    }

    void htmlSignals()
    {
        QFETCH(bool, silently);
        QFETCH(int, signalCount);
        Vtl15CwgCheckBoxHtml box;
        QSignalSpy state(&box, &Vtl15CwgCheckBoxHtml::signalStateChanged);
        QSignalSpy toggled(&box, &Vtl15CwgCheckBoxHtml::signalToggled);
        QSignalSpy clicked(&box, &Vtl15CwgCheckBoxHtml::signalClicked);
        if (silently)
            box.setCheckedSilently(true);
        else
            box.setChecked(true);
        QVERIFY(box.isChecked());
        QCOMPARE(state.count() + toggled.count() + clicked.count(), signalCount);
        if (!silently) {
            QCOMPARE(state.first().first().toInt(), int(Qt::Checked));
            QCOMPARE(toggled.first().first().toBool(), true);
        }
    }

    // A click on the box is passed on in full; a click on the label changes nothing.
    void htmlClicks()
    {
        Vtl15CwgCheckBoxHtml box;
        box.setText(QStringLiteral("U<sub>L1</sub> <b>dips</b>"));
        box.resize(200, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* check = box.findChild<QCheckBox*>();
        auto* label = box.findChild<QLabel*>();
        QVERIFY(check && label);
        QCOMPARE(label->textFormat(), Qt::RichText);
        QCOMPARE(box.text(), QStringLiteral("U<sub>L1</sub> <b>dips</b>"));

        QSignalSpy pressed(&box, &Vtl15CwgCheckBoxHtml::signalPressed);
        QSignalSpy released(&box, &Vtl15CwgCheckBoxHtml::signalReleased);
        QSignalSpy clicked(&box, &Vtl15CwgCheckBoxHtml::signalClicked);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!box.isChecked());
        QCOMPARE(clicked.count(), 0);

        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(box.isChecked());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toBool(), true);
    }
};

VTL_TEST_MAIN(TstVtl15CwgCheckBox)
#include "tst_vtl15cwgcheckbox.moc"
