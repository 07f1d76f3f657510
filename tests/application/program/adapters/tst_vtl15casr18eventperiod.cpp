// The R18 event-period converter: waveform and RMS lengths and pretriggers as counts.

#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18EventPeriod.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

class TstVtl15CasR18EventPeriod : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    // The length goes to the period before, the pretrigger to the period after.
    void countsGoToThePretriggers()
    {
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        Vtl15CpsAdditional additional(&general);
        Period section(&general, &additional);
        section.setRecordingCapabilities(&m_analyzer);
        section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length, 40);
        section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger, 10);
        section.setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Length, 45);
        section.setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Pretrigger, 20);

        Config record;
        Vtl15CasR18EventPeriod().write(record, section);
        QVERIFY(record.pretrigger(Config::ValueKind_Waveforms) == Vtl15CmsR35Pretrigger(40, 10));
        QVERIFY(record.pretrigger(Config::ValueKind_Rms) == Vtl15CmsR35Pretrigger(45, 20));

        Vtl15CpsAdditional otherAdditional(&general);
        Period back(&general, &otherAdditional);
        back.setRecordingCapabilities(&m_analyzer);
        Vtl15CasR18EventPeriod().read(back, record);
        QCOMPARE(back.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length), 40);
        QCOMPARE(back.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger),
                 10);
        QCOMPARE(back.eventPeriodValue(Period::DataType_Rms, Period::Parameter_Length), 45);
        QCOMPARE(back.eventPeriodValue(Period::DataType_Rms, Period::Parameter_Pretrigger), 20);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18EventPeriod)
#include "tst_vtl15casr18eventperiod.moc"
