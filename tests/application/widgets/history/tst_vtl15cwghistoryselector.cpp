// ctest-labels: gui
// The selector of the result views: its four exclusive buttons, the view each click announces
// (again for the button already chosen) and its texts and shortcuts.
#include "Vtl15CwgHistorySelector.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// Checks the four result buttons in two ways: row by row for name, text, shortcut and starting
// state, and as a group for what a click or a direct slot call announces. The buttons are reached
// through the accessor by enum value, and the signal carries that same enum. Each test builds a
// fresh selector, which starts on General.
class TstVtl15CwgHistorySelector : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAreNamedExclusiveAndGeneralFirst_data()
    {
        // Holds the enum value as a plain int; the test casts it back, so the rows must follow the
        // numbering of the enum.
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("general") << 0 << "toolButton_General"
                                 << "General"
                                 << "Alt+G";
        QTest::newRow("measurements") << 1 << "toolButton_Measurements"
                                      << "Measurements"
                                      << "Alt+M";
        QTest::newRow("events") << 2 << "toolButton_Events"
                                << "Events"
                                << "Alt+E";
        // The object name says Settings while the text and the enum say Configuration; the lookup
        // by name depends on this difference.
        QTest::newRow("configuration") << 3 << "toolButton_Settings"
                                       << "Configuration"
                                       << "Alt+C";
    }

    void buttonsAreNamedExclusiveAndGeneralFirst()
    {
        QFETCH(int, selection);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        Vtl15CwgHistorySelector selector;
        QCOMPARE(selector.objectName(), QStringLiteral("Vtl15CwgHistorySelector"));
        QCOMPARE(selector.findChild<QGroupBox*>("groupBox")->title(),
                 QStringLiteral("Analysis results"));
        auto* button = selector.findChild<QToolButton*>(name);
        QVERIFY(button);
        // The object name and the enum value must lead to the same button.
        QCOMPARE(button,
                 selector.button(static_cast<Vtl15CwgHistorySelector::Selection>(selection)));
        QCOMPARE(button->text(), text);
        QCOMPARE(button->shortcut(), QKeySequence(shortcut));
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoExclusive());
        // Only the General row expects a checked button; the other rows confirm that theirs starts
        // unchecked.
        QCOMPARE(button->isChecked(), selection == 0);
        QCOMPARE(selector.selection(), Vtl15CwgHistorySelector::Selection_General);
        // The texts come back after a language change.
        button->setText(QString());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&selector, &change);
        QCOMPARE(button->text(), text);
    }

    void everyClickAnnouncesTheChosenView()
    {
        Vtl15CwgHistorySelector selector;
        QSignalSpy spy(&selector, &Vtl15CwgHistorySelector::signalSelectionChanged);
        selector.button(Vtl15CwgHistorySelector::Selection_Events)->click();
        QCOMPARE(selector.selection(), Vtl15CwgHistorySelector::Selection_Events);
        // Nobody unchecks General by hand; the exclusive buttons release each other.
        QVERIFY(!selector.button(Vtl15CwgHistorySelector::Selection_General)->isChecked());
        selector.button(Vtl15CwgHistorySelector::Selection_Configuration)->click();
        // The button already chosen announces itself again.
        selector.button(Vtl15CwgHistorySelector::Selection_Configuration)->click();
        // A checked exclusive button does not toggle when clicked again, so a signal tied to
        // toggling would give only two here.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).value<Vtl15CwgHistorySelector::Selection>(),
                 Vtl15CwgHistorySelector::Selection_Events);
        // Index 2 is the repeated click, which carries the same view as the click before it.
        QCOMPARE(spy.at(2).at(0).value<Vtl15CwgHistorySelector::Selection>(),
                 Vtl15CwgHistorySelector::Selection_Configuration);
    }

    void aDirectCallAnnouncesTheCheckedView()
    {
        Vtl15CwgHistorySelector selector;
        // Checked before the spy exists, so that only the slot call is counted.
        selector.button(Vtl15CwgHistorySelector::Selection_Measurements)->setChecked(true);
        QSignalSpy spy(&selector, &Vtl15CwgHistorySelector::signalSelectionChanged);
        // The slot takes no argument and finds the view from the button that is checked.
        selector.slotAnyToggled();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(selector.selection(), Vtl15CwgHistorySelector::Selection_Measurements);
    }
};

VTL_TEST_MAIN(TstVtl15CwgHistorySelector)
#include "tst_vtl15cwghistoryselector.moc"
