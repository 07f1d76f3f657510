// ctest-labels: gui
// The readiness of an analysis for a report: without previews (ready, with a warning on every
// call), while either preview generates a plot or report, and after both ended, when the
// previews' own readiness decides and the events preview is asked only after the measurements.

#include "Vtl15CwgAnalysisStatus.h"
#include "Vtl15IwvPreview.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const char* const kNoPreviews = "m_pMeasurements and m_pEvents should contains data";

// A preview whose readiness the test sets; counts how often it is asked.
class FakePreview final : public Vtl15IwvPreview
{
public:
    Vtl15ImaHistoryProjection* historyProjection() const override { return nullptr; }
    void retranslate() override { }
    bool isReady() const override
    {
        ++asked;
        return ready;
    }

    bool ready = true;
    mutable int asked = 0;
};

} // namespace

class TstVtl15CwgAnalysisStatus : public QObject
{
    Q_OBJECT

private slots:
    void withoutPreviewsItIsReady()
    {
        Vtl15CwgAnalysisStatus status;
        QTest::ignoreMessage(QtWarningMsg, kNoPreviews);
        QVERIFY(status.isReady());
        FakePreview measurements;
        status.setPreviews(&measurements, nullptr);
        QTest::ignoreMessage(QtWarningMsg, kNoPreviews);
        QVERIFY(status.isReady());
        QCOMPARE(measurements.asked, 0);
    }

    void generationInProgressIsNotReady_data()
    {
        QTest::addColumn<bool>("inMeasurements");
        QTest::newRow("measurements preview generates") << true;
        QTest::newRow("events preview generates") << false;
    }
    void generationInProgressIsNotReady()
    {
        QFETCH(bool, inMeasurements);
        FakePreview measurements;
        FakePreview events;
        Vtl15CwgAnalysisStatus status;
        status.setPreviews(&measurements, &events);
        {
            const Vtl15IwvPreview::GenerationGuard guard(inMeasurements ? &measurements : &events);
            QVERIFY(!status.isReady());
            QCOMPARE(measurements.asked + events.asked, 0);
        }
        QVERIFY(status.isReady());
    }

    void previewsDecideOnceIdle_data()
    {
        QTest::addColumn<bool>("measurementsReady");
        QTest::addColumn<bool>("eventsReady");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("eventsAsked");
        QTest::newRow("both ready") << true << true << true << 1;
        QTest::newRow("events not ready") << true << false << false << 1;
        QTest::newRow("measurements not ready") << false << true << false << 0;
    }
    void previewsDecideOnceIdle()
    {
        QFETCH(bool, measurementsReady);
        QFETCH(bool, eventsReady);
        QFETCH(bool, ready);
        QFETCH(int, eventsAsked);
        FakePreview measurements;
        FakePreview events;
        measurements.ready = measurementsReady;
        events.ready = eventsReady;
        Vtl15CwgAnalysisStatus status;
        status.setPreviews(&measurements, &events);
        QCOMPARE(status.isReady(), ready);
        QCOMPARE(measurements.asked, 1);
        QCOMPARE(events.asked, eventsAsked);
    }
};

VTL_TEST_MAIN(TstVtl15CwgAnalysisStatus)
#include "tst_vtl15cwganalysisstatus.moc"
