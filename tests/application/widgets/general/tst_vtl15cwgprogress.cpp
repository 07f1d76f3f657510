// ctest-labels: gui
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CwgProgress.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

using Vtl15::Vtl15CegProgress;
using Vtl15::Vtl15CegProgressManager;
using Vtl15::Vtl15CwgProgress;

// The progress view shows what the real progress manager pushes for a running operation: the
// value out of its maximum, the busy bar at value 0, nothing once the operation ended; Cancel
// shows on request and reaches the manager.
class TstVtl15CwgProgress : public QObject
{
    Q_OBJECT

private slots:
    void followsARunningOperation()
    {
        Vtl15CwgProgress view;
        view.show();
        QVERIFY(!view.bar()->isVisible());
        QVERIFY(!view.cancelButton()->isVisible());
        {
            Vtl15CegProgress progress(Vtl15CegProgress::ProgressType_Importing, 1, 500);
            QTRY_VERIFY(view.bar()->isVisible());
            QVERIFY(view.message()->isVisible());
            QVERIFY(!view.message()->text().isEmpty());
            // Nothing done yet: the busy bar.
            QCOMPARE(view.bar()->maximum(), 0);
            progress.slotSetValue(250);
            QTRY_COMPARE(view.bar()->value(), 250);
            QCOMPARE(view.bar()->maximum(), 500);
        }
        QTRY_VERIFY(!view.bar()->isVisible());
        QVERIFY(!view.message()->isVisible());
    }

    // Every registered view shows the same; a view destroyed while the operation runs is no
    // longer reached.
    void everyLivingViewFollows()
    {
        Vtl15CwgProgress first;
        auto* second = new Vtl15CwgProgress;
        Vtl15CegProgress progress(Vtl15CegProgress::ProgressType_Saving, 1, 40);
        progress.slotSetValue(10);
        QTRY_COMPARE(first.bar()->value(), 10);
        QCOMPARE(second->bar()->value(), 10);
        QCOMPARE(second->bar()->maximum(), first.bar()->maximum());
        QCOMPARE(second->message()->text(), first.message()->text());
        delete second;
        progress.slotSetValue(20);
        QTRY_COMPARE(first.bar()->value(), 20);
    }

    void updateShowsWhatItIsGiven_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("maximum");
        QTest::newRow("busy") << true << 0u << 0;
        QTest::newRow("one of 500") << true << 1u << 500;
        QTest::newRow("inactive with a text") << false << 3u << 500;
        QTest::newRow("the last of 500") << true << 500u << 500;
    }

    void updateShowsWhatItIsGiven()
    {
        QFETCH(bool, active);
        QFETCH(uint, value);
        QFETCH(int, maximum);
        Vtl15CwgProgress view;
        view.show();
        view.update(qMakePair(QString("Importing"), QColor(Qt::red)), active, value, 500);
        QCOMPARE(view.bar()->isVisible(), active);
        QCOMPARE(view.message()->isVisible(), active);
        QCOMPARE(view.bar()->maximum(), maximum);
        QCOMPARE(view.bar()->value(), int(value));
        QCOMPARE(view.message()->text(), QString("Importing"));
        // A numbered update after a busy one takes its maximum again.
        view.update(qMakePair(QString("Importing"), QColor(Qt::red)), true, 0, 500);
        view.update(qMakePair(QString("Importing"), QColor(Qt::red)), true, 3, 10);
        QCOMPARE(view.bar()->maximum(), 10);
        QCOMPARE(view.bar()->value(), 3);
        QCOMPARE(view.message()->palette().color(QPalette::Inactive, QPalette::WindowText),
                 QColor(Qt::red));
    }

    void cancelOnRequest()
    {
        Vtl15CwgProgress view;
        view.show();
        Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
        QSignalSpy cancelled(manager, &Vtl15CegProgressManager::signalActionCanceled);
        manager->showCancelButton();
        QTRY_VERIFY(view.cancelButton()->isVisible());
        QCOMPARE(view.cancelButton()->text(), QString("Cancel"));
        QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CwgProgress)
#include "tst_vtl15cwgprogress.moc"
