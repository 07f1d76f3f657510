/*
 * Runs the complete adapters of three analyzer models between settings documents and an analyzer
 * record. The main test fills four measurement points in document 0, writes them to the record,
 * checks the record itself and then reads it into document 1, so a fault can be placed in one
 * direction. The adapters find their analyzer through a lookup that is filled once for all tests
 * under the model names. A last test calls the point functions with no documents at all.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeRecordingAnalyzer.h"
#include "FakeSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasHQZR57.h"
#include "Vtl15CasR43.h"
#include "Vtl15CasR57.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsPeriods.h"

#include <memory>

using namespace Vtl15;

namespace {

using C = Vtl15CmsR35Consts;

const QString kFirmware = QStringLiteral("1.40");
constexpr int kTransients = 35;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kBothSides = Vtl15CpsSingleEvent::kBothSidesChannel;

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// Chooses the adapter class by model name and hands it back as the common base, so the test body
// is the same for each model. A name other than the two tested ends in Vtl15CasR57. Documents and
// lookup are passed as plain pointers and have to outlive the adapter.
std::unique_ptr<Vtl15CasR35> adapter(const QString& model, Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup)
{
    if (model == QLatin1String("OQT-R43"))
        return std::make_unique<Vtl15CasR43>(model, documents, lookup);
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CasHQZR57>(model, documents, lookup);
    return std::make_unique<Vtl15CasR57>(model, documents, lookup);
}

} // namespace

class TstVtl15CasR57 : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

private slots:
    void initTestCase()
    {
        // The keys must match the model names given to the adapters.
        for (const char* model : {"OQT-R57", "OQT-R43", "HQZ-R57"})
            m_lookup.analyzers.insert(QString(model), &m_analyzer);
    }
    // The offset is set through a static function and belongs to no single object, so it is put
    // back to 0 before each test.
    void init() { Vtl15CpsPeriods::setPeriodTimeOffset(0); }

    void fourPointsThroughTheModelsConverter_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R57") << QStringLiteral("OQT-R57");
        QTest::newRow("R43") << QStringLiteral("OQT-R43");
        QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57");
    }

    // The adapter writes all four points of document 0 through the transients-aware point
    // converter into an empty record, and reads them back into document 1, each point its own.
    void fourPointsThroughTheModelsConverter()
    {
        QFETCH(QString, model);
        FakeSettingsDocuments documents;
        for (int n = 1; n <= 4; ++n) {
            Vtl15CpsMeasurementPoint& local = documents.documents[0].measurementPoint(point(n));
            local.general().setAnalyzer(&m_analyzer);
            // Each point gets values of its own, so that mixed-up points are noticed: point 2 is
            // named P2, has its event off and a threshold of 200.
            local.additional().setPointName(QStringLiteral("P%1").arg(n));
            local.event().setEventChecked(kTransients, n % 2 == 1);
            local.event().setEventThreshold(kTransients, kMax, kBothSides, 100.0 * n);
        }
        const std::unique_ptr<Vtl15CasR35> converter = adapter(model, &documents, &m_lookup);
        Vtl15CmsR35Analyzer record;
        QCOMPARE(converter->write(0, record), Status_Ok);
        QCOMPARE(record.pointConfigurations().size(), 4);
        for (int n = 1; n <= 4; ++n) {
            // The group pointer fetched below leads into this local object, so the object has to
            // live as long as the pointer is used.
            OqtMeterRecordingConfiguration configuration = record.pointConfiguration(point(n));
            QCOMPARE(configuration.pointName(), QStringLiteral("P%1").arg(n));
            auto* group = configuration.groups().groupAs<Vtl15CmsR35GroupTransients>(
                C::GroupId_35_Transients);
            // QVERIFY leaves the test here on a null group, before the pointer is used.
            QVERIFY(group);
            QCOMPARE(group->threshold(), float(100.0 * n));
            QCOMPARE(group->parameterConfig().registerEvents(), n % 2 == 1);
        }

        QCOMPARE(converter->read(1, record, kFirmware), Status_Ok);
        for (int n = 1; n <= 4; ++n) {
            const Vtl15CpsMeasurementPoint& remote =
                documents.documents[1].measurementPoint(point(n));
            QCOMPARE(remote.additional().pointName(), QStringLiteral("P%1").arg(n));
            // The value passed through a float in the record. The thresholds 100 to 400 are exact
            // in a float, so they return unchanged.
            QCOMPARE(remote.event().eventThreshold(kTransients, kMax, kBothSides), 100.0 * n);
            QCOMPARE(remote.event().isEventChecked(kTransients), n % 2 == 1);
        }
    }

    // The per-point halves called on their own still refuse a missing document source.
    void pointHalvesWithoutDocuments()
    {
        Vtl15CasHQZR57 converter(QStringLiteral("HQZ-R57"), nullptr, &m_lookup);
        Vtl15CmsR35Analyzer record;
        // The expected message has to be announced before the call, and each announcement covers
        // one message. The test also fails if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(converter.writeMeasurementPoints(0, record), Status_NotSet);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(converter.readMeasurementPoints(0, record, kFirmware), Status_NotSet);
        // The refused calls must not leave half-made configurations in the record.
        QVERIFY(record.pointConfigurations().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR57)
#include "tst_vtl15casr57.moc"
