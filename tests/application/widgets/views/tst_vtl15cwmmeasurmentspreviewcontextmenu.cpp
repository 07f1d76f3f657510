// ctest-labels: gui
// The context menu of the measurements table: its entries, the column-width switch, and the
// standard keys that select and copy while a child of the table has focus.
#include "Vtl15CwmMeasurmentsPreviewContextMenu.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Vtl15;

// Builds the menu on a bare QWidget standing in for the table and watches its signals with
// QSignalSpy. Each test makes its own table and menu, so no checked state or signal count carries
// over. Requests are raised first through the menu's actions and then by key presses sent to a
// focused child, and both routes must end in the same signals.
class TstMeasurmentsPreviewContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries()
    {
        QWidget table;
        Vtl15CwmMeasurmentsPreviewContextMenu menu(&table);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions.at(0)->text(), QString("Column width auto-adjustment"));
        QVERIFY(actions.at(0)->isChecked());
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), QString("Select all"));
        QCOMPARE(actions.at(3)->text(), QString("Copy to clipboard"));
        // The copy entry carries no shortcut of its own, so the key presses tested further down
        // have to reach the signal by another way than this action.
        QVERIFY(actions.at(3)->shortcut().isEmpty());
    }

    void autoResizeToggles()
    {
        QWidget table;
        Vtl15CwmMeasurmentsPreviewContextMenu menu(&table);
        QSignalSpy spy(&menu, &Vtl15CwmAnalysisGeneralContextMenu::signalAutoResizeChanged);
        menu.autoResizeAction()->trigger();
        menu.autoResizeAction()->trigger();
        QCOMPARE(spy.count(), 2);
        // The entry starts checked, so the first trigger unchecks it and reports false, and the
        // second reports true.
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    void actionsAndKeysSignal()
    {
        QWidget table;
        auto* child = new QWidget(&table);
        child->setFocusPolicy(Qt::StrongFocus);
        (new QVBoxLayout(&table))->addWidget(child);
        Vtl15CwmMeasurmentsPreviewContextMenu menu(&table);
        QSignalSpy copies(&menu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalCopyToClipboard);
        QSignalSpy selects(&menu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalSelectAll);
        menu.copyAction()->trigger();
        menu.selectAllAction()->trigger();
        QCOMPARE(copies.count(), 1);
        QCOMPARE(selects.count(), 1);

        table.show();
        QApplication::setActiveWindow(&table);
        // A child gets keyboard focus only in the active window, so the test waits for activation
        // before it calls setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&table));
        child->setFocus();
        QTest::keySequence(child, QKeySequence(QKeySequence::Copy));
        QTest::keySequence(child, QKeySequence(QKeySequence::SelectAll));
        // The counts include the earlier triggers: one from the action plus one from the key makes
        // 2.
        QCOMPARE(copies.count(), 2);
        QCOMPARE(selects.count(), 2);
        QVERIFY(!menu.isVisible());
    }
};

VTL_TEST_MAIN(TstMeasurmentsPreviewContextMenu)
#include "tst_vtl15cwmmeasurmentspreviewcontextmenu.moc"
