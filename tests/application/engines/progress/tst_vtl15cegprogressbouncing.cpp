/*
 * Follows one progress of unknown length through its life: construction registers it with the
 * shared manager, finishing moves its value from 0 straight to the maximum, and leaving the scope
 * unregisters it. Active operations are counted against the number found at the start.
 */
#include "Vtl15CegProgressBouncing.h"
#include "Vtl15CegProgressManager.h"
#include "VtlTest.h"

using Vtl15::Vtl15CegProgressBouncing;
using Vtl15::Vtl15CegProgressManager;
using Vtl15::Vtl15IegProgress;

class TstVtl15CegProgressBouncing : public QObject
{
    Q_OBJECT

private slots:
    void bouncesUntilFinished()
    {
        Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
        const int before = manager->activeCount();
        {
            Vtl15CegProgressBouncing scan(Vtl15IegProgress::ProgressType_Processing, 10, 100);
            QCOMPARE(manager->activeCount(), before + 1);
            QCOMPARE(scan.type(), Vtl15IegProgress::ProgressType_Processing);
            QCOMPARE(scan.priority(), 10u);
            QCOMPARE(scan.maximum(), 100u);
            QCOMPARE(scan.value(), 0u);
            // Displays show a busy bar while the length is unknown.
            QCOMPARE(scan.displayMaximum(), 0u);

            QList<uint> announced;
            connect(&scan, &Vtl15IegProgress::signalUpdate, this,
                    [&announced](Vtl15IegProgress* sender) { announced << sender->value(); });
            // The call by name returns false if no invokable method matches. Both objects live on
            // this thread, so it runs directly and the list is filled before the next line.
            QVERIFY(QMetaObject::invokeMethod(&scan, "finish"));
            QCOMPARE(announced, QList<uint>{100});
            QCOMPARE(scan.value(), 100u);
        }
        QCOMPARE(manager->activeCount(), before);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegProgressBouncing)
#include "tst_vtl15cegprogressbouncing.moc"
