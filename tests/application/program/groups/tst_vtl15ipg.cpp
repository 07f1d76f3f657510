#include "Vtl15Ipg.h"
#include "VtlTest.h"

#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <memory>
#include <thread>

using namespace Vtl15;

namespace {

// Where each level of the test tree notes that it is about to report a change.
QStringList g_reports;

// A leaf group with one data field and one configuration field, written the way every group
// writes: compare first, emit once on a real change.
class TestLeaf : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit TestLeaf(QObject* parent = nullptr)
        : Vtl15Ipg(parent)
    {
    }
    TestLeaf(const TestLeaf& other)
        : Vtl15Ipg(other)
    {
        *this = other;
    }

    TestLeaf& operator=(const TestLeaf& other)
    {
        m_value = other.m_value;
        m_limit = other.m_limit;
        return *this;
    }

    int value() const { return m_value; }
    void setValue(int value)
    {
        if (value == m_value)
            return;
        m_value = value;
        g_reports << QStringLiteral("leaf");
        emit signalDataChanged();
    }

    int limit() const { return m_limit; }
    void setLimit(int limit)
    {
        if (limit == m_limit)
            return;
        m_limit = limit;
        g_reports << QStringLiteral("leaf");
        emit signalConfigChanged();
    }

    int dataReceivers() const { return receivers(SIGNAL(signalDataChanged())); }

private:
    int m_value = 0;
    int m_limit = 0;
};

// A middle group: one member bound by the data kind, one by the configuration kind, one unbound.
// Its relays are overridden only to note the order; they then do what the base does.
class TestSection : public Vtl15Ipg
{
    Q_OBJECT

public:
    TestSection()
        : Vtl15Ipg(nullptr)
    {
        connect(&m_bound, SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_configured, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }

    void slotDataChanged() override
    {
        g_reports << QStringLiteral("section");
        Vtl15Ipg::slotDataChanged();
    }
    void slotConfigChanged() override
    {
        g_reports << QStringLiteral("section");
        Vtl15Ipg::slotConfigChanged();
    }

    TestLeaf& bound() { return m_bound; }
    TestLeaf& configured() { return m_configured; }
    TestLeaf& unbound() { return m_unbound; }

private:
    TestLeaf m_bound;
    TestLeaf m_configured;
    TestLeaf m_unbound;
};

// The root of the test tree, bound to its section by both kinds.
class TestRoot : public Vtl15Ipg
{
    Q_OBJECT

public:
    TestRoot()
        : Vtl15Ipg(nullptr)
    {
        connect(&m_section, SIGNAL(signalDataChanged()), this, SLOT(slotDataChanged()));
        connect(&m_section, SIGNAL(signalConfigChanged()), this, SLOT(slotConfigChanged()));
    }

    void slotDataChanged() override
    {
        g_reports << QStringLiteral("root");
        Vtl15Ipg::slotDataChanged();
    }
    void slotConfigChanged() override
    {
        g_reports << QStringLiteral("root");
        Vtl15Ipg::slotConfigChanged();
    }

    TestSection& section() { return m_section; }

private:
    TestSection m_section;
};

// A group without a meta-object of its own.
class PlainGroup : public Vtl15Ipg
{
};

} // namespace

class TstVtl15Ipg : public QObject
{
    Q_OBJECT

private slots:
    void leafChangeRisesOnceAtEveryLevel_data()
    {
        QTest::addColumn<bool>("data");
        QTest::newRow("data kind") << true;
        QTest::newRow("configuration kind") << false;
    }

    void leafChangeRisesOnceAtEveryLevel()
    {
        QFETCH(bool, data);
        TestRoot root;
        TestLeaf& leaf = data ? root.section().bound() : root.section().configured();
        const auto signal = data ? &Vtl15Ipg::signalDataChanged : &Vtl15Ipg::signalConfigChanged;
        const auto otherSignal =
            data ? &Vtl15Ipg::signalConfigChanged : &Vtl15Ipg::signalDataChanged;
        QSignalSpy leafSpy(&leaf, signal);
        QSignalSpy sectionSpy(&root.section(), signal);
        QSignalSpy rootSpy(&root, signal);
        QSignalSpy otherKind(&root, otherSignal);
        g_reports.clear();

        if (data)
            leaf.setValue(7);
        else
            leaf.setLimit(7);
        QCOMPARE(g_reports, QStringList({"leaf", "section", "root"}));
        QCOMPARE(leafSpy.count(), 1);
        QCOMPARE(sectionSpy.count(), 1);
        QCOMPARE(rootSpy.count(), 1);
        QCOMPARE(otherKind.count(), 0);

        // The value it already has: silence at every level.
        if (data)
            leaf.setValue(7);
        else
            leaf.setLimit(7);
        QCOMPARE(rootSpy.count(), 1);
        QCOMPARE(g_reports.size(), 3);
    }

    void unboundMemberStaysSilentAbove()
    {
        TestRoot root;
        QSignalSpy leafSpy(&root.section().unbound(), &Vtl15Ipg::signalDataChanged);
        QSignalSpy sectionSpy(&root.section(), &Vtl15Ipg::signalDataChanged);
        QSignalSpy rootSpy(&root, &Vtl15Ipg::signalDataChanged);
        root.section().unbound().setValue(3);
        QCOMPARE(leafSpy.count(), 1);
        QCOMPARE(sectionSpy.count(), 0);
        QCOMPARE(rootSpy.count(), 0);
    }

    void baseAssignmentCopiesNothing()
    {
        TestLeaf target;
        target.setValue(5);
        TestLeaf source;
        source.setValue(9);
        source.setLimit(2);
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);

        Vtl15Ipg& base = target;
        Vtl15Ipg& result = (base = source);
        QCOMPARE(&result, static_cast<Vtl15Ipg*>(&target));
        QCOMPARE(target.value(), 5);
        QCOMPARE(target.limit(), 0);
        QCOMPARE(spy.count(), 0);
    }

    void copyTakesTheSourcesParentAndNoConnections()
    {
        QObject owner;
        TestLeaf source(&owner);
        source.setValue(4);
        QSignalSpy sourceSpy(&source, &Vtl15Ipg::signalDataChanged);
        QVERIFY(source.dataReceivers() > 0);

        TestLeaf copy(source);
        QCOMPARE(copy.parent(), &owner);
        QCOMPARE(copy.value(), 4);
        QCOMPARE(copy.dataReceivers(), 0);
        copy.setValue(6);
        QCOMPARE(sourceSpy.count(), 0);

        const TestLeaf orphan;
        const TestLeaf orphanCopy(orphan);
        QCOMPARE(orphanCopy.parent(), nullptr);
    }

    // A tree built on a worker and handed over: every member group (none has a QObject parent)
    // lives in the receiving thread, so a change relays to the root at once there; a group
    // destroyed during the build is forgotten, a child goes along with its parent.
    void treeBuiltOnAWorkerIsHandedOverWhole()
    {
        std::unique_ptr<TestRoot> root;
        std::unique_ptr<TestLeaf> parentless;
        QThread* const gui = QThread::currentThread();
        std::thread worker([&] {
            Vtl15IpgThreadHandOver handOver;
            root = std::make_unique<TestRoot>();
            parentless = std::make_unique<TestLeaf>();
            new TestLeaf(parentless.get()); // a child, moved with its parent
            {
                TestLeaf temporary;
                TestLeaf copy(temporary);
            }
            handOver.moveToThread(gui);
            // Collecting has stopped: a later group stays where it was made.
            TestLeaf later;
            QCOMPARE(later.thread(), QThread::currentThread());
        });
        worker.join();
        QCOMPARE(root->thread(), gui);
        QCOMPARE(root->section().thread(), gui);
        QCOMPARE(root->section().bound().thread(), gui);
        QCOMPARE(root->section().configured().thread(), gui);
        QCOMPARE(parentless->thread(), gui);
        QCOMPARE(parentless->children().size(), 1);
        QCOMPARE(parentless->children().first()->thread(), gui);

        QSignalSpy rootSpy(root.get(), &Vtl15Ipg::signalDataChanged);
        g_reports.clear();
        root->section().bound().setValue(7);
        QCOMPARE(g_reports, QStringList({"leaf", "section", "root"}));
        QCOMPARE(rootSpy.count(), 1);
    }

    void metaObjectNames()
    {
        QCOMPARE(QByteArray(Vtl15Ipg::staticMetaObject.className()), QByteArray("Vtl15::Vtl15Ipg"));
        PlainGroup plain;
        QCOMPARE(QByteArray(plain.metaObject()->className()), QByteArray("Vtl15::Vtl15Ipg"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Ipg)
#include "tst_vtl15ipg.moc"
