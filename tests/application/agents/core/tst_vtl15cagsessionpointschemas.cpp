// ctest-links: vtl_communication_r35
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagSessionPointSchemas.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// A wye point with NPE (four voltage channels) of the fake model, averaging code 7 (10 s) or 4
// (1 s), with the periodic voltage waveform on or off.
void configure(Vtl15CpsMeasurementPoint& point, FakeRecordingAnalyzer& analyzer, quint8 frequency,
               quint8 averaging, bool voltageWaveform)
{
    Vtl15CpsGeneral& general = point.general();
    general.setAnalyzer(&analyzer);
    general.setMainsType(3);
    general.setClampsType(1);
    general.setNpeVoltageEnabled(true);
    general.setNominalFrequency(frequency);
    general.setAveragingTime(averaging);
    point.oscillogram().setRecordingCapabilities(&analyzer);
    point.oscillogram().setCheckedStored(0, 0, voltageWaveform);
    point.oscillogram().setCheckedStored(0, 1, false);
}

int rowSizeOf(const Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CestA1SchemaSettingsAdapter adapter(point);
    return Vtl15CmimR35Schema(adapter, 0).columnDescriptions().rowSize();
}

} // namespace

// The sessions' memory estimate through the lookup the program installs: the settings
// presenter's documents and the R35 schema of the point.
class TstVtl15CagSessionPointSchemas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15CagSessionPointSchemas::installForApplication(); }

    void estimatesThePresentersPoint_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("voltageWaveform");
        QTest::addColumn<int>("waveformBytes");
        QTest::newRow("edited document, 50 Hz waveforms") << 0 << 1 << 0 << true << 614 * 4;
        QTest::newRow("analyzer's document, 60 Hz waveforms") << 1 << 3 << 1 << true << 512 * 4;
        QTest::newRow("recording's document, 400 Hz") << 2 << 4 << 2 << true << 0;
        QTest::newRow("no waveforms") << 1 << 2 << 0 << false << 0;
    }
    void estimatesThePresentersPoint()
    {
        QFETCH(int, document);
        QFETCH(int, number);
        QFETCH(int, frequency);
        QFETCH(bool, voltageWaveform);
        QFETCH(int, waveformBytes);

        FakeRecordingAnalyzer analyzer;
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        const Vtl15CmgMeasurementPointNumber pointNumber =
            Vtl15CmgMeasurementPointNumber::fromNumber(number);
        Vtl15CpsMeasurementPoint& point =
            presenter.settings(document).measurementPoint(pointNumber);
        configure(point, analyzer, quint8(frequency), 7, voltageWaveform);
        // The same point of the next document and the next point of this one differ: the
        // estimate must read the asked one.
        const int other = (document + 1) % 3;
        configure(presenter.settings(other).measurementPoint(pointNumber), analyzer, 0, 4, true);
        configure(presenter.settings(document).measurementPoint(
                      Vtl15CmgMeasurementPointNumber::fromNumber(number % 4 + 1)),
                  analyzer, 0, 4, true);

        const int rowSize = rowSizeOf(point);
        QVERIFY(rowSize > 0);
        Vtl15CcsR35Card session(QStringLiteral("OQT-R35"));
        const double bytes = session.estimateMemoryUsage(document, number);
        const double expected = (rowSize + waveformBytes) / 10.0;
        QVERIFY2(qAbs(bytes - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 != %2").arg(bytes).arg(expected)));
        // The points were the presenter's for this row only.
        for (int index = 0; index < 3; ++index)
            presenter.settings(index) = Vtl15Cps();
    }

    void noPointGivesZero_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("negative") << -1;
    }
    void noPointGivesZero()
    {
        QFETCH(int, number);
        Vtl15CcsR35Card session(QStringLiteral("OQT-R35"));
        QCOMPARE(session.estimateMemoryUsage(0, number), 0.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagSessionPointSchemas)
#include "tst_vtl15cagsessionpointschemas.moc"
