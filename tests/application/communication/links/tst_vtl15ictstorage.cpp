// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;
using VtlTest::FakeModule;
using VtlTest::FakeTransport;

namespace {

// Takes the first argument of each recorded signal, the progress in percent, in the order of
// emission. Comparing the whole list checks order and repeats as well as the values.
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
        // The only installed transport is USB, so a WiFi scan has nothing to search. It must still
        // report 0 and 100, or a listener would never see the scan finish.
        module.store().scan(Vtl15Imd::Medium_WiFi);
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        // The count is polled while events are processed, so signals delivered through the event
        // loop after wait has returned are still seen.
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
        // The filter keeps this transport from being searched, but it still takes its half of the
        // progress. Without it the USB fractions would show as 49 and 100.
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
        // The second signal argument names the storage that found the analyzer, so a receiver
        // connected to several storages can tell them apart.
        QCOMPARE(found.first().at(1).value<Vtl15IctStorage*>(), &module.store());
        QCOMPARE(wifi->searches(), 0);
    }

    // Each installed transport weighs 100 / n in 32-bit floats, whatever the filter; a fraction
    // reported again replaces the transport's last one; the sum is truncated toward zero.
    void progressRows_data()
    {
        QTest::addColumn<QList<int>>("media");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<QList<float>>>("steps");
        QTest::addColumn<QList<uint>>("expected");
        const int usb = Vtl15Imd::Medium_Usb;
        const int card = Vtl15Imd::Medium_SDCard;
        const int radio = Vtl15Imd::Medium_Radio;
        const int every = Vtl15Imd::Medium_Undefined;
        // The float nearest to 100 / 3 lies slightly below it. One share gives 33 and two give 66,
        // but the third addition rounds up to exactly 100; summed in double precision it would
        // stay just below and be cut to 99. The second 100 is the scan's own final report.
        QTest::newRow("three thirds reach a whole hundred")
            << QList<int>{usb, radio, card} << every << QList<QList<float>>{{1.0f}, {1.0f}, {1.0f}}
            << QList<uint>{0, 33, 66, 100, 100};
        // With one transport the weight is 100. Going from 0.5 to 0.3 takes the progress back from
        // 50 to 30, so values need not rise; adding the fractions would give 80.
        QTest::newRow("a later fraction replaces the earlier")
            << QList<int>{usb} << every << QList<QList<float>>{{0.5f, 0.3f}}
            << QList<uint>{0, 50, 30, 100};
    }
    void progressRows()
    {
        QFETCH(QList<int>, media);
        QFETCH(int, filter);
        QFETCH(QList<QList<float>>, steps);
        QFETCH(QList<uint>, expected);
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        // Entry i of steps belongs to entry i of media, so both lists must have the same length.
        // The transports are added in list order, which is also the order in which their progress
        // is expected.
        for (int i = 0; i < media.size(); ++i) {
            module.store()
                .addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium(media.at(i)))
                ->setProgressSteps(steps.at(i));
        }
        module.install();
        QSignalSpy progress(&module.store(), &Vtl15IctStorage::signalScanProgress);
        module.store().scan(Vtl15Imd::Medium(filter));
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        // The expected list holds one value for each reported fraction, plus the 0 at the start
        // and the 100 at the end.
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), expected.size(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(progressOf(progress), expected);
    }

    // A new scan starts from nothing: the fractions of the last scan are not counted again, and
    // a scan without a medium searches every transport after a filtered one.
    void eachScanStartsAfresh()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        FakeTransport* card =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_SDCard);
        module.install();
        // The first scan is filtered to the card and leaves a finished fraction and a filter
        // behind. Neither may affect the second scan.
        module.store().scan(Vtl15Imd::Medium_SDCard);
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        QCOMPARE(usb->searches(), 0);
        QCOMPARE(card->searches(), 1);
        usb->setProgressSteps({0.5f});
        card->setProgressSteps({0.5f});
        // The spy is created after the first scan has ended, so that its list holds the second
        // scan's signals.
        QSignalSpy progress(&module.store(), &Vtl15IctStorage::signalScanProgress);
        module.store().scan();
        QVERIFY(module.store().wait(VtlTest::kWaitTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 4, VtlTest::kWaitTimeoutMs);
        // Each transport weighs 50 and reports 0.5, so the sum goes 25, then 50. A card fraction
        // left over from the first scan would push the first value above 25. The last step from 50
        // to 100 comes from the scan itself, not from a transport.
        QCOMPARE(progressOf(progress), (QList<uint>{0, 25, 50, 100}));
        QCOMPARE(usb->searches(), 1);
        QCOMPARE(card->searches(), 2);
    }

    // The settings controller comes from the first transport alone; an open link whose spooler
    // has no settings controller is closed again.
    void settingsControllerOfTheFirstTransportOnly()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        FakeTransport* radio =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Radio);
        // The first transport gets no spooler at all, and the second a spooler without a settings
        // controller. This gives the null controller below and then the failing open.
        usb->setHasSpooler(false);
        radio->spooler().setHasSettingsController(false);
        module.install();
        QVERIFY(!module.store().settingsController());
        Vtl15Imd analyzer = module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Radio);
        radio->addAnalyzer(analyzer);
        QTest::ignoreMessage(QtWarningMsg, "no settings controller");
        // Only the radio transport knows the analyzer, so it is the one opened. The link itself
        // comes up, but without a settings controller the storage closes it again and answers
        // Status_NotFound.
        QCOMPARE(int(module.store().open(analyzer, 1)), int(Status_NotFound));
        QCOMPARE(radio->opens(), 1);
        QCOMPARE(radio->closes(), 1);
        // The storage closes the link as a lost one when it gives up by itself; the flag is not
        // taken from a caller here.
        QVERIFY(radio->lastCloseLost());
        // Closing after a failed open does not clear the present transport, unlike a successful
        // call of close on the storage.
        QCOMPARE(module.store().currentTransfer(), radio);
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
        // Here the spooler itself is missing, one step earlier than a missing settings controller.
        // The status is the same, so the warning is what tells the two cases apart.
        QCOMPARE(int(module.store().open(analyzer, 111)), int(Status_NotFound));
        QCOMPARE(usb->closes(), 1);
        // The refusing transport stays the present one.
        QCOMPARE(module.store().currentTransfer(), usb);
        QVERIFY(!module.store().taskSpooler());
        // Its close needs a spooler with a settings controller: nothing is closed.
        QCOMPARE(int(module.store().close(false)), int(Status_NotFound));
        QCOMPARE(usb->closes(), 1);
    }

    // A refused open returns the transport's own status and leaves that transport the present
    // one, so the next close goes to it; of two accepting transports the first is taken.
    void aRefusedOpenKeepsItsTransport()
    {
        FakeModule module(QStringLiteral("OQT-R35"), QStringLiteral("R"));
        FakeTransport* usb =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Usb);
        FakeTransport* radio =
            module.store().addTransport(QStringLiteral("OQT-R35"), Vtl15Imd::Medium_Radio);
        module.install();
        Vtl15Imd analyzer = module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Usb);
        usb->addAnalyzer(analyzer);
        // Both transports hold the analyzer, so the order in which they were added decides. USB
        // was added first and is the one asked.
        radio->addAnalyzer(analyzer);
        usb->setOpenStatus(Status_AccessDenied);
        QCOMPARE(int(module.store().open(analyzer, 1)), int(Status_AccessDenied));
        QCOMPARE(usb->opens(), 1);
        // A refusal ends the attempt: the radio transport is not tried as a fallback, although it
        // holds the same analyzer.
        QCOMPARE(radio->opens(), 0);
        // The refused link never came up, so there is nothing to close. This differs from a link
        // that opens and then lacks a spooler, which is closed at once.
        QCOMPARE(usb->closes(), 0);
        QCOMPARE(module.store().currentTransfer(), usb);
        QCOMPARE(module.store().taskSpooler(), usb->taskSpooler());
        // The close reaches the transport that refused the open, since it is still the present one
        // and has a complete spooler. The false is passed on, as lastCloseLost shows.
        QCOMPARE(int(module.store().close(false)), int(Status_Ok));
        QCOMPARE(usb->closes(), 1);
        QVERIFY(!usb->lastCloseLost());
        QVERIFY(!module.store().currentTransfer());
        QVERIFY(!module.store().taskSpooler());
        // The successful close forgot the transport and with it the spooler, so a second close
        // finds nothing to act on.
        QCOMPARE(int(module.store().close(false)), int(Status_NotFound));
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
        // No transport holds this analyzer, so the open fails before any transport is chosen.
        QCOMPARE(int(module.store().open(unknown, 1)), int(Status_NotFound));
        // Created after the failed open, so the single signal counted below belongs to the
        // successful one.
        QSignalSpy establishment(&module.store(), &Vtl15IctStorage::signalEstablishmentProgress);
        QCOMPARE(int(module.store().open(analyzer, 1)), int(Status_Ok));
        QCOMPARE(establishment.count(), 1);
        QCOMPARE(module.store().taskSpooler(), radio->taskSpooler());
        // The capabilities come from the transport that accepts the descriptor, here radio, not
        // from the first one in the list.
        QVERIFY(module.store().capabilitiesFor(analyzer) == radio->capabilities());
        QCOMPARE(int(module.store().close(true)), int(Status_Ok));
        QVERIFY(radio->lastCloseLost());
        QVERIFY(!module.store().currentTransfer());
        // Without a present transport a telegram is turned down with Status_NotFound, and the null
        // pointer passed here is of no importance.
        QCOMPARE(int(module.store().processTelegram(nullptr, true)), int(Status_NotFound));
        // Answered from the first transport whether a link is open or not.
        QCOMPARE(module.store().settingsController(), usb->spooler().settingsController());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IctStorage)
#include "tst_vtl15ictstorage.moc"
