// ctest-links: vtl_testfakes
#include "FakeOperation.h"
#include "Vtl15IcgBase.h"
#include "VtlTest.h"

#include <functional>
#include <stdexcept>

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// A handler whose process runs what the test gives it.
class ScriptedHandler final : public Vtl15IcgBase
{
    Q_OBJECT

public:
    // Has to be set before execute, since process calls it unconditionally and an empty
    // std::function throws when called. It receives the handler itself, so a step can discard the
    // operation from inside its own run.
    std::function<Status(ScriptedHandler&)> step;
    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return {Vtl15Imo::Operation_FileRead};
    }
    Status process(Vtl15Imo&) override { return step(*this); }
};

} // namespace

class TstVtl15IcgBase : public QObject
{
    Q_OBJECT

private slots:
    void aDiscardDuringTheRunGivesDequeued_data()
    {
        QTest::addColumn<bool>("discardDuringRun");
        QTest::addColumn<int>("processed");
        QTest::addColumn<int>("expected");
        // The discard wins over whatever process returned: both Status_Ok and Status_TimedOut
        // become Status_Dequeued. Without a discard the returned status passes through unchanged.
        QTest::newRow("discarded while running") << true << int(Status_Ok) << int(Status_Dequeued);
        QTest::newRow("failure, discarded") << true << int(Status_TimedOut) << int(Status_Dequeued);
        QTest::newRow("not discarded") << false << int(Status_TimedOut) << int(Status_TimedOut);
    }
    void aDiscardDuringTheRunGivesDequeued()
    {
        QFETCH(bool, discardDuringRun);
        QFETCH(int, processed);
        QFETCH(int, expected);
        VtlTest::DebugOutputOn debug("vtl.communication.links");
        ScriptedHandler handler;
        handler.step = [&](ScriptedHandler& self) {
            // Setting the flag from within the step stands in for a discard that arrives while the
            // operation runs. It has to happen here, because execute forgets a flag set earlier.
            if (discardDuringRun)
                self.setDiscarded(true);
            return Status(processed);
        };
        // The message is announced just for the rows that discard. An announced message that never
        // arrives fails the test, so the third row must not expect it.
        if (discardDuringRun) {
            QTest::ignoreMessage(QtDebugMsg, "Operation discarded: \"Operation_FileRead\"");
        }
        FakeOperation operation(Vtl15Imo::Operation_FileRead);
        QCOMPARE(int(handler.execute(operation)), expected);
        // The outcome is returned and also stored in the operation, and the two must agree.
        // Afterwards the flag is down again, so the next operation does not inherit the discard.
        QCOMPARE(int(operation.status()), expected);
        QVERIFY(!handler.isDiscarded());
    }

    // A discard that came before the run belongs to an earlier operation.
    void aDiscardBeforeTheRunIsForgotten()
    {
        ScriptedHandler handler;
        // The step reports what it sees at its start. Status_Ok therefore proves that execute
        // clears the flag before it calls process, not merely afterwards.
        handler.step = [](ScriptedHandler& self) {
            return self.isDiscarded() ? Status_Terminated : Status_Ok;
        };
        handler.setDiscarded(true);
        FakeOperation operation(Vtl15Imo::Operation_FileRead);
        QCOMPARE(int(handler.execute(operation)), int(Status_Ok));
    }

    void anExceptionEndsAsAStatus()
    {
        ScriptedHandler handler;
        // The return type must be written out. A lambda that only throws would be deduced as
        // returning void and could not be stored in a function that returns Status.
        handler.step = [](ScriptedHandler&) -> Status { throw std::runtime_error("broken"); };
        FakeOperation operation(Vtl15Imo::Operation_FileRead);
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to process operation - exception: \"Operation_FileRead\"");
        // The exception does not leave execute; the caller gets an ordinary status, and the text
        // "broken" is not part of the expected warning.
        QCOMPARE(int(handler.execute(operation)), int(Status_OperationError));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IcgBase)
#include "tst_vtl15icgbase.moc"
