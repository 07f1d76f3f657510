// ctest-labels: gui
// The combo box of the forms: only the user's choices are reported, a non-interactive box refuses
// the input that would open or change it and paints as a flat label, and the per-item integers.
#include "Vtl15CwgComboBox.h"
#include "VtlTest.h"

#include <QtCore/QStringListModel>
#include <QtGui/QFocusEvent>
#include <QtGui/QHoverEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>

#include <memory>

using namespace Vtl15;

namespace {

QStringList threeItems()
{
    return {QStringLiteral("6 months"), QStringLiteral("12 months"), QStringLiteral("18 months")};
}

// Sends one wheel notch towards the user: an angle delta of -120 asks a combo box for the next
// item, here from index 0 to 1. The event goes straight to the widget, so the real mouse position
// plays no part.
void sendWheelDown(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// An event of the given type of the class its receivers expect.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    // Qt's handlers cast an event to the class that belongs to its type. A plain QEvent carrying a
    // hover or focus type would therefore be read as an object it is not.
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

// Drives the combo box through real input events, through calls from code and through painting.
// Most tests set the box up in one mode and compare its index, its reports or its picture; the
// data rows hold the expected result for each mode.
class TstVtl15CwgComboBox : public QObject
{
    Q_OBJECT

private slots:
    void clampedIndex_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("current");
        // Three items have the indexes 0 to 2, so 99 is cut down to 2.
        QTest::newRow("beyond the last") << 3 << 99 << 2;
        QTest::newRow("within") << 3 << 1 << 1;
        // -1 means no current item and is kept; it is not raised to 0.
        QTest::newRow("no current item asked") << 3 << -1 << -1;
        // With no items there is no last index to clamp to, and the result is -1.
        QTest::newRow("empty box") << 0 << 1 << -1;
    }

    void clampedIndex()
    {
        QFETCH(int, items);
        QFETCH(int, index);
        QFETCH(int, current);
        Vtl15CwgComboBox box;
        box.addItems(threeItems().mid(0, items));
        // Adding items to an empty combo box makes item 0 current. Starting from -1 means that an
        // expected index of 1 or 2 can only come from the clamped call.
        box.setCurrentIndex(-1);
        box.setCurrentIndexClamped(index);
        QCOMPARE(box.currentIndex(), current);
    }

    // The user's input changes the box and is reported; while non-interactive the same input
    // changes nothing and opens nothing. Code always changes the shown text and is never reported.
    void userInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("opened");
        // Each input runs in both modes. A key or wheel step moves an interactive box from item 0
        // to 1 with one report; a locked box stays at 0 with none.
        for (const bool interactive : {true, false}) {
            const char* tag = interactive ? "interactive" : "locked";
            QTest::addRow("%s key down", tag)
                << "key" << interactive << (interactive ? 1 : 0) << (interactive ? 1 : 0) << false;
            QTest::addRow("%s wheel", tag) << "wheel" << interactive << (interactive ? 1 : 0)
                                           << (interactive ? 1 : 0) << false;
            // A click only opens the list and chooses nothing, so the index stays 0 even in the
            // interactive box.
            QTest::addRow("%s click", tag) << "click" << interactive << 0 << 0 << interactive;
            // The mode does not matter for code: index 2 is reached either way and nothing is
            // reported.
            QTest::addRow("%s code", tag) << "code" << interactive << 2 << 0 << false;
        }
    }

    void userInput()
    {
        QFETCH(QString, input);
        QFETCH(bool, interactive);
        QFETCH(int, index);
        QFETCH(int, reports);
        QFETCH(bool, opened);
        Vtl15CwgComboBox box;
        box.addItems(threeItems());
        box.setInteractive(interactive);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Attached after the items are added and the box is shown, so only the input below is
        // counted.
        QSignalSpy changed(&box, &Vtl15CwgComboBox::signalChanged);

        if (input == QLatin1String("key"))
            QTest::keyClick(&box, Qt::Key_Down);
        else if (input == QLatin1String("wheel"))
            sendWheelDown(&box);
        else if (input == QLatin1String("click"))
            QTest::mouseClick(&box, Qt::LeftButton);
        else
            box.setCurrentIndex(2);

        QCOMPARE(box.currentIndex(), index);
        // The shown text is compared as well, since it must follow the index in both modes.
        QCOMPARE(box.currentText(), threeItems().at(index));
        QCOMPARE(changed.count(), reports);
        QCOMPARE(box.view()->isVisible(), opened);
        // Closes the list that the interactive click has opened, before the box goes out of scope.
        box.hidePopup();
    }

    // Releases and moves still reach a locked box; presses, focus and hovering do not.
    void lockedEvents_data()
    {
        // The expected value is what sendEvent returns: false for an event the locked box turns
        // away, true for one it passes on for normal handling.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("handled");
        QTest::newRow("focus in") << int(QEvent::FocusIn) << false;
        QTest::newRow("enter") << int(QEvent::Enter) << false;
        QTest::newRow("hover enter") << int(QEvent::HoverEnter) << false;
        QTest::newRow("focus out") << int(QEvent::FocusOut) << false;
        QTest::newRow("leave") << int(QEvent::Leave) << false;
        QTest::newRow("hover leave") << int(QEvent::HoverLeave) << false;
        QTest::newRow("hover move") << int(QEvent::HoverMove) << false;
        // The counter-example: a type outside the refused ones must still be handled.
        QTest::newRow("show") << int(QEvent::Show) << true;
    }

    void lockedEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, handled);
        Vtl15CwgComboBox box;
        box.setInteractive(false);
        // sendEvent does not take ownership, unlike postEvent, so the pointer keeps the event and
        // frees it at the end.
        const std::unique_ptr<QEvent> event = makeEvent(static_cast<QEvent::Type>(type));
        QCOMPARE(QCoreApplication::sendEvent(&box, event.get()), handled);
    }

    // A locked box is drawn without frame and arrow: its picture differs from the interactive one
    // while showing the same text.
    void lockedPaintsAsLabel()
    {
        Vtl15CwgComboBox box;
        box.addItems(threeItems());
        // A fixed size gives all pictures the same dimensions, so a difference can only come from
        // the way the box is drawn.
        box.resize(140, 28);
        const QImage interactive = box.grab().toImage();
        box.setInteractive(false);
        const QImage locked = box.grab().toImage();
        QVERIFY(interactive != locked);
        box.setInteractive(true);
        // Unlocking must bring back the first picture exactly, with nothing left over from the
        // flat look.
        QCOMPARE(box.grab().toImage(), interactive);
    }

    void itemData()
    {
        Vtl15CwgComboBox box;
        // An empty box has no current item and answers 0, the same as an item without an integer.
        QCOMPARE(box.currentItemData(), 0);
        box.addDataItem(QStringLiteral("week"), 7);
        // The false adds the item without any flags: the user cannot choose it, but code can still
        // make it current and read its 30.
        box.addDataItem(QStringLiteral("month"), 30, false);
        box.addItem(QStringLiteral("plain"));
        QCOMPARE(box.count(), 3);
        // The first item added became current by itself, hence the 7.
        QCOMPARE(box.currentItemData(), 7);
        box.setCurrentIndex(1);
        QCOMPARE(box.currentItemData(), 30);
        box.setCurrentIndex(2);
        QCOMPARE(box.currentItemData(), 0);
        box.setCurrentIndex(-1);
        QCOMPARE(box.currentItemData(), 0);

        // Item flags are reachable only through the standard item model, which a QComboBox has by
        // default.
        auto* items = qobject_cast<QStandardItemModel*>(box.model());
        QVERIFY(items);
        QCOMPARE(items->item(0)->flags() & Qt::ItemIsEnabled, Qt::ItemIsEnabled);
        QCOMPARE(items->item(1)->flags(), Qt::NoItemFlags);

        // Another model is left alone.
        QStringListModel names(threeItems());
        // A string list model is not a standard item model, so addDataItem has to leave it
        // unchanged: the count stays at the three names.
        box.setModel(&names);
        box.addDataItem(QStringLiteral("ignored"), 1);
        QCOMPARE(box.count(), 3);
    }
};

VTL_TEST_MAIN(TstVtl15CwgComboBox)
#include "tst_vtl15cwgcombobox.moc"
