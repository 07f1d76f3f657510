/*
 * Checks how the admiral divides tasks between a transfer and an import commander, refuses tasks,
 * relays completions and shuts both sides down. Recording commanders take the place of working
 * ones: they keep what they are given and count calls, so a test can read the result straight
 * after the call. The fixture is rebuilt before each test function and data row; tests that need
 * an admiral without commanders, or one shared event log, build their own objects instead.
 */
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15IagTaskCommander.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// The smallest usable operation: it carries only a type, so two of them are equal as soon as their
// types match.
class PlainOperation final : public Vtl15Imo
{
public:
    explicit PlainOperation(Operation type)
        : m_type(type)
    {
    }
    // Returns a new heap object with the same type; whoever asks for the clone has to own it.
    Vtl15Imo* clone() const override { return new PlainOperation(*this); }
    Operation type() const override { return m_type; }
    bool isEqual(const Vtl15Imo& other) const override { return isSameType(other); }

private:
    Operation m_type;
};

// A commander that only records what it is given, in one event log shared with its sibling; it
// completes a queued task at once when asked to.
class RecordingCommander final : public Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    // The log is borrowed and may be null. When given, it has to outlive the commander, because
    // every noted call appends to it.
    RecordingCommander(const QString& name, QSet<Vtl15Imo::Operation> supported,
                       QStringList* log = nullptr)
        : Vtl15IagTaskCommander(name)
        , m_supported(std::move(supported))
        , m_log(log)
    {
    }
    QSet<Vtl15Imo::Operation> supportedOperations() const override { return m_supported; }
    // The event is noted and the task stored before the signal goes out, so whatever a receiver
    // triggers is logged after "queue". With completeAtOnce a directly connected receiver sees the
    // completion before this call returns.
    bool queueTask(const Vtl15CmgTask& task) override
    {
        note(QStringLiteral("queue"));
        queued.append(task);
        if (completeAtOnce)
            emit signalTaskCompleted(task);
        return true;
    }
    // Writes nothing to the log and completes nothing, unlike queueTask; an empty list counts as a
    // failure.
    bool queueTasks(const QList<Vtl15CmgTask>& tasks) override
    {
        queued.append(tasks);
        return !tasks.isEmpty();
    }
    // Leaves the queued list alone, so a test can still look at tasks that were queued before a
    // discard.
    void discardTasks() override
    {
        note(QStringLiteral("discard"));
        ++discards;
    }
    void shutdown() override
    {
        note(QStringLiteral("shutdown"));
        ++shutdowns;
    }
    void abort() override { }
    bool isPriorityOperation(const Vtl15Imo*) const override { return false; }
    // Unless a test sets lastTask this is a default-constructed task, which has no operation.
    Vtl15CmgTask shutdownTask() const override { return lastTask; }

protected:
    Status processTask(Vtl15CmgTask&) override { return Status_Ok; }

public:
    QList<Vtl15CmgTask> queued;
    int discards = 0;
    int shutdowns = 0;
    bool completeAtOnce = false;
    Vtl15CmgTask lastTask;

private:
    // Entries read like "Transfer queue". The name tells the two sides apart in a shared log.
    void note(const QString& what)
    {
        if (m_log)
            m_log->append(commanderName() + QLatin1Char(' ') + what);
    }

    QSet<Vtl15Imo::Operation> m_supported;
    QStringList* m_log;
};

class TestAdmiral final : public Vtl15CagTaskAdmiral
{
public:
    // Without arguments both sides are null, which gives an admiral that still waits for
    // installCommanders.
    TestAdmiral(Vtl15IagTaskCommander* transfer = nullptr, Vtl15IagTaskCommander* import = nullptr)
        : Vtl15CagTaskAdmiral(transfer, import)
    {
    }
};

// Its clone fails, which leaves a task for a valid unit without operation.
class UncloneableOperation final : public Vtl15Imo
{
public:
    Vtl15Imo* clone() const override { return nullptr; }
    Operation type() const override { return Operation_FileRead; }
    bool isEqual(const Vtl15Imo&) const override { return false; }
};

// A unit needs both a valid descriptor and a code to be authorized; with this one the code alone
// decides.
Vtl15Imd validDescriptor()
{
    return Vtl15Imd(QStringLiteral("R35"), QStringLiteral("1"), QStringLiteral(""),
                    QStringLiteral(""), QStringLiteral("R35"), QString(), Vtl15Imd::Medium_Usb);
}

} // namespace

class TstVtl15CagTaskAdmiral : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The two supported sets overlap in Operation_FileRead on purpose: the routing test needs
        // an operation that both sides could take. Connect belongs to the transfer side alone and
        // PointDownload to the import side alone.
        m_transfer.reset(
            new RecordingCommander(QStringLiteral("Transfer"),
                                   {Vtl15Imo::Operation_Connect, Vtl15Imo::Operation_FileRead}));
        m_import.reset(new RecordingCommander(
            QStringLiteral("Import"),
            {Vtl15Imo::Operation_PointDownload, Vtl15Imo::Operation_FileRead}));
        // The admiral gets plain pointers; ownership stays with the fixture.
        m_admiral.reset(new TestAdmiral(m_transfer.get(), m_import.get()));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("operation");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("warning");
        QTest::newRow("null access code") << false << true << int(Vtl15Imo::Operation_Connect)
                                          << QStringLiteral("Unit not authorized");
        // The type column is unused in this row, since UncloneableOperation brings its own type.
        QTest::newRow("no operation")
            << true << false << 0 << QStringLiteral("Task operation is NULL");
        // The expected text must match exactly, including the two blanks and the quotes that
        // QDebug puts around a string.
        QTest::newRow("unsupported")
            << true << true << int(Vtl15Imo::Operation_Harmonics)
            << QStringLiteral("Operation not supported:  \"Operation_Harmonics\"");
    }
    void refusals()
    {
        QFETCH(bool, code);
        QFETCH(bool, operation);
        QFETCH(int, type);
        QFETCH(QString, warning);
        // A null QVariant stands for a missing code, while the descriptor stays valid in all rows.
        const Vtl15CmgAnalyzerUnit unit(validDescriptor(), code ? QVariant(1) : QVariant());
        // The clone fails while the task is being constructed, so this message has to be announced
        // before the task is built, not just before queueTask.
        if (!operation)
            QTest::ignoreMessage(QtWarningMsg, "unable to clone object");
        const Vtl15CmgTask task = operation
            ? Vtl15CmgTask(unit, PlainOperation(Vtl15Imo::Operation(type)))
            : Vtl15CmgTask(unit, UncloneableOperation());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!m_admiral->queueTask(task));
        QVERIFY(m_transfer->queued.isEmpty());
        QVERIFY(m_import->queued.isEmpty());
    }

    // FileRead is supported by both sides and must reach only the transfer side; PointDownload
    // falls through to the import side. The admiral's own set is the union: two plus two
    // operations with one shared makes 3.
    void routesToTheTransferSideFirst()
    {
        const Vtl15CmgAnalyzerUnit unit(validDescriptor(), QVariant(1));
        QVERIFY(
            m_admiral->queueTask(Vtl15CmgTask(unit, PlainOperation(Vtl15Imo::Operation_FileRead))));
        QVERIFY(m_admiral->queueTask(
            Vtl15CmgTask(unit, PlainOperation(Vtl15Imo::Operation_PointDownload))));
        QCOMPARE(m_transfer->queued.size(), 1);
        QCOMPARE(m_import->queued.size(), 1);
        QCOMPARE(m_import->queued.first().operationType(), Vtl15Imo::Operation_PointDownload);
        QCOMPARE(m_admiral->supportedOperations().size(), 3);
    }

    void relaysCompletionsAndStopsBothSides()
    {
        // The string form compares the parameter type as text, so it needs the namespace as in the
        // signal's signature.
        QSignalSpy spy(m_admiral.get(), SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)));
        const Vtl15CmgTask task(Vtl15CmgAnalyzerUnit(validDescriptor(), QVariant(1)),
                                PlainOperation(Vtl15Imo::Operation_FileRead));
        // The signals are emitted directly, without queueing anything, so only the relay is under
        // test: one completion from each side gives a count of 2.
        emit m_transfer->signalTaskCompleted(task);
        emit m_import->signalTaskCompleted(task);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.first().first().value<Vtl15CmgTask>().id(), task.id());

        m_admiral->shutdown();
        QCOMPARE(m_transfer->discards, 1);
        QCOMPARE(m_import->discards, 1);
        QCOMPARE(m_transfer->shutdowns, 1);
        QCOMPARE(m_import->shutdowns, 1);
    }

    void commandersAreInstalledOnce()
    {
        // With no commander there is nothing to support any operation, so even an authorized task
        // is refused as unsupported.
        TestAdmiral admiral;
        QVERIFY(!admiral.hasCommanders());
        const Vtl15CmgAnalyzerUnit unit(validDescriptor(), QVariant(1));
        QTest::ignoreMessage(QtWarningMsg, "Operation not supported:  \"Operation_FileRead\"");
        QVERIFY(
            !admiral.queueTask(Vtl15CmgTask(unit, PlainOperation(Vtl15Imo::Operation_FileRead))));
        auto transfer = std::make_unique<RecordingCommander>(
            QStringLiteral("Transfer"), QSet<Vtl15Imo::Operation>{Vtl15Imo::Operation_FileRead});
        // The unique_ptr is empty after the move below, so the raw pointer is taken first. It
        // stays usable while the admiral owns the commander.
        RecordingCommander* installed = transfer.get();
        QVERIFY(
            admiral.installCommanders(std::move(transfer),
                                      std::make_unique<RecordingCommander>(
                                          QStringLiteral("Import"), QSet<Vtl15Imo::Operation>{})));
        QVERIFY(admiral.hasCommanders());
        QVERIFY(
            admiral.queueTask(Vtl15CmgTask(unit, PlainOperation(Vtl15Imo::Operation_FileRead))));
        QCOMPARE(installed->queued.size(), 1);
        // A second installation is refused whatever it brings, and the first transfer commander
        // stays in place.
        QTest::ignoreMessage(QtWarningMsg, "unable to install commanders - already installed");
        QVERIFY(!admiral.installCommanders(nullptr, nullptr));
        QCOMPARE(admiral.transferCommander(), installed);
    }

    // The work is dropped first, then the transfer side's last task (the disconnect of the
    // connected analyzer) runs to its completion, and only then do the threads stop.
    void shutdownRunsTheLastTaskBeforeTheStop()
    {
        // Declared before both commanders so that it is destroyed after them.
        QStringList log;
        RecordingCommander transfer(QStringLiteral("Transfer"), {Vtl15Imo::Operation_Disconnect},
                                    &log);
        RecordingCommander import(QStringLiteral("Import"), {}, &log);
        // Nothing else would report the disconnect as done, and the shutdown waits for that
        // completion before it stops the threads.
        transfer.completeAtOnce = true;
        transfer.lastTask = Vtl15CmgTask(Vtl15CmgAnalyzerUnit(validDescriptor(), QVariant(1)),
                                         PlainOperation(Vtl15Imo::Operation_Disconnect));
        TestAdmiral admiral(&transfer, &import);
        admiral.shutdown();
        QCOMPARE(log,
                 (QStringList{QStringLiteral("Import discard"), QStringLiteral("Transfer discard"),
                              QStringLiteral("Transfer queue"), QStringLiteral("Import shutdown"),
                              QStringLiteral("Transfer shutdown")}));
        // The same id shows that the commander's own last task was queued, not a newly built one.
        QCOMPARE(transfer.queued.first().id(), transfer.lastTask.id());
    }

    // The import counter is checked between the two calls, so a transfer discard that also reached
    // the import side would show.
    void discardsOfOneSide()
    {
        m_admiral->discardTransferTasks();
        QCOMPARE(m_transfer->discards, 1);
        QCOMPARE(m_import->discards, 0);
        m_admiral->discardImportTasks();
        QCOMPARE(m_import->discards, 1);
    }

private:
    // Members are destroyed in reverse order, so the admiral goes before the commanders it points
    // to.
    std::unique_ptr<RecordingCommander> m_transfer;
    std::unique_ptr<RecordingCommander> m_import;
    std::unique_ptr<TestAdmiral> m_admiral;
};

// The moc include below is needed because classes with Q_OBJECT are defined in this source file.
VTL_TEST_MAIN_CORE(TstVtl15CagTaskAdmiral)
#include "tst_vtl15cagtaskadmiral.moc"
