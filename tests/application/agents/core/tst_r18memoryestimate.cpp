// ctest-links: vtl_communication_r35
// The R18 sessions' memory estimate through the lookup the program installs: both the session over
// the link and the card session read the asked point of the presenter's document over the
// separate-record schema of the user's records, with the record size of the point's nominal
// frequency, where the family's sessions take the one-record schema.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagSessionPointSchemas.h"
#include "Vtl15CcsR18.h"
#include "Vtl15CcsR18Card.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// A wye point with NPE (four voltage channels) of the fake model with every quantity recorded,
// averaging code 7 (10 s), with the periodic voltage waveform on or off.
void configure(Vtl15CpsMeasurementPoint& point, FakeRecordingAnalyzer& analyzer, quint8 frequency,
               bool voltageWaveform)
{
    Vtl15CpsGeneral& general = point.general();
    general.setAnalyzer(&analyzer);
    general.setMainsType(3);
    general.setClampsType(1);
    general.setNpeVoltageEnabled(true);
    general.setNominalFrequency(frequency);
    general.setAveragingTime(7);
    point.oscillogram().setRecordingCapabilities(&analyzer);
    point.oscillogram().setCheckedStored(0, 0, voltageWaveform);
    point.oscillogram().setCheckedStored(0, 1, false);
}

int separateRowSizeOf(const Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CestA1SchemaSettingsAdapter adapter(point);
    return Vtl15CmimR35SchemaSeparate(adapter, 0).columnDescriptions().rowSize();
}

int oneRecordRowSizeOf(const Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CestA1SchemaSettingsAdapter adapter(point);
    return Vtl15CmimR35Schema(adapter, 0).columnDescriptions().rowSize();
}

bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

} // namespace

class TstR18MemoryEstimate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15CagSessionPointSchemas::installForApplication(); }

    void estimatesOverSeparateRecords_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("voltageWaveform");
        QTest::addColumn<int>("waveformBytes");
        QTest::newRow("edited document, 50 Hz waveforms") << 0 << 0 << true << 614 * 4;
        QTest::newRow("analyzer's document, 60 Hz waveforms") << 1 << 1 << true << 512 * 4;
        QTest::newRow("code 2: no record size") << 2 << 2 << true << 0;
        QTest::newRow("no waveforms") << 1 << 0 << false << 0;
    }
    void estimatesOverSeparateRecords()
    {
        QFETCH(int, document);
        QFETCH(int, frequency);
        QFETCH(bool, voltageWaveform);
        QFETCH(int, waveformBytes);

        FakeRecordingAnalyzer analyzer;
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        const auto point1 = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        Vtl15CpsMeasurementPoint& point = presenter.settings(document).measurementPoint(point1);
        configure(point, analyzer, quint8(frequency), voltageWaveform);
        // The same point of the next document differs: the estimate must read the asked one.
        configure(presenter.settings((document + 1) % 3).measurementPoint(point1), analyzer, 0,
                  true);

        const int rowSize = separateRowSizeOf(point);
        QVERIFY(rowSize > 0);
        // The two schemas differ for this point, so the family's form would give another value.
        QVERIFY(rowSize != oneRecordRowSizeOf(point));
        const double expected = (rowSize + waveformBytes) / 10.0;

        Vtl15CcsR18 session(Vtl15CmgR18ModuleId::name());
        Vtl15CcsR18Card card(Vtl15CmgR18ModuleId::name());
        Vtl15CcsR35Card family(QStringLiteral("OQT-R35"));
        const double overLink = session.estimateMemoryUsage(document, 1);
        const double onCard = card.estimateMemoryUsage(document, 1);
        QVERIFY2(near(overLink, expected),
                 qPrintable(QStringLiteral("%1 != %2").arg(overLink).arg(expected)));
        QVERIFY2(near(onCard, expected),
                 qPrintable(QStringLiteral("%1 != %2").arg(onCard).arg(expected)));
        QVERIFY(!near(family.estimateMemoryUsage(document, 1), expected));
        QCOMPARE(session.estimateMemoryUsage(document, 0), 0.0);
        QCOMPARE(card.estimateMemoryUsage(document, 5), 0.0);
        for (int index = 0; index < 3; ++index)
            presenter.settings(index) = Vtl15Cps();
    }
};

VTL_TEST_MAIN_CORE(TstR18MemoryEstimate)
#include "tst_r18memoryestimate.moc"
