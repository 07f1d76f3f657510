// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;
using VtlTest::FakeModule;
using VtlTest::FakeTransport;

namespace {

QList<uint> progressOf(const QSignalSpy& spy)
{
    QList<uint> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.first().toUInt());
    return values;
}

} // namespace

class TstVtl15IctStorage : public QObject
{
    Q_OBJECT

private slots:
    void aFilterThatMatchesNothingGivesZeroAndHundred()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        module.install();
        QSignalSpy progress(&module.store(), &Vtl15IctStorage::signalScanProgress);
        QSignalSpy found(&module.store(), &Vtl15IctStorage::signalAnalyzerFound);
        module.store().scan(Vtl15Imd::Medium_WiFi);
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(progressOf(progress), (QList<uint>{0, 100}));
        QCOMPARE(found.count(), 0);
    }

    // Each of the two transports weighs 50; only the first searches, so the relayed progress
    // stays at 50 until the scan's own 100. Sums are truncated: 0.4999 gives 24.
    void progressIsWeightedOverAllTransports()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        FakeTransport* wifi =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_WiFi);
        usb->setProgressSteps({0.4999f, 1.0f});
        usb->addAnalyzer(module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Usb));
        module.install();
        QSignalSpy progress(&module.store(), &Vtl15IctStorage::signalScanProgress);
        QSignalSpy found(&module.store(), &Vtl15IctStorage::signalAnalyzerFound);
        module.store().scan(Vtl15Imd::Medium_Usb);
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 4, VtlTest::kWaitTimeoutMs);
        QCOMPARE(progressOf(progress), (QList<uint>{0, 24, 50, 100}));
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.first().at(1).value<Vtl15IctStorage*>(), &module.store());
        QCOMPARE(wifi->searches(), 0);
    }

    void anOpenLinkWithoutSpoolerIsClosedAgain()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        usb->setHasSpooler(false);
        module.install();
        Vtl15Imd analyzer = module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Usb);
        usb->addAnalyzer(analyzer);
        QTest::ignoreMessage(QtWarningMsg, "no task spooler");
        QCOMPARE(int(module.store().open(analyzer, 111)), int(Status_NotFound));
        QCOMPARE(usb->closes(), 1);
        // The refusing transport stays the present one.
        QCOMPARE(module.store().currentTransfer(), usb);
        QVERIFY(!module.store().taskSpooler());
        // Its close needs a spooler with a settings controller: nothing is closed.
        QCOMPARE(int(module.store().close(false)), int(Status_NotFound));
        QCOMPARE(usb->closes(), 1);
    }

    void openAndCloseThroughTheAcceptingTransport()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        FakeTransport* radio =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Radio);
        module.install();
        Vtl15Imd analyzer = module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Radio);
        radio->addAnalyzer(analyzer);
        Vtl15Imd unknown = module.analyzer(QStringLiteral("09"), Vtl15Imd::Medium_Usb);
        QCOMPARE(int(module.store().open(unknown, 1)), int(Status_NotFound));
        QSignalSpy establishment(&module.store(), &Vtl15IctStorage::signalEstablishmentProgress);
        QCOMPARE(int(module.store().open(analyzer, 1)), int(Status_Ok));
        QCOMPARE(establishment.count(), 1);
        QCOMPARE(module.store().taskSpooler(), radio->taskSpooler());
        QVERIFY(module.store().capabilitiesFor(analyzer) == radio->capabilities());
        QCOMPARE(int(module.store().close(true)), int(Status_Ok));
        QVERIFY(radio->lastCloseLost());
        QVERIFY(!module.store().currentTransfer());
        QCOMPARE(int(module.store().processTelegram(nullptr, true)), int(Status_NotFound));
        // Answered from the first transport whether a link is open or not.
        QCOMPARE(module.store().settingsController(), usb->spooler().settingsController());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IctStorage)
#include "tst_vtl15ictstorage.moc"
