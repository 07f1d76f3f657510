/*
 * Checks lazily created singletons: one object for threads that ask at the same moment, a new one
 * after deletion, and constructors that ask for other singletons, even in a circle. Each class
 * here derives from the template with itself as argument and so has an instance of its own. These
 * instances outlive a single test function, so a test that depends on the first request needs a
 * class no other test touches.
 */
#include "Vtl15IagSingleton.h"
#include "VtlTest.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <vector>

using namespace Vtl15;

namespace {

// Atomic because the constructor may run on any of the worker threads.
QAtomicInt slowConstructions;

// Takes a while to build, so that other threads ask for it meanwhile.
class Slow : public QObject, public Vtl15IagSingleton<Slow>
{
public:
    Slow()
    {
        slowConstructions.ref();
        QThread::msleep(50);
    }
};

class Plain : public QObject, public Vtl15IagSingleton<Plain>
{
};

// Its constructor asks for another singleton.
class User : public QObject, public Vtl15IagSingleton<User>
{
public:
    User()
        : plain(Plain::instance())
    {
    }
    Plain* plain = nullptr;
};

class CycleB;
// A and B ask for each other in their constructors.
class CycleA : public QObject, public Vtl15IagSingleton<CycleA>
{
public:
    CycleA();
    CycleB* b = nullptr;
};
class CycleB : public QObject, public Vtl15IagSingleton<CycleB>
{
public:
    CycleB()
        : a(CycleA::instance())
    {
    }
    CycleA* a = nullptr;
};
// Defined only here because CycleB has to be a complete type before its instance() can be called.
CycleA::CycleA()
    : b(CycleB::instance())
{
}

class Affine : public QObject, public Vtl15IagSingleton<Affine>
{
};

} // namespace

class TstVtl15IagSingleton : public QObject
{
    Q_OBJECT

private slots:
    void threadsAtOnceGetOneObject()
    {
        constexpr int kThreads = 8;
        // Sized up front, so each thread writes to its own element without a lock. The elements
        // are read only after wait() has returned for all threads.
        std::vector<Slow*> seen(kThreads, nullptr);
        std::vector<QThread*> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.push_back(QThread::create([&seen, i] { seen[size_t(i)] = Slow::instance(); }));
            threads.back()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs));
            delete thread;
        }
        QCOMPARE(slowConstructions.loadRelaxed(), 1);
        for (Slow* object : seen)
            QCOMPARE(object, Slow::instance());
    }

    void deletedObjectIsCreatedAgain()
    {
        Plain* first = Plain::instance();
        QCOMPARE(Plain::instance(), first);
        // The address of the second object is not compared with the first, since the allocator may
        // hand out the same memory again.
        delete first;
        Plain* second = Plain::instance();
        QVERIFY(second != nullptr);
        QCOMPARE(Plain::instance(), second);
    }

    void constructorMayAskForAnotherSingleton()
    {
        QCOMPARE(User::instance()->plain, Plain::instance());
    }

    void cyclicConstructorsDoNotDeadlock()
    {
        // Building A asks for B, whose constructor asks for A again while A is unfinished. That
        // inner request warns and returns null, so a->b is set but a->b->a stays null.
        QTest::ignoreMessage(QtWarningMsg, "singleton asked for while it is being created");
        CycleA* a = CycleA::instance();
        QVERIFY(a != nullptr);
        QVERIFY(a->b != nullptr);
        QCOMPARE(a->b->a, nullptr);
        QCOMPARE(CycleA::instance(), a);
    }

    void firstAskedOnAWorkerLivesOnTheApplicationThread()
    {
        Affine* object = nullptr;
        QThread* worker = QThread::create([&object] { object = Affine::instance(); });
        worker->start();
        QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));
        delete worker;
        QVERIFY(object != nullptr);
        // If the object stayed with the finished worker, its queued events would no longer be
        // delivered.
        QCOMPARE(object->thread(), QCoreApplication::instance()->thread());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IagSingleton)
#include "tst_vtl15iagsingleton.moc"
