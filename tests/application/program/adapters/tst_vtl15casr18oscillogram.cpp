// The R18 waveform-logging converter: the voltage and current groups only.

#include "VtlTest.h"

#include "FakePartialRecord.h"
#include "OscillogramTestSections.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18Oscillogram.h"
#include "Vtl15CmsR35GroupMax.h"

using namespace Vtl15;
using namespace OscillogramTestSections;

namespace {

using C = Vtl15CmsR35Consts;

} // namespace

class TstVtl15CasR18Oscillogram : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    void mapsOneChoiceToOneFlag_data() { addVoltageCurrentRows(); }

    // One choice sets exactly one flag of one group and reads back as that one choice; the
    // RVC, wave-shape and phase-jump groups are not the R18's and stay as they were.
    void mapsOneChoiceToOneFlag()
    {
        QFETCH(int, source);
        QFETCH(int, measure);
        QFETCH(int, group);
        Sections sections(m_analyzer);
        sections.oscillogram.setChecked(source, measure, true);
        sections.oscillogram.setChecked(kEvent, 49, true);
        QVERIFY(sections.oscillogram.isChecked(source, measure));

        OqtMeterRecordingConfiguration record;
        Vtl15CasR18Oscillogram().write(record, sections.oscillogram);
        for (int id : {int(C::GroupId_0_Voltage), int(C::GroupId_1_Current), int(C::GroupId_37_RVC),
                       int(C::GroupId_49_Waveshape)}) {
            const Vtl15CmsR35ParameterConfig& config = record.groups().group(id)->parameterConfig();
            QCOMPARE(config.logAverageWaveforms(), id == group && source == kPeriodic);
            QCOMPARE(config.logEventWaveforms(), id == group && source == kEvent);
        }

        Sections back(m_analyzer);
        Vtl15CasR18Oscillogram().read(back.oscillogram, record);
        for (int s : {kPeriodic, kEvent}) {
            for (int m : {0, 1})
                QCOMPARE(back.oscillogram.isCheckedStored(s, m), s == source && m == measure);
        }
    }

    // A group of another class in the voltage group's place is left alone both ways.
    void groupOfAnotherClassIsSkipped()
    {
        FakePartialRecord record;
        auto substitute = std::make_unique<Vtl15CmsR35GroupMax>();
        Vtl15CmsR35ParameterConfig config;
        config.setLogEventWaveforms(true);
        substitute->setParameterConfig(config);
        record.partialGroups.substitutes[C::GroupId_0_Voltage] = std::move(substitute);

        Sections sections(m_analyzer);
        Vtl15CasR18Oscillogram().read(sections.oscillogram, record);
        QVERIFY(!sections.oscillogram.isCheckedStored(kEvent, 0));
        Vtl15CasR18Oscillogram().write(record, sections.oscillogram);
        QVERIFY(record.groups().group(C::GroupId_0_Voltage)->parameterConfig().logEventWaveforms());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Oscillogram)
#include "tst_vtl15casr18oscillogram.moc"
