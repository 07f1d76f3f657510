/*
 * Checks that the settings presenter keeps a separate document for each source (0 local, 1 remote
 * and a recording), and that related presenters hand out one stable model. Most tests use the
 * process-wide instances, so what one test writes there stays visible to the next; the thread test
 * makes its own presenter instead. Norm names and norm file flags are both addressed by source and
 * measurement point, and the tests write one source and read another to show that nothing leaks
 * across.
 */
#include "ReportsDataNorm.h"
#include "ReportsDataSet.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <array>
#include <thread>
#include <vector>

using namespace Vtl15;

// The settings presenter and the presenters that hold their model by value.
class TstVtl15CagPresenterSettings : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAreSeparateDocuments()
    {
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps* local = &presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps* remote = &presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        Vtl15Cps* recording =
            &presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Recording);
        // All three pairs are needed, since inequality does not carry over: local and recording
        // could still be the same object.
        QVERIFY(local != remote && remote != recording && local != recording);
        QCOMPARE(&presenter.settings(1), remote);

        const Vtl15CmgMeasurementPointNumber point;
        presenter.setNormName(1, point, QStringLiteral("EN50160_LV"));
        QCOMPARE(presenter.normName(1, point), QStringLiteral("EN50160_LV"));
        // Holds as long as no test sets a local norm name on the shared instance; the thread test
        // sets one on its own presenter.
        QVERIFY(presenter.normName(0, point).isEmpty());
        // Read through the document itself, which shows that setNormName() wrote into the settings
        // and not into a store beside them.
        QCOMPARE(remote->measurementPoint(point).general().normName(),
                 QStringLiteral("EN50160_LV"));
        QCOMPARE(&presenter.recordingMeasurementPoint(), &recording->measurementPoint(point));
    }

    // Each document is built at its first need, also when that comes from another thread (a
    // session on the transfer thread): every asker gets the one document, and its groups live in
    // the presenter's thread, where a change deep in a point reaches the document's root at once.
    void documentsFirstAskedForOnWorkersLiveWithThePresenter_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("local") << int(Vtl15CagPresenterSettings::SettingsSource_Local);
        QTest::newRow("remote") << int(Vtl15CagPresenterSettings::SettingsSource_Remote);
        QTest::newRow("recording") << int(Vtl15CagPresenterSettings::SettingsSource_Recording);
    }
    void documentsFirstAskedForOnWorkersLiveWithThePresenter()
    {
        QFETCH(int, source);
        // A new presenter, because the shared instance may already have built its documents in the
        // main thread, and the first request would then not come from a worker.
        Vtl15CagPresenterSettings presenter;
        std::array<Vtl15Cps*, 4> asked{};
        std::vector<std::thread> workers;
        // Each worker writes to its own array slot, so the results need no lock. The reference
        // capture reaches the array element, which outlives the threads.
        for (Vtl15Cps*& document : asked)
            workers.emplace_back(
                [&presenter, &document, source] { document = &presenter.settings(source); });
        // Joining makes the written pointers visible here; destroying a thread that is still
        // joinable would end the program.
        for (std::thread& worker : workers)
            worker.join();
        Vtl15Cps* document = &presenter.settings(source);
        for (Vtl15Cps* fromWorker : asked)
            QCOMPARE(fromWorker, document);
        const int other = source == Vtl15CagPresenterSettings::SettingsSource_Local
            ? Vtl15CagPresenterSettings::SettingsSource_Remote
            : Vtl15CagPresenterSettings::SettingsSource_Local;
        QVERIFY(document != &presenter.settings(other));

        const Vtl15CmgMeasurementPointNumber point;
        Vtl15CpsEvent& event = document->measurementPoint(point).event();
        // A QObject belongs to the thread that creates it unless it is moved. Groups left with a
        // finished worker would have no event loop to deliver their queued signals.
        QCOMPARE(document->thread(), presenter.thread());
        QCOMPARE(event.thread(), presenter.thread());
        QCOMPARE(document->measurementPoint(point).general().thread(), presenter.thread());
        QSignalSpy spy(document, &Vtl15Ipg::signalDataChanged);
        // Inverting the current value makes this a real change whatever the default is.
        event.setEventCheckedStored(0, !event.isEventCheckedStored(0));
        // No event loop runs between the change and this check, so a queued signal would still
        // leave the count at 0.
        QCOMPARE(spy.count(), 1);
        presenter.setNormName(source, point, QStringLiteral("EN50160_LV"));
        QCOMPARE(presenter.normName(source, point), QStringLiteral("EN50160_LV"));
        // One more signal, for the norm name, on top of the one for the event flag.
        QCOMPARE(spy.count(), 2);
    }

    void otherSourcesGiveTheLocalDocument_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }
    void otherSourcesGiveTheLocalDocument()
    {
        QFETCH(int, source);
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        // The expected text contains the source number, for example "value not handled in switch:
        // 3". It is registered before the call, and the test fails if the message does not appear.
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("value not handled in switch: %1").arg(source)));
        QCOMPARE(&presenter.settings(source), &presenter.settings(0));
    }

    void normFileFlagsArePerSourceAndPoint()
    {
        Vtl15IenNormDocuments& documents = *Vtl15CagPresenterSettings::instance();
        const Vtl15CmgMeasurementPointNumber point;
        documents.setNormFileFlag(1, point, true);
        QVERIFY(documents.normFileFlag(1, point));
        QVERIFY(!documents.normFileFlag(0, point));
        // Shows that a set flag can be cleared, and leaves the shared instance without it for
        // later tests.
        documents.setNormFileFlag(1, point, false);
        QVERIFY(!documents.normFileFlag(1, point));
    }

    void presentersHandOutOneModel()
    {
        QCOMPARE(Vtl15CagPresenterConfiguration::instance()->configuration(),
                 Vtl15CagPresenterConfiguration::instance()->configuration());
        QCOMPARE(Vtl15CagPresenterLiveMode::instance()->liveMode()->parent(),
                 Vtl15CagPresenterLiveMode::instance());
        QVERIFY(!Vtl15CagPresenterAppState::instance()->applicationState()->oqtR82Enabled());
        Vtl15CagPresenterReport& report = *Vtl15CagPresenterReport::instance();
        // The standard and the user header data must be two objects, or the two comparisons at the
        // end could pass with one record serving both.
        QVERIFY(report.standardAdditionalData() != report.userAdditionalData());
        // The report data object starts with a default data set, and the header records the
        // configuration keeps are the data object's own.
        QCOMPARE(report.reportsData(), Vtl15CagPresenterReport::instance()->reportsData());
        // Stops the test on a null data set before the next line dereferences it.
        QVERIFY(report.reportsData()->dataSet());
        QVERIFY(report.reportsData()->dataSet()->norm()->fileName().isEmpty());
        // Pointers are compared: equal content in a separate copy would not be enough, because
        // edits would then miss the report data.
        QCOMPARE(report.standardAdditionalData(),
                 report.reportsData()->standardReportAdditionalDataPtr());
        QCOMPARE(report.userAdditionalData(), report.reportsData()->userReportAdditionalDataPtr());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagPresenterSettings)
#include "tst_vtl15cagpresentersettings.moc"
