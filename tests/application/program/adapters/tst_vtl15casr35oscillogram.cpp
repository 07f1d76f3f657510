/*
 * Checks how waveform choices, each a pair of source and measure, travel between an oscillogram
 * section and the two waveform flags that a record keeps per group. The tests write a section into
 * a record, read a record into a section, or do both in turn, and then look at the flags or at the
 * stored choices. Besides the plain mapping they pin down what the converter must leave alone:
 * other flags of a group, a group of an unexpected class, and a record with no groups at all.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakePartialRecord.h"
#include "OscillogramTestSections.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35Oscillogram.h"
#include "Vtl15CmsR35GroupRVC.h"

#include <memory>

using namespace Vtl15;
using namespace OscillogramTestSections;

namespace {

using C = Vtl15CmsR35Consts;

// After a write the flags of all these groups are compared, so a choice that leaks into a
// neighbouring group is noticed too.
const QList<int> kMappedGroups{C::GroupId_0_Voltage, C::GroupId_1_Current, C::GroupId_37_RVC,
                               C::GroupId_49_Waveshape, C::GroupId_50_PhaseJump};

} // namespace

class TstVtl15CasR35Oscillogram : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    void mapsOneChoiceToOneFlag_data()
    {
        // This call has to stay first: no column is declared here, and the rows below need the
        // columns to exist.
        addVoltageCurrentRows();
        // The cast turns the enumerator into an int, the type that QFETCH asks for in the group
        // column.
        QTest::newRow("RVC with events") << kEvent << 37 << int(C::GroupId_37_RVC);
        QTest::newRow("wave shape with events") << kEvent << 49 << int(C::GroupId_49_Waveshape);
        QTest::newRow("phase jump with events") << kEvent << 50 << int(C::GroupId_50_PhaseJump);
    }

    // One choice sets exactly one flag of one group, and reads back as that one choice.
    void mapsOneChoiceToOneFlag()
    {
        QFETCH(int, source);
        QFETCH(int, measure);
        QFETCH(int, group);
        Sections sections(m_analyzer, true);
        sections.oscillogram.setChecked(source, measure, true);
        QVERIFY(sections.oscillogram.isChecked(source, measure));

        OqtMeterRecordingConfiguration record;
        Vtl15CasR35Oscillogram().write(record, sections.oscillogram);
        for (int id : kMappedGroups) {
            const Vtl15CmsR35ParameterConfig& config = record.groups().group(id)->parameterConfig();
            // For the row "RVC with events", group 37 must have the event flag on and the average
            // flag off, and the other four groups must have both off.
            QCOMPARE(config.logAverageWaveforms(), id == group && source == kPeriodic);
            QCOMPARE(config.logEventWaveforms(), id == group && source == kEvent);
        }

        // The read goes into fresh sections, so a choice found there can only come from the
        // record.
        Sections back(m_analyzer, true);
        Vtl15CasR35Oscillogram().read(back.oscillogram, record);
        for (int s : {kPeriodic, kEvent}) {
            for (int m : kMeasures) {
                // With the periodic source only measures 0 and 1 are compared; the other measures
                // are compared for the event source alone.
                if (s == kPeriodic && m != 0 && m != 1)
                    continue;
                QCOMPARE(back.oscillogram.isCheckedStored(s, m), s == source && m == measure);
            }
        }
    }

    // Only RVC is stored without the availability test; wave shape waits for its event.
    void readsRvcWithoutAvailability()
    {
        OqtMeterRecordingConfiguration record;
        for (int id : {int(C::GroupId_37_RVC), int(C::GroupId_49_Waveshape)}) {
            Vtl15CmsR35ParameterConfig config;
            // Both groups get the same flag, so the different results below come from the group
            // and not from the record's content.
            config.setLogEventWaveforms(true);
            record.groups().group(id)->setParameterConfig(config);
        }
        Sections sections(m_analyzer, false);
        Vtl15CasR35Oscillogram().read(sections.oscillogram, record);
        QVERIFY(sections.oscillogram.isCheckedStored(kEvent, 37));
        QVERIFY(!sections.oscillogram.isCheckedStored(kEvent, 49));
    }

    // Other flags of a group's configuration are kept on writing.
    void writeKeepsTheGroupsOtherSwitches()
    {
        OqtMeterRecordingConfiguration record;
        Vtl15CmsR35ParameterConfig config;
        config.setRegisterEvents(true);
        config.setRegisterMaximum(true);
        config.setLogEventWaveforms(true);
        record.groups().group(C::GroupId_49_Waveshape)->setParameterConfig(config);
        // No choice is made in these sections, so write() has to clear the event waveform flag,
        // the one flag of the three that belongs to the oscillogram section.
        Sections sections(m_analyzer, true);
        Vtl15CasR35Oscillogram().write(record, sections.oscillogram);
        const Vtl15CmsR35ParameterConfig& written =
            record.groups().group(C::GroupId_49_Waveshape)->parameterConfig();
        QVERIFY(written.registerEvents());
        QVERIFY(written.registerMaximum());
        QVERIFY(!written.logEventWaveforms());
    }

    void eventOnlyGroupsKeepTheirAverageFlag_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("measure");
        QTest::newRow("RVC") << int(C::GroupId_37_RVC) << 37;
        QTest::newRow("wave shape") << int(C::GroupId_49_Waveshape) << 49;
        QTest::newRow("phase jump") << int(C::GroupId_50_PhaseJump) << 50;
    }

    // RVC, wave shape and phase jump log waveforms with events only: writing leaves the group's
    // flag of waveforms with the averages as it was.
    void eventOnlyGroupsKeepTheirAverageFlag()
    {
        QFETCH(int, group);
        QFETCH(int, measure);
        OqtMeterRecordingConfiguration record;
        Vtl15CmsR35ParameterConfig config;
        // The flag has to be on beforehand. If it started off, the test could not tell a flag that
        // was kept from one that was cleared.
        config.setLogAverageWaveforms(true);
        record.groups().group(group)->setParameterConfig(config);
        Sections sections(m_analyzer, true);
        sections.oscillogram.setChecked(kEvent, measure, true);

        Vtl15CasR35Oscillogram().write(record, sections.oscillogram);
        const Vtl15CmsR35ParameterConfig& written = record.groups().group(group)->parameterConfig();
        QVERIFY(written.logAverageWaveforms());
        QVERIFY(written.logEventWaveforms());
    }

    // A wave-shape group of another class than the maximum groups is left untouched.
    void waveshapeGroupOfAnotherClassIsSkipped()
    {
        FakePartialRecord record;
        auto substitute = std::make_unique<Vtl15CmsR35GroupRVC>();
        Vtl15CmsR35ParameterConfig config;
        config.setLogEventWaveforms(true);
        substitute->setParameterConfig(config);
        // The configuration must be set before this move, because the local pointer is empty
        // afterwards. From here on the group is reached through the record.
        record.partialGroups.substitutes[C::GroupId_49_Waveshape] = std::move(substitute);
        Sections sections(m_analyzer, true);
        // The choice is off while the stored flag is on, so a write that did handle this group
        // would clear the flag and fail the check below.
        QVERIFY(!sections.oscillogram.isChecked(kEvent, 49));

        Vtl15CasR35Oscillogram().write(record, sections.oscillogram);
        QVERIFY(
            record.groups().group(C::GroupId_49_Waveshape)->parameterConfig().logEventWaveforms());
    }

    void recordWithoutGroupsIsSkipped()
    {
        OqtMeterRecordingConfiguration record = recordWithoutGroups();
        QCOMPARE(record.groups().groupCount(), 0);
        Sections sections(m_analyzer, true);
        sections.oscillogram.setChecked(kEvent, 0, true);
        Vtl15CasR35Oscillogram().write(record, sections.oscillogram);
        Vtl15CasR35Oscillogram().read(sections.oscillogram, record);
        QCOMPARE(record.groups().groupCount(), 0);
        // The choice was on before the read, so a read that took a missing group for "off" would
        // show up here.
        QVERIFY(sections.oscillogram.isCheckedStored(kEvent, 0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35Oscillogram)
#include "tst_vtl15casr35oscillogram.moc"
