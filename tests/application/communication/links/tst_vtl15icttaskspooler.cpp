// ctest-links: vtl_testfakes
#include "FakeOperation.h"
#include "Vtl15IcgBase.h"
#include "Vtl15IctTaskSpooler.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// Claims the kinds it is given and answers every run with one fixed status. The count of runs
// shows which of several handlers was chosen.
class KindHandler final : public Vtl15IcgBase
{
    Q_OBJECT

public:
    KindHandler(QSet<Vtl15Imo::Operation> kinds, Status answer)
        : m_kinds(std::move(kinds))
        , m_answer(answer)
    {
    }
    QSet<Vtl15Imo::Operation> supportedOperations() const override { return m_kinds; }
    Status process(Vtl15Imo&) override
    {
        ++runs;
        return m_answer;
    }
    int runs = 0;

private:
    QSet<Vtl15Imo::Operation> m_kinds;
    Status m_answer;
};

// A spooler with a live handler and a session that both claim the harmonics.
class TwoHandlerSpooler final : public Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    // The two sets share Harmonics, and the answers differ, so the returned status tells which
    // handler ran.
    KindHandler live{{Vtl15Imo::Operation_Harmonics, Vtl15Imo::Operation_Phasor}, Status_Ok};
    KindHandler session{{Vtl15Imo::Operation_Harmonics, Vtl15Imo::Operation_SettingsRead},
                        Status_Analyzer_NormFileError};

    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return supportedByHandlers(handlers());
    }
    Status process(Vtl15Imo& operation) override
    {
        return processByFirstHandler(handlers(), operation);
    }

private:
    QList<Vtl15IcgBase*> handlers() const
    {
        // The order is the priority: live comes before session, so live gets the shared kind. The
        // casts are needed because members are const inside a const method, while the list holds
        // plain pointers; running a handler through them is valid as long as the spooler is not
        // itself a const object.
        return {const_cast<KindHandler*>(&live), const_cast<KindHandler*>(&session)};
    }
};

} // namespace

class TstVtl15IctTaskSpooler : public QObject
{
    Q_OBJECT

private slots:
    void theFirstHandlerThatServesTheKindRunsIt()
    {
        TwoHandlerSpooler spooler;
        // Two kinds from each handler make three, because Harmonics is counted once in the union.
        QCOMPARE(spooler.supportedOperations().size(), 3);
        FakeOperation harmonics(Vtl15Imo::Operation_Harmonics);
        QCOMPARE(int(spooler.process(harmonics)), int(Status_Ok));
        QCOMPARE(spooler.live.runs, 1);
        // The session claims Harmonics too but must not run: the search stops at the first handler
        // that serves the kind.
        QCOMPARE(spooler.session.runs, 0);
        FakeOperation read(Vtl15Imo::Operation_SettingsRead);
        // Live does not serve SettingsRead, so the search goes on to the session. Its error status
        // comes back unchanged and is also stored in the operation.
        QCOMPARE(int(spooler.process(read)), int(Status_Analyzer_NormFileError));
        QCOMPARE(int(read.status()), int(Status_Analyzer_NormFileError));
    }

    void aKindNoHandlerServesIsInvalid()
    {
        TwoHandlerSpooler spooler;
        FakeOperation list(Vtl15Imo::Operation_DirectoryList);
        // 28 is the number of DirectoryList, which is in neither set. The refusal is logged,
        // returned and stored in the operation, and no handler runs.
        QTest::ignoreMessage(QtWarningMsg, "operation not supported: 28");
        QCOMPARE(int(spooler.process(list)), int(Status_OperationInvalid));
        QCOMPARE(int(list.status()), int(Status_OperationInvalid));
        // TwoHandlerSpooler overrides neither of these, so the base class answers null. A handler
        // member named live does not make it a live controller.
        QVERIFY(!spooler.liveController());
        QVERIFY(!spooler.settingsController());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IctTaskSpooler)
#include "tst_vtl15icttaskspooler.moc"
