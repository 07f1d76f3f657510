// ctest-links: vtl_testfakes
#include "FakeTransport.h"
#include "Vtl15Ict.h"
#include "VtlTest.h"

#include <QtCore/QThread>

using namespace Vtl15;
using VtlTest::FakeTransport;

class TstVtl15Ict : public QObject
{
    Q_OBJECT

private slots:
    // An idle transport ignores both ways of asking for termination. Otherwise a late request
    // would stop the next operation, which has nothing to do with it.
    void aTerminateRequestCountsOnlyWhileBusy()
    {
        FakeTransport transport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        QVERIFY(!transport.isBusy());
        transport.requestTerminate();
        QVERIFY(!transport.isTerminated());
        QVERIFY(!transport.setTerminated(true));
    }

    // A request during a guarded search ends its wait; the next guarded operation starts clear.
    void aTerminateRequestEndsARunningSearch()
    {
        FakeTransport transport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        // Makes the search wait, so there is a running operation for the request to end.
        transport.setHoldSearch(true, false);
        std::unique_ptr<QThread> search(QThread::create([&] { transport.analyzers(); }));
        search->start();
        // The request must not be sent before the search has begun: an idle transport drops it,
        // and the held search would go on waiting.
        QTRY_VERIFY_WITH_TIMEOUT(transport.isBusy(), VtlTest::kWaitTimeoutMs);
        transport.requestTerminate();
        QVERIFY(search->wait(VtlTest::kWaitTimeoutMs));
        QVERIFY(!transport.isBusy());
        QVERIFY(!transport.isTerminated());
        Vtl15Imd descriptor;
        // Status_Ok here shows that the ended search leaves no termination behind for the
        // following operation.
        QCOMPARE(int(transport.open(descriptor, QVariant())), int(Status_Ok));
    }

    void theGuardedSearchHandsOverWhatItFound()
    {
        FakeTransport transport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        const Vtl15Imd analyzer(QStringLiteral("OQT-R35"), QStringLiteral("R00001"),
                                QStringLiteral(""), QStringLiteral(""), QStringLiteral("OQT-R35"),
                                QString(), Vtl15Imd::Medium_Usb);
        transport.addAnalyzer(analyzer);
        const auto found = transport.analyzers();
        QCOMPARE(found.size(), size_t(1));
        // The search hands over pointers, so the descriptors are compared by value and not by
        // address.
        QVERIFY(*found.front() == analyzer);
        QVERIFY(transport.accepts(analyzer));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Ict)
#include "tst_vtl15ict.moc"
