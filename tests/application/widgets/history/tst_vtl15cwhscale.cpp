// ctest-labels: gui
// The scale pop-up menu: one checkable entry per choice with its id, checking by id (two entries
// of one id both), every change reporting the state of all entries in menu order, and clearing.
#include "Vtl15CwhScale.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

using namespace Vtl15;

// Drives a scale chooser through its public calls and reads the result back from the actions of
// its menu, its list of choices and its change signal. Every test builds its own owner widget and
// chooser, so nothing carries over between tests. The owner is the menu's parent, which ties the
// menu's lifetime to that widget and not to the chooser.
class TestVtl15CwhScale : public QObject
{
    Q_OBJECT

private slots:
    void choicesBecomeCheckableEntries()
    {
        QWidget owner;
        Vtl15CwhScale scale(&owner);
        scale.addChoice(QStringLiteral("Linear"), 1);
        scale.addChoice(QStringLiteral("Logarithmic"), 2);
        const QList<QAction*> actions = scale.menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Logarithmic"));
        QCOMPARE(actions.at(1)->data().toInt(), 2);
        QVERIFY(actions.at(0)->isCheckable());
        QCOMPARE(scale.menu()->parentWidget(), &owner);
    }

    void checkingReportsEveryEntry()
    {
        QWidget owner;
        Vtl15CwhScale scale(&owner);
        scale.addChoice(QStringLiteral("a"), 5);
        scale.addChoice(QStringLiteral("b"), 7);
        scale.addChoice(QStringLiteral("c"), 5);
        // The spy starts after the entries are added, so it counts only what the checking emits.
        QSignalSpy changes(&scale, &Vtl15CwhScale::signalScaleChanged);
        scale.setChoiceChecked(1, 5);
        const QList<QAction*> actions = scale.menu()->actions();
        QVERIFY(actions.at(0)->isChecked());
        QVERIFY(!actions.at(1)->isChecked());
        QVERIFY(actions.at(2)->isChecked());
        // Two entries changed, each change reports all three entries.
        QCOMPARE(changes.count(), 6);
        // Signals 0 to 2 belong to the first change and 3 to 5 to the second, when both entries
        // with id 5 are checked. The count compared above leaves the test on a mismatch, which
        // keeps these indexes in range.
        const QList<QVariant> last3[] = {changes.at(3), changes.at(4), changes.at(5)};
        QCOMPARE(last3[0], (QList<QVariant>{1, 5}));
        QCOMPARE(last3[1], (QList<QVariant>{0, 7}));
        QCOMPARE(last3[2], (QList<QVariant>{1, 5}));
        changes.clear();
        scale.setChoiceChecked(0, 5);
        QVERIFY(!actions.at(0)->isChecked());
        QCOMPARE(changes.count(), 6);
    }

    void clearingEmptiesTheMenu()
    {
        QWidget owner;
        Vtl15CwhScale scale(&owner);
        scale.addChoice(QStringLiteral("a"), 1);
        scale.clearChoices();
        QVERIFY(scale.choices().isEmpty());
        QVERIFY(scale.menu()->actions().isEmpty());
        scale.addChoice(QStringLiteral("b"), 2);
        QCOMPARE(scale.menu()->actions().size(), 1);
    }

    void outlivesTheMenusParent()
    {
        // On the heap, because the test deletes it while the chooser still lives.
        auto* owner = new QWidget;
        Vtl15CwhScale scale(owner);
        scale.addChoice(QStringLiteral("a"), 1);
        delete owner;
        QVERIFY(!scale.menu());
        scale.addChoice(QStringLiteral("b"), 2);
        scale.setChoiceChecked(1, 2);
        // Both choices count, the one added before the menu went and the one added after.
        QCOMPARE(scale.choices().size(), 2);
    }
};

VTL_TEST_MAIN(TestVtl15CwhScale)
#include "tst_vtl15cwhscale.moc"
