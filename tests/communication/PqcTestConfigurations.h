/*
 * Creates a fully populated configuration and derives from it what a read of its frame should
 * return. fullConfiguration draws its group limits from one FloatSequence and its flags words from
 * one counter, so a value that lands in the wrong property can be told apart. expectedAfterRead
 * copies the written configuration and resets what the given revision does not carry, working down
 * from the newest revision to the oldest.
 */
#pragma once

#include "OqtRecordingConfigurationData.h"
#include "PqcFrames.h"

#include <cstdint>
#include <memory>

// Recording configurations for the frame tests: one in which every property differs from its
// default and lies in the range that the frames carry, and what reading it back from a frame of
// each revision gives.

namespace PqcTest {

using namespace OqtCommunication;

// Distinct, exactly representable floats, one per call.
class FloatSequence
{
public:
    // A start of 0.5 gives 0.5, 1.75, 3.0 and so on. Starting from a small multiple of 0.25 keeps
    // every sum exact, so values can be compared without a tolerance.
    explicit FloatSequence(float start)
        : m_next(start)
    {
    }
    float operator()()
    {
        const float value = m_next;
        m_next += 1.25f;
        return value;
    }

private:
    // The value that the next call returns.
    float m_next;
};

// Varied flags words; bit 0 is always set, so no result equals the default flags.
inline ParameterFlags flagsFor(int n)
{
    // For n = 1 the word is 0x9F; for n = 7 the product 0x452 becomes 0x453 and is masked to 0x53.
    // Words are distinct for n from 1 to 512, and bits 10-15 stay clear.
    return ParameterFlags::fromFrameWord(static_cast<std::uint16_t>(((n * 0x9E) | 1) & 0x3FF));
}

// The caller owns the result. A different start changes the values drawn from the sequence, but
// literals such as the nominal voltage, the dates and the codes stay the same.
inline std::unique_ptr<OqtRecordingConfigurationData> fullConfiguration(float start = 0.5f)
{
    auto d = std::make_unique<OqtRecordingConfigurationData>();
    FloatSequence f(start);
    // Passed to flagsFor and incremented once per group, so every group gets a flags word of its
    // own.
    int n = 1;
    d->setRevision(kFrameRevision8);
    d->setPointNumber(3);
    // The name contains two-byte UTF-8 characters, so its byte length exceeds its character count.
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows, and d is one.
    d->setPointName("Rozdzielnia \xC5\x81\xC3\xB3"
                    "d\xC5\xBA - pole 7");
    d->setNominalVoltage(400.0f);
    d->setNominalFrequency(2);
    d->setMainsType(14);
    d->setClampsI1(2);
    d->setClampsI2(17);
    d->setClampsI3(25);
    d->setClampsN(255);
    d->setVoltageTransducerL1Primary(f());
    d->setVoltageTransducerL1Secondary(f());
    d->setVoltageTransducerL2Primary(f());
    d->setVoltageTransducerL2Secondary(f());
    d->setVoltageTransducerL3Primary(f());
    d->setVoltageTransducerL3Secondary(f());
    d->setVoltageTransducerNpePrimary(f());
    d->setVoltageTransducerNpeSecondary(f());
    d->setCurrentTransducerI1Primary(f());
    d->setCurrentTransducerI1Secondary(f());
    d->setCurrentTransducerI2Primary(f());
    d->setCurrentTransducerI2Secondary(f());
    d->setCurrentTransducerI3Primary(f());
    d->setCurrentTransducerI3Secondary(f());
    d->setCurrentTransducerNPrimary(f());
    d->setCurrentTransducerNSecondary(f());
    d->setAveragingTimeGeneral(4);
    d->setAveragingTimeVoltage(21);
    d->setAveragingTimeCurrent(255);
    d->setHysteresisVoltageCurrent(0x1234);
    d->setHysteresisGeneral(0xFFFF);
    d->setStartMode(3);
    // FrameYearWord supplies the raw word including its high bit: 0x87E8 is 0x8000 plus 2024.
    // Stamps with a plain year are mixed in, along with the extremes 0 and 0xFFFF, so both forms
    // have to survive the round trip.
    d->setInterval1Start(ScheduleDateTime(FrameYearWord{0x87E8}, 5, 17, 12, 30, 0));
    d->setInterval1End(ScheduleDateTime(2024, 5, 18, 13, 31, 1));
    d->setInterval2Start(ScheduleDateTime(2025, 1, 2, 3, 4, 5));
    d->setInterval2End(ScheduleDateTime(FrameYearWord{0x87E9}, 12, 31, 23, 59, 59));
    d->setInterval3Start(ScheduleDateTime(2026, 2, 3, 4, 5, 6));
    d->setInterval3End(ScheduleDateTime(2026, 3, 4, 5, 6, 7));
    d->setInterval4Start(ScheduleDateTime(0, 0, 1, 2, 3, 4));
    d->setInterval4End(ScheduleDateTime(FrameYearWord{0xFFFF}, 9, 8, 7, 6, 5));
    d->setPretriggerWaveformsFirst(1);
    d->setPretriggerWaveformsSecond(2000);
    d->setPretriggerRmsFirst(0x8001);
    d->setPretriggerRmsSecond(4);
    d->setRegistrationStandardMode(RegistrationStandardMode::NEC22087);
    d->setConfigurationFlagsValue(0xBEEF);
    d->setPhaseToPhaseMinMaxVoltage(true);
    d->setAggregateDcVoltagePhaseToPhase(true);
    d->setThdMethod(1);
    d->setPowerMethod(0);
    d->setAggregateVoltagePhaseToPhase(true);
    d->setAggregateNpe(true);
    d->setAggregateInrushVoltage(true);
    d->setCurrentZeroingEnabled(true);
    d->setCurrentZeroingThreshold(0.25f);
    d->setThdCalculationRange(65);

    // The maximum is drawn in a statement of its own because the evaluation order of function
    // arguments is unspecified. The counter and the sequence are separate state, so their relative
    // order does not matter. The constructor takes the maximum first, while the frame stores the
    // minimum first.
    const auto minMax = [&]() {
        const float maximum = f();
        return MinMaxGroupSettings(flagsFor(n++), maximum, f());
    };
    const auto maxOnly = [&]() { return MaxGroupSettings(flagsFor(n++), f()); };
    // Three values are drawn beforehand, leaving a single f() among the arguments, so each limit
    // always gets the same number.
    const auto extended = [&]() {
        const float maximum = f();
        const float minimum = f();
        const float minimum2 = f();
        return MinMaxExtendedGroupSettings(flagsFor(n++), maximum, minimum, minimum2, f());
    };
    // Filled through setters, one statement each, which fixes the order of the draws. The first
    // pair is drawn maximum first, the later pairs minimum first.
    const auto fourQuadrant = [&]() {
        FourQuadrantGroupSettings record;
        record.setFlags(flagsFor(n++));
        record.setMaximum(f());
        record.setMinimum(f());
        record.setMinimum2(f());
        record.setMaximum2(f());
        record.setMinimum3(f());
        record.setMaximum3(f());
        record.setMinimum4(f());
        record.setMaximum4(f());
        return record;
    };
    // Every element gets its own float, so a shift by one position within the array shows.
    const auto harmonics = [&]() {
        HarmonicsGroupSettings record;
        record.setFlags(flagsFor(n++));
        for (float& value : record.values())
            value = f();
        return record;
    };
    const auto interharmonics = [&]() {
        InterharmonicsGroupSettings record;
        record.setFlags(flagsFor(n++));
        for (float& value : record.values())
            value = f();
        return record;
    };
    // The parameter is 32 bits wide, but the frame slot for the code has 16, so the codes passed
    // in must not exceed 0xFFFF.
    const auto controlSignal = [&](std::uint32_t code) {
        const float maximum = f();
        return ControlSignalGroupSettings(flagsFor(n++), maximum, code, f());
    };

    // The four floats are distinct, but which argument receives which is up to the compiler.
    // Compare against the object itself and not against numbers worked out by hand; the same holds
    // for the other constructor calls with several f() arguments.
    d->setGroupVoltage(VoltageGroupSettings(flagsFor(n++), f(), f(), f(), f()));
    d->setGroupCurrent(CurrentGroupSettings(flagsFor(n++), f(), f(), f(), f()));
    d->setGroupCrestFactorVoltage(minMax());
    d->setGroupCrestFactorCurrent(minMax());
    d->setGroupFrequency(minMax());
    d->setGroupPowerP(minMax());
    d->setGroupPowerQ(minMax());
    d->setGroupPowerS(minMax());
    d->setGroupPowerD(minMax());
    d->setGroupDpf(minMax());
    d->setGroupPf(minMax());
    d->setGroupTgPhi(minMax());
    d->setGroupEnergyEp(minMax());
    d->setGroupEnergyEq(minMax());
    d->setGroupEnergyEs(maxOnly());
    d->setGroupHarmonicsVoltage(harmonics());
    d->setGroupHarmonicsCurrent(harmonics());
    d->setGroupHarmonicsAngle(GroupSettings(flagsFor(n++)));
    d->setGroupHarmonicsPowerP(GroupSettings(flagsFor(n++)));
    d->setGroupHarmonicsPowerQ(GroupSettings(flagsFor(n++)));
    d->setGroupId22(extended());
    d->setGroupId23(minMax());
    d->setGroupThdVoltage(maxOnly());
    d->setGroupThdCurrent(maxOnly());
    d->setGroupKFactor(maxOnly());
    d->setGroupAsymmetryVoltage(maxOnly());
    d->setGroupAsymmetryCurrent(maxOnly());
    d->setGroupPst(maxOnly());
    d->setGroupPlt(maxOnly());
    d->setGroupInterharmonicsVoltage(interharmonics());
    d->setGroupInterharmonicsCurrent(interharmonics());
    d->setGroupTidVoltage(maxOnly());
    d->setGroupTidCurrent(maxOnly());
    d->setGroupControlSignal1(controlSignal(0x1234));
    d->setGroupControlSignal2(controlSignal(0xFEDC));
    // The periods cover a negative number and one that does not fit in 16 bits.
    d->setGroupTransients(TransientsGroupSettings(flagsFor(n++), TransientSamplingFrequency_1MHz,
                                                  TransientMethod_RateOfRise, f(), -5, 100000));
    d->setGroupTemperature(minMax());
    // -1234 needs a signed field, and 54321 lies above the signed 16-bit maximum of 32767, so it
    // needs an unsigned one.
    d->setGroupRvc(RvcGroupSettings(flagsFor(n++), -1234, 54321));
    d->setGroupPowerP4q(extended());
    d->setGroupPowerQ4q(fourQuadrant());
    d->setGroupPowerS4q(extended());
    d->setGroupPowerDSn(extended());
    d->setGroupDpf4q(fourQuadrant());
    d->setGroupPf4q(fourQuadrant());
    d->setGroupTgPhi4q(fourQuadrant());
    d->setGroupEnergyEq4q(FourValueGroupSettings(flagsFor(n++), f(), f(), f(), f()));
    d->setGroupEnergyEs4q(PairGroupSettings(flagsFor(n++), f(), f()));
    d->setGroupWaveshape(WaveshapeGroupSettings(flagsFor(n++), f(), 0xABCD));
    d->setGroupPhaseJump(maxOnly());
    // Drawn ahead of the constructor call for the same reason as in minMax.
    const float tddMaximum = f();
    d->setGroupTdd(TddGroupSettings(flagsFor(n++), tddMaximum, f()));
    d->setGroupPhasor(GroupSettings(flagsFor(n++)));
    d->setGroupExtension(ExtensionGroupSettings(flagsFor(n++), f(), f()));
    return d;
}

// What reading back a frame of the revision written from the configuration gives: the revision
// of the frame, and the defaults (or the narrowed records) where the revision carries less.
inline std::unique_ptr<OqtRecordingConfigurationData>
expectedAfterRead(const OqtRecordingConfigurationData& written, std::uint8_t revision)
{
    // Starting from a copy means that a newly added property is expected to survive in every
    // revision until it is reset below.
    auto expected = std::make_unique<OqtRecordingConfigurationData>(written);
    expected->setRevision(revision);
    // The conditions accumulate: revision 8 loses only the extension, revision 7 also TDD and
    // phasor, and revision 5 passes through all three blocks. Revision 9 keeps everything.
    if (revision <= kFrameRevision8)
        expected->setGroupExtension(ExtensionGroupSettings());
    if (revision <= kFrameRevision7) {
        expected->setGroupTdd(TddGroupSettings());
        expected->setGroupPhasor(GroupSettings());
    }
    if (revision <= kFrameRevision5) {
        // Revision 5 stores only flags and maximum for these two groups. Rebuilding them from a
        // MaxGroupSettings keeps those two and leaves the other limits at what that conversion
        // gives.
        const MinMaxExtendedGroupSettings id22 = written.groupId22();
        const MinMaxGroupSettings id23 = written.groupId23();
        expected->setGroupId22(
            MinMaxExtendedGroupSettings(MaxGroupSettings(id22.flags(), id22.maximum())));
        expected->setGroupId23(MinMaxGroupSettings(MaxGroupSettings(id23.flags(), id23.maximum())));
        // The groups from RVC to phase jump lie behind the temperature group, where a revision 5
        // frame ends. Their expected values come from a fresh configuration, so they follow its
        // defaults if those change.
        const OqtRecordingConfigurationData defaults;
        expected->setGroupRvc(defaults.groupRvc());
        expected->setGroupPowerP4q(defaults.groupPowerP4q());
        expected->setGroupPowerQ4q(defaults.groupPowerQ4q());
        expected->setGroupPowerS4q(defaults.groupPowerS4q());
        expected->setGroupPowerDSn(defaults.groupPowerDSn());
        expected->setGroupDpf4q(defaults.groupDpf4q());
        expected->setGroupPf4q(defaults.groupPf4q());
        expected->setGroupTgPhi4q(defaults.groupTgPhi4q());
        expected->setGroupEnergyEq4q(defaults.groupEnergyEq4q());
        expected->setGroupEnergyEs4q(defaults.groupEnergyEs4q());
        expected->setGroupWaveshape(defaults.groupWaveshape());
        expected->setGroupPhaseJump(defaults.groupPhaseJump());
    }
    return expected;
}

} // namespace PqcTest
