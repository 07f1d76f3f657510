// Norm updaters: a chain of registered updaters brings a norm to the latest revision of its
// file, a failing step stops at the last good revision, and registrations that could loop are
// refused.

#include "VtlTest.h"

#include "Norm.h"
#include "NormUpdaterTracker.h"

#include <QtCore/QRegularExpression>

#include <memory>

namespace {

// Raises the THD limit by one per step, or fails when told to.
class FakeUpdater final : public Norms::INormUpdater
{
public:
    FakeUpdater(int source, int target, bool succeeds = true)
        : m_source(source)
        , m_target(target)
        , m_succeeds(succeeds)
    {
    }
    int sourceRevision() const override { return m_source; }
    int targetRevision() const override { return m_target; }
    // Leaves the revision in data alone, so the revisions the tests read afterwards come from the
    // tracker and not from this fake.
    bool update(Norms::NormData& data) const override
    {
        // Failing before the tolerance is touched means a failed step leaves no half-made change
        // behind.
        if (!m_succeeds)
            return false;
        const double thd = data.tolerances().tolerance(Norms::NormParameters::VoltageTHDPartial, 0);
        // Adding to the present value, not setting a fixed one, lets a test count the steps that
        // ran: two steps give thd + 2.
        data.tolerances().setTolerance(Norms::NormParameters::VoltageTHDPartial, 0, thd + 1);
        return true;
    }

private:
    int m_source = 0;
    int m_target = 0;
    bool m_succeeds = true;
};

} // namespace

// Qt Test runs each private slot as a separate test. The class is declared in a .cpp file, so the
// .moc include at the end is needed for Q_OBJECT to link.
class TstNormUpdaterTracker : public QObject
{
    Q_OBJECT

private slots:
    void chainReachesTheLatestRevision();
    void failingStepKeepsTheLastGoodRevision();
    void loopingRegistrationsAreRefused();
    void singletonIsOneObject();
};

void TstNormUpdaterTracker::chainReachesTheLatestRevision()
{
    Vtl15::NormUpdaterTracker tracker;
    // The 2 to 3 step is registered before 1 to 2, so the chain has to follow source revisions
    // rather than registration order.
    QVERIFY(tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(2, 3)));
    QVERIFY(tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(1, 2)));
    // Would carry the norm on from 3 to 9 if the tracker mixed up file names.
    QVERIFY(tracker.registerUpdater("b.xml", std::make_shared<FakeUpdater>(3, 9)));

    Vtl15::Norm norm;
    QCOMPARE(norm.revision(), 1);
    const double thd = norm.tolerances().tolerance(Norms::NormParameters::VoltageTHDPartial, 0);
    bool changed = false;
    QVERIFY(tracker.update("a.xml", norm, changed));
    QVERIFY(changed);
    QCOMPARE(norm.revision(), 3);
    QCOMPARE(norm.tolerances().tolerance(Norms::NormParameters::VoltageTHDPartial, 0), thd + 2);

    // Nothing applies any more, and other file names have nothing to apply.
    QVERIFY(tracker.update("a.xml", norm, changed));
    // The flag was still true from the first call, so this also shows that update clears it.
    QVERIFY(!changed);
    QVERIFY(tracker.update("c.xml", norm, changed));
    QVERIFY(!changed);
}

void TstNormUpdaterTracker::failingStepKeepsTheLastGoodRevision()
{
    Vtl15::NormUpdaterTracker tracker;
    QVERIFY(tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(1, 2)));
    QVERIFY(tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(2, 3, false)));
    Norms::NormData data;
    bool changed = false;
    // Must precede the call that warns; the test also fails if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^norm update failed"));
    QVERIFY(!tracker.update("a.xml", data, changed));
    // A false result can still come with changed data: 1 to 2 succeeded before 2 to 3 failed.
    QVERIFY(changed);
    QCOMPARE(data.revision(), 2);
}

void TstNormUpdaterTracker::loopingRegistrationsAreRefused()
{
    Vtl15::NormUpdaterTracker tracker;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid norm updater revisions"));
    QVERIFY(!tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(2, 2)));
    // One ignoreMessage covers one message, so every refused registration needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid norm updater revisions"));
    QVERIFY(!tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(3, 1)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid norm updater revisions"));
    QVERIFY(!tracker.registerUpdater("a.xml", nullptr));
    QVERIFY(tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(1, 2)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid norm updater revisions"));
    // 1 to 5 does go upwards, but revision 1 of a.xml already has a next step, and a second one is
    // refused.
    QVERIFY(!tracker.registerUpdater("a.xml", std::make_shared<FakeUpdater>(1, 5)));
}

void TstNormUpdaterTracker::singletonIsOneObject()
{
    Vtl15::NormUpdaterTracker* first = Vtl15::NormUpdaterTracker::instance();
    QVERIFY(first);
    QCOMPARE(Vtl15::NormUpdaterTracker::instance(), first);
    QCOMPARE(first->parent(), nullptr);
}

VTL_TEST_MAIN_CORE(TstNormUpdaterTracker)
#include "tst_normupdatertracker.moc"
