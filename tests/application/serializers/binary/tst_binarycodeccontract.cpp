// The one serialize contract of every binary codec: the image replaces whatever the output held,
// a refusal leaves the output as it was, and appendTo() adds the same image at the end.
#include "GroupMaxTime.h"
#include "GroupMaxTimeSerializer.h"
#include "GroupsV7_Entire.h"
#include "MeasurementPoint_EntireV7.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PointV7_Entire.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Averages.h"
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26DiskQuota.h"
#include "Vtl15CmsR26En50160.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CmsR26Pin.h"
#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CmsR26Version.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15CmsR35ConfigurationFlags.h"
#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CmsR35EnergyThresholds.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupTemperature.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CmsR35HarmonicsThresholds.h"
#include "Vtl15CmsR35InterharmonicsThresholds.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmsR35ParameterConfig.h"
#include "Vtl15CmsR35Pretrigger.h"
#include "Vtl15CmsR35TemperatureThresholds.h"
#include "Vtl15CmsR35Transducer.h"
#include "Vtl15CmsR35ValueRange.h"
#include "Vtl15CmsR35VoltageThresholds.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"
#include "Vtl15CssR26msAverages_Current.h"
#include "Vtl15CssR26msAverages_Entire.h"
#include "Vtl15CssR26msCurrent_Entire.h"
#include "Vtl15CssR26msDateTime_SecondsResolution.h"
#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msEn50160_Entire.h"
#include "Vtl15CssR26msGroup_Averages.h"
#include "Vtl15CssR26msGroup_CurrentAndThresholdLogging.h"
#include "Vtl15CssR26msGroup_EventAndThresholdLogging.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBase.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBaseThreshold.h"
#include "Vtl15CssR26msGroup_EventLogging.h"
#include "Vtl15CssR26msGroup_VoltageCurrent.h"
#include "Vtl15CssR26msHarmonics_Entire.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15CssR26msMeasurementPoint_Entire.h"
#include "Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EnergySEntire.h"
#include "Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventHarmonicsBaseMax.h"
#include "Vtl15CssR26msMinMax_EventLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventLoggingMax.h"
#include "Vtl15CssR26msPin_Entire.h"
#include "Vtl15CssR26msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR26msTolerance_Entire.h"
#include "Vtl15CssR26msTolerance_LimitPlus.h"
#include "Vtl15CssR26msTolerance_PlusMinus.h"
#include "Vtl15CssR26msValueRange_Entire.h"
#include "Vtl15CssR26msValueRange_Max.h"
#include "Vtl15CssR26msVersion_Entire.h"
#include "Vtl15CssR26msVoltageThreshold_Entire.h"
#include "Vtl15CssR26msVoltage_Entire.h"
#include "Vtl15CssR35msConfigurationFlags_Entire.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"
#include "Vtl15CssR35msEnergyThresholds_Entire.h"
#include "Vtl15CssR35msGroupBase_Entire.h"
#include "Vtl15CssR35msGroupCurrent_Entire.h"
#include "Vtl15CssR35msGroupEnergy_Entire.h"
#include "Vtl15CssR35msGroupHarmonics_Entire.h"
#include "Vtl15CssR35msGroupInterharmonics_Entire.h"
#include "Vtl15CssR35msGroupMax_Entire.h"
#include "Vtl15CssR35msGroupMinMax_Entire.h"
#include "Vtl15CssR35msGroupTemperature_Entire.h"
#include "Vtl15CssR35msGroupVoltage_Entire.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35msHarmonicsThresholds_Entire.h"
#include "Vtl15CssR35msInterharmonicsThresholds_Entire.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35msParameterConfig_Entire.h"
#include "Vtl15CssR35msPoint_Entire.h"
#include "Vtl15CssR35msPretrigger_Entire.h"
#include "Vtl15CssR35msTemperatureThresholds_Entire.h"
#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR35msTransducer_Entire.h"
#include "Vtl15CssR35msValueRange_Entire.h"
#include "Vtl15CssR35msVoltageThresholds_Entire.h"
#include "Vtl15CssR35v2msCurrentZeroing_Entire.h"
#include "Vtl15CssR35v2msGroupControlSignal_Entire.h"
#include "Vtl15CssR35v2msGroupTransients_Entire.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msPoint_Entire.h"
#include "Vtl15CssR35v3msGroupHarmonics_Entire.h"
#include "Vtl15CssR35v3msGroupInterharmonics_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v3msHarmonicsThresholds_Entire.h"
#include "Vtl15CssR35v3msInterharmonicsThresholds_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msPoint_Entire.h"
#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"
#include "Vtl15CssR35v6msGroupMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupMinMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupRVC_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msPoint_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msPoint_Entire.h"
#include "Vtl15CssmgFixedWidthText.h"
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"
#include "Vtl15CssmgVectorFloat.h"
#include "VtlTest.h"

#include <functional>
#include <limits>
#include <memory>

using namespace Vtl15;

namespace {

using CodecPtr = std::unique_ptr<Vtl15IssSerializer>;
using Factory = std::function<CodecPtr()>;

// Binds a codec type to its constructor arguments and hands back a factory instead of a codec, so
// one named entry can make a new codec for each call under test. The first argument in each use
// here is a pointer to a record, and the factory copies that pointer, not the record. The record
// must therefore outlive the factory and the codecs made by it.
template <typename Codec, typename... Args>
Factory make(Args... args)
{
    // The arguments are captured by copy because the parameters end with the call to make();
    // captured by reference, they would dangle by the time a test runs the factory. The CodecPtr
    // owns the new codec, so Codec has to derive from Vtl15IssSerializer. As the constructor runs
    // on each call, nothing kept inside one codec reaches the next.
    return [=] { return CodecPtr(new Codec(args...)); };
}

// Gives 12:30:00 on the passed day of May 2024. The day is narrowed to quint8 without a check, so
// callers have to stay within 1 to 31; the records below use days from 1 to 18.
Vtl15CmtDateTime moment(int day)
{
    Vtl15CmtDateTime value;
    value.setDateTime(2024, 5, quint8(day), 12, 30, 0);
    return value;
}

// One writable record of every kind; the codecs are bound to them by name. Every concrete binary
// codec of the system has a row: a new codec gets one here.
struct Records
{
    // Shared by the plain float codec and both scaled codecs. With the scale 10 the product is
    // 2300, a whole number, so the truncating and the rounding codec have the same integer to
    // write.
    float value = 230.0f;
    QString text = QStringLiteral("Point A");
    // Three items against the minimum count of 5 given to the vector codec, so that its row also
    // takes the padding path: the items fill 12 bytes and 8 zero bytes bring the image to 20.
    QVector<float> values{1.0f, -2.0f, 230.0f};

    // Bound to the R26 and the R35 point number codec alike, so the index has to be one that both
    // accept; -1 is the index that both must refuse, see refusingCodecs().
    Vtl15CmgMeasurementPointNumber pointNumber{1};
    // Needs a real moment, because the R35 date-time codec refuses a record that was never set.
    Vtl15CmsDateTime dateTime{moment(17)};
    Vtl15CmsTimeInterval interval{moment(17), moment(18), true, false};

    // The R26 records without an initializer stay as their default constructors leave them, and
    // serializeReplacesTheOutput() still expects Status_Ok for them. A default that can't be
    // written therefore shows up as a failing row. The two point records at the end of this block
    // are filled in the constructor.
    Vtl15CmsR26Averages r26Averages;
    Vtl15CmsR26Group r26Group;
    Vtl15CmsR26ValueRange r26Range;
    Vtl15CmsR26VoltageThreshold r26VoltageThreshold;
    Vtl15CmsR26Voltage r26Voltage;
    Vtl15CmsR26Current r26Current;
    Vtl15CmsR26MinMax r26MinMax;
    Vtl15CmsR26Harmonics r26Harmonics;
    Vtl15CmsR26Tolerance r26Tolerance;
    Vtl15CmsR26En50160 r26En50160;
    Vtl15CmsR26Pin r26Pin;
    Vtl15CmsR26Version r26Version;
    Vtl15CmsR26DiskQuota r26DiskQuota;
    Vtl15CmsR26IdentificationFile r26IdentificationFile;
    Vtl15CmsR26MeasurementPoint r26Point;
    Vtl15CmsR26MeasurementPointNumbered r26NumberedPoint;

    // Several R35 records serve more than one layout: harmonicsThresholds, for example, is written
    // by the first and the v3 codec, and groups by five codecs. A value changed to suit one layout
    // must still be accepted by the others bound to the same record.
    Vtl15CmsR35ParameterConfig parameterConfig;
    Vtl15CmsR35ValueRange r35Range{1.0f, 2.0f};
    Vtl15CmsR35EnergyThresholds energyThresholds;
    Vtl15CmsR35VoltageThresholds voltageThresholds;
    Vtl15CmsR35TemperatureThresholds temperatureThresholds;
    Vtl15CmsR35HarmonicsThresholds harmonicsThresholds;
    Vtl15CmsR35InterharmonicsThresholds interharmonicsThresholds;
    Vtl15CmsR35Transducer transducer{400.0f, 100.0f};
    Vtl15CmsR35Pretrigger pretrigger;
    Vtl15CmsR35CurrentZeroing currentZeroing;
    Vtl15CmsR35ConfigurationFlags configurationFlags;
    Vtl15CmsR35GroupBase groupBase;
    Vtl15CmsR35GroupCurrent groupCurrent;
    Vtl15CmsR35GroupEnergy groupEnergy;
    Vtl15CmsR35GroupHarmonics groupHarmonics;
    Vtl15CmsR35GroupInterharmonics groupInterharmonics;
    Vtl15CmsR35GroupMax groupMax;
    Vtl15CmsR35GroupMinMax groupMinMax;
    Vtl15CmsR35GroupVoltage groupVoltage;
    Vtl15CmsR35GroupControlSignal groupControlSignal;
    Vtl15CmsR35GroupTransients groupTransients;
    Vtl15CmsR35GroupTemperature groupTemperature;
    Vtl15CmsR35GroupRVC groupRvc;
    // The group type chosen here belongs with the count 4 that codecs() passes to the codec of
    // this record; change them together.
    Vtl15CmsR35GroupMinMaxMultiple groupMinMaxQuadruple{
        Vtl15CmsR35Consts::GroupType_MinMaxQuadruple};
    // Goes with the count 2 passed to the codec in codecs().
    Vtl15CmsR35GroupMaxMultiple groupMaxDouble{Vtl15CmsR35Consts::GroupType_MaxDouble};
    Vtl::GroupMaxTime groupMaxTime;
    // These three records nest: the groups go into the configuration and the configuration into
    // the point. The constructor fills them in that order.
    Vtl15CmsR35Groups groups;
    OqtMeterRecordingConfiguration configuration;
    Vtl15CmsR35MeasurementPoint r35Point;

    // Fills the records whose initializers are not enough, working from the inner record to the
    // outer one: r26Point before the numbered point, groups before configuration, configuration
    // before r35Point. A setter added after the hand-over may not reach the outer record, so new
    // values belong in front of it.
    Records()
    {
        // The same defaults for point 0 are the starting point of badPoint in refusingCodecs(),
        // which is spoiled only by its frequency. Here they have to stay writable, both alone and
        // inside the numbered point.
        r26Point.setDefaults(Vtl15CmgMeasurementPointNumber(0));
        r26NumberedPoint.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
        r26NumberedPoint.setMeasurementPoint(r26Point);

        // The RVC values are set twice because there are two separate groups: groupRvc is bound to
        // the codec of the single group, while the group inside groups is written as part of the
        // larger images. Setting one leaves the other as it was.
        groupRvc.setFirstValue(1.5f);
        groupRvc.setSecondValue(0.25f);
        // The call yields a pointer that is used without a null check, so groups must already hold
        // a group with this id and of this type after its default construction. The two values
        // have to be in place before setGroups() further down.
        auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
        rvc->setFirstValue(1.5f);
        rvc->setSecondValue(0.25f);
        // From here on the configuration is filled that the codecs of the point bodies share,
        // layouts 1, 2, 3, 6 and 7 as well as R57. Each value has to be one that all these layouts
        // can write.
        configuration.setNominalVoltage(230.0f);
        configuration.setMainsType(Mains_WyeN);
        // The general averaging time differs from those of voltage and current, 10 minutes against
        // 200 ms, so the three kinds do not all carry the same value.
        configuration.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General,
                                       Averaging_10min);
        configuration.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage,
                                       Averaging_200ms);
        configuration.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current,
                                       Averaging_200ms);
        // The interval numbers start at 1, not 0. Interval 1 runs from 1 May to 11 May and
        // interval 4 from 4 May to 14 May, so the four overlap but no two have the same start or
        // end.
        for (int n = 1; n <= 4; ++n)
            configuration.setRegistrationInterval(
                static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                Vtl15CmsTimeInterval(moment(n), moment(n + 10)));
        // Comes after the RVC values were put into groups, so that the configuration receives them
        // whether the setter copies or refers to its argument.
        configuration.setGroups(groups);
        // The point is completed last, once the configuration has its voltage, averaging times,
        // intervals and groups.
        r35Point.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
        r35Point.setPointConfiguration(configuration);
    }

    // Returns the factories under the names that become the test rows. A QMap holds one value per
    // key, so a second entry with a name already used would replace the first and its codec would
    // drop out of the test without any failure. The factories point into this Records object and
    // must not be called after it is gone, nor do they follow a copy of it.
    QMap<QString, Factory> codecs()
    {
        using namespace Vtl;
        // The name is the only link between a row and its codec. Where several codecs write one
        // record, the name has to tell them apart, as "R35 groups layout 2" and "R35 groups layout
        // 3" do for groups.
        return {
            {"float", make<Vtl15CssmgFloat>(&value)},
            {"float16 R35",
             make<Vtl15CssmgFloat16>(&value, 10, Vtl15CssmgFloat16::Rounding_TruncatePositive)},
            {"float16 R26",
             make<Vtl15CssmgFloat16>(&value, 10, Vtl15CssmgFloat16::Rounding_Nearest)},
            {"vector float", make<Vtl15CssmgVectorFloat>(&values, 5)},
            {"fixed-width text", make<Vtl15CssmgFixedWidthText>(&text, 32)},

            {"R26 point number", make<Vtl15CssR26mgMeasurementPointNumber_Entire>(&pointNumber)},
            {"R26 date-time", make<Vtl15CssR26msDateTime_SecondsResolution>(&dateTime)},
            {"R26 time interval", make<Vtl15CssR26msTimeInterval_SecondsResolution>(&interval)},
            {"R26 averages", make<Vtl15CssR26msAverages_Entire>(&r26Averages)},
            {"R26 averages current", make<Vtl15CssR26msAverages_Current>(&r26Averages)},
            {"R26 group averages", make<Vtl15CssR26msGroup_Averages>(&r26Group)},
            {"R26 group current and threshold logging",
             make<Vtl15CssR26msGroup_CurrentAndThresholdLogging>(&r26Group)},
            {"R26 group event and threshold logging",
             make<Vtl15CssR26msGroup_EventAndThresholdLogging>(&r26Group)},
            {"R26 group event harmonics base",
             make<Vtl15CssR26msGroup_EventHarmonicsBase>(&r26Group)},
            {"R26 group event harmonics base threshold",
             make<Vtl15CssR26msGroup_EventHarmonicsBaseThreshold>(&r26Group)},
            {"R26 group event logging", make<Vtl15CssR26msGroup_EventLogging>(&r26Group)},
            {"R26 group voltage current", make<Vtl15CssR26msGroup_VoltageCurrent>(&r26Group)},
            {"R26 value range", make<Vtl15CssR26msValueRange_Entire>(&r26Range)},
            {"R26 value range max", make<Vtl15CssR26msValueRange_Max>(&r26Range)},
            {"R26 voltage threshold",
             make<Vtl15CssR26msVoltageThreshold_Entire>(&r26VoltageThreshold)},
            {"R26 voltage", make<Vtl15CssR26msVoltage_Entire>(&r26Voltage)},
            {"R26 current", make<Vtl15CssR26msCurrent_Entire>(&r26Current)},
            {"R26 min-max current and threshold logging",
             make<Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire>(&r26MinMax)},
            {"R26 min-max energy S", make<Vtl15CssR26msMinMax_EnergySEntire>(&r26MinMax)},
            {"R26 min-max event and threshold logging",
             make<Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire>(&r26MinMax)},
            {"R26 min-max event harmonics base max",
             make<Vtl15CssR26msMinMax_EventHarmonicsBaseMax>(&r26MinMax)},
            {"R26 min-max event logging", make<Vtl15CssR26msMinMax_EventLoggingEntire>(&r26MinMax)},
            {"R26 min-max event logging max",
             make<Vtl15CssR26msMinMax_EventLoggingMax>(&r26MinMax)},
            {"R26 harmonics", make<Vtl15CssR26msHarmonics_Entire>(&r26Harmonics)},
            {"R26 tolerance", make<Vtl15CssR26msTolerance_Entire>(&r26Tolerance)},
            {"R26 tolerance limit plus", make<Vtl15CssR26msTolerance_LimitPlus>(&r26Tolerance)},
            {"R26 tolerance plus minus", make<Vtl15CssR26msTolerance_PlusMinus>(&r26Tolerance)},
            {"R26 EN 50160", make<Vtl15CssR26msEn50160_Entire>(&r26En50160)},
            {"R26 pin", make<Vtl15CssR26msPin_Entire>(&r26Pin)},
            {"R26 version", make<Vtl15CssR26msVersion_Entire>(&r26Version)},
            {"R26 disk quota", make<Vtl15CssR26msDiskQuota_Entire>(&r26DiskQuota)},
            {"R26 identification file",
             make<Vtl15CssR26msIdentificationFile_Entire>(&r26IdentificationFile)},
            {"R26 point", make<Vtl15CssR26msMeasurementPoint_Entire>(&r26Point)},
            {"R26 numbered point",
             make<Vtl15CssR26msMeasurementPointNumbered_Entire>(&r26NumberedPoint)},

            {"R35 point number", make<Vtl15CssR35msMeasurementPointNumber_Entire>(&pointNumber)},
            {"R35 date-time", make<Vtl15CssR35msDateTime_SecondsResolution>(&dateTime)},
            {"R35 time interval", make<Vtl15CssR35msTimeInterval_SecondsResolution>(&interval)},
            {"R35 parameter config", make<Vtl15CssR35msParameterConfig_Entire>(&parameterConfig)},
            {"R35 value range", make<Vtl15CssR35msValueRange_Entire>(&r35Range)},
            {"R35 energy thresholds",
             make<Vtl15CssR35msEnergyThresholds_Entire>(&energyThresholds)},
            {"R35 voltage thresholds",
             make<Vtl15CssR35msVoltageThresholds_Entire>(&voltageThresholds)},
            {"R35 temperature thresholds",
             make<Vtl15CssR35msTemperatureThresholds_Entire>(&temperatureThresholds)},
            {"R35 harmonics thresholds",
             make<Vtl15CssR35msHarmonicsThresholds_Entire>(&harmonicsThresholds)},
            {"R35 v3 harmonics thresholds",
             make<Vtl15CssR35v3msHarmonicsThresholds_Entire>(&harmonicsThresholds)},
            {"R35 interharmonics thresholds",
             make<Vtl15CssR35msInterharmonicsThresholds_Entire>(&interharmonicsThresholds)},
            {"R35 v3 interharmonics thresholds",
             make<Vtl15CssR35v3msInterharmonicsThresholds_Entire>(&interharmonicsThresholds)},
            {"R35 transducer", make<Vtl15CssR35msTransducer_Entire>(&transducer)},
            {"R35 pretrigger", make<Vtl15CssR35msPretrigger_Entire>(&pretrigger)},
            {"R35 current zeroing", make<Vtl15CssR35v2msCurrentZeroing_Entire>(&currentZeroing)},
            {"R35 configuration flags",
             make<Vtl15CssR35msConfigurationFlags_Entire>(&configurationFlags)},
            {"R35 v6 configuration flags",
             make<Vtl15CssR35v6msConfigurationFlags_Entire>(&configurationFlags)},
            {"R35 group base", make<Vtl15CssR35msGroupBase_Entire>(&groupBase)},
            {"R35 group current", make<Vtl15CssR35msGroupCurrent_Entire>(&groupCurrent)},
            {"R35 group energy", make<Vtl15CssR35msGroupEnergy_Entire>(&groupEnergy)},
            {"R35 group harmonics", make<Vtl15CssR35msGroupHarmonics_Entire>(&groupHarmonics)},
            {"R35 v3 group harmonics", make<Vtl15CssR35v3msGroupHarmonics_Entire>(&groupHarmonics)},
            {"R35 group interharmonics",
             make<Vtl15CssR35msGroupInterharmonics_Entire>(&groupInterharmonics)},
            {"R35 v3 group interharmonics",
             make<Vtl15CssR35v3msGroupInterharmonics_Entire>(&groupInterharmonics)},
            {"R35 group max", make<Vtl15CssR35msGroupMax_Entire>(&groupMax)},
            {"R35 group min-max", make<Vtl15CssR35msGroupMinMax_Entire>(&groupMinMax)},
            {"R35 group voltage", make<Vtl15CssR35msGroupVoltage_Entire>(&groupVoltage)},
            {"R35 group control signal",
             make<Vtl15CssR35v2msGroupControlSignal_Entire>(&groupControlSignal)},
            {"R35 group transients", make<Vtl15CssR35v2msGroupTransients_Entire>(&groupTransients)},
            {"R35 group temperature",
             make<Vtl15CssR35msGroupTemperature_Entire>(&groupTemperature)},
            {"R35 group RVC", make<Vtl15CssR35v6msGroupRVC_Entire>(&groupRvc)},
            {"R35 group min-max multiple",
             make<Vtl15CssR35v6msGroupMinMaxMultiple_Entire>(&groupMinMaxQuadruple, 4)},
            {"R35 group max multiple",
             make<Vtl15CssR35v6msGroupMaxMultiple_Entire>(&groupMaxDouble, 2)},
            {"R35 group max time", make<GroupMaxTimeSerializer>(&groupMaxTime)},
            {"R35 groups layout 1", make<Vtl15CssR35msGroups_Entire>(&groups)},
            {"R35 groups layout 2", make<Vtl15CssR35v2msGroups_Entire>(&groups)},
            {"R35 groups layout 3", make<Vtl15CssR35v3msGroups_Entire>(&groups)},
            {"R35 groups layout 6", make<Vtl15CssR35v6msGroups_Entire>(&groups)},
            {"R35 groups layout 7", make<GroupsV7_Entire>(&groups)},
            {"R35 point body layout 1", make<Vtl15CssR35msPoint_Entire>(&configuration)},
            {"R35 point body layout 2", make<Vtl15CssR35v2msPoint_Entire>(&configuration)},
            {"R35 point body layout 3", make<Vtl15CssR35v3msPoint_Entire>(&configuration)},
            {"R35 point body layout 6", make<Vtl15CssR35v6msPoint_Entire>(&configuration)},
            {"R35 point body layout 7", make<PointV7_Entire>(&configuration)},
            {"R35 point body R57", make<Vtl15CssR57msPoint_Entire>(&configuration)},
            {"R35 point layout 1", make<Vtl15CssR35msMeasurementPoint_Entire>(&r35Point)},
            {"R35 point layout 2", make<Vtl15CssR35v2msMeasurementPoint_Entire>(&r35Point)},
            {"R35 point layout 3", make<Vtl15CssR35v3msMeasurementPoint_Entire>(&r35Point)},
            {"R35 point layout 6", make<Vtl15CssR35v6msMeasurementPoint_Entire>(&r35Point)},
            {"R35 point layout 7", make<MeasurementPoint_EntireV7>(&r35Point)},
            {"R35 point R57", make<Vtl15CssR57msMeasurementPoint_Entire>(&r35Point)},
        };
    }

    // Codecs bound to records they must refuse to write.
    QMap<QString, Factory> refusingCodecs()
    {
        // The refused records are static because the factories keep pointers to them after this
        // function has returned; plain locals would be gone by then. They are built on the first
        // call and shared by all later calls and rows, so a row must not alter them. NaN is
        // refused here by the scaled codec since it has no integer form.
        static float noValue = std::numeric_limits<float>::quiet_NaN();
        // Lies just below the lowest index, 0, and serves the rows of both families.
        static Vtl15CmgMeasurementPointNumber noPoint{-1};
        // Left without a date and time. Only the R35 codec has a row for this record, so nothing
        // is laid down here about the R26 date-time codec.
        static Vtl15CmsDateTime unset;
        // Holds 48 thresholds of 1.0. The same codec accepts the default record
        // harmonicsThresholds in codecs(), so this row shows that it does not write whatever list
        // it is given.
        static Vtl15CmsR35HarmonicsThresholds shortThresholds{QVector<float>(48, 1.0f)};
        // Built by a lambda that is called on the spot, since the setters need statements and a
        // static gets a single initializer. The point starts from the defaults that can be
        // written, and only the nominal frequency is then changed, so the refusal is due to
        // Frequency_DC. It is one field inside a larger record, which makes this the row where a
        // codec could have produced part of an image before it refuses.
        static Vtl15CmsR26MeasurementPoint badPoint = [] {
            Vtl15CmsR26MeasurementPoint point;
            point.setDefaults(Vtl15CmgMeasurementPointNumber(0));
            point.setNominalFrequency(Frequency_DC);
            return point;
        }();
        // Rows for a new refusal need a record with static lifetime above and a name not yet used
        // in this map.
        return {
            {"float16 NaN",
             make<Vtl15CssmgFloat16>(&noValue, 10, Vtl15CssmgFloat16::Rounding_Nearest)},
            {"R26 point number -1", make<Vtl15CssR26mgMeasurementPointNumber_Entire>(&noPoint)},
            {"R26 point without a frequency code",
             make<Vtl15CssR26msMeasurementPoint_Entire>(&badPoint)},
            {"R35 point number -1", make<Vtl15CssR35msMeasurementPointNumber_Entire>(&noPoint)},
            {"R35 unset date-time", make<Vtl15CssR35msDateTime_SecondsResolution>(&unset)},
            {"R35 48 harmonics thresholds",
             make<Vtl15CssR35msHarmonicsThresholds_Entire>(&shortThresholds)},
        };
    }
};

} // namespace

// Qt Test calls each slot with the suffix _data first and then runs the slot of the same name once
// per row. Only the codec name travels in a row; each run builds its own Records and looks the
// factory up again. That keeps the runs independent of each other and of their order.
class TstBinaryCodecContract : public QObject
{
    Q_OBJECT

private slots:
    // Makes one row per entry of codecs(), so a codec added there is tested without a change here.
    void serializeReplacesTheOutput_data()
    {
        QTest::addColumn<QString>("name");
        // Lives only while the rows are made. A factory stored in a row would point into this
        // object after its end, which is why the column holds the name.
        Records records;
        // keys() returns a list of its own, and the loop keeps that list alive. The map from
        // codecs() is a temporary that is already destroyed when the loop body runs, so iterating
        // over something that refers into it would not work.
        for (const QString& name : records.codecs().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    // Takes the image written into an empty output as the reference and holds the other two calls
    // against it. It checks that the calls agree with each other, not that the bytes are the right
    // ones for the device. QCOMPARE and QVERIFY leave the function on failure, so later steps can
    // rely on earlier ones.
    void serializeReplacesTheOutput()
    {
        QFETCH(QString, name);
        Records records;
        // An unknown name would give an empty std::function here, and calling it throws
        // std::bad_function_call. The rows come from the same function, so the names match.
        const QMap<QString, Factory> codecs = records.codecs();

        QByteArray image;
        QCOMPARE(codecs.value(name)()->serialize(image), Status_Ok);
        // Without this check a codec that reports Status_Ok but writes nothing would pass: the old
        // content would be replaced by nothing, and "head" would remain "head".
        QVERIFY(!image.isEmpty());

        // The old content has 39 bytes, more than a short image such as the 4 bytes of a float. A
        // codec that only overwrote the front would leave 35 old bytes behind, and one that
        // appended would end with 43.
        QByteArray used("old content that is longer than nothing");
        QCOMPARE(codecs.value(name)()->serialize(used), Status_Ok);
        // Hex text has two digits for each byte, so the comparison stays exact and a mismatch can
        // be read in the test log.
        QCOMPARE(used.toHex(), image.toHex());

        // The opposite case: here the old content must survive. For the float 230.0 the result is
        // the 4 bytes of "head" followed by 00006643, 8 bytes in all.
        QByteArray appended("head");
        QCOMPARE(codecs.value(name)()->appendTo(appended), Status_Ok);
        QCOMPARE(appended.toHex(), (QByteArray("head") + image).toHex());
    }

    // Takes its rows from refusingCodecs(), in the same way as the rows of the accepted records.
    void refusalLeavesTheOutputAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        Records records;
        for (const QString& name : records.refusingCodecs().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    // Tries both ways of writing on one output. The exact status is left open, since the contract
    // asks only for something other than Status_Ok, and the reasons for refusal differ from row to
    // row.
    void refusalLeavesTheOutputAsItWas()
    {
        QFETCH(QString, name);
        Records records;
        // value() returns a copy of the factory, so it stays usable after the temporary map is
        // destroyed. What it points to is static and does not depend on records.
        const Factory factory = records.refusingCodecs().value(name);
        QByteArray output("keep");
        // A codec that clears the output before it checks its record would return the right status
        // here and still fail the next comparison.
        QVERIFY(factory()->serialize(output) != Status_Ok);
        QCOMPARE(output, QByteArray("keep"));
        // Runs on the same output, which the comparison above has shown to be still "keep". An
        // append that had added some bytes before it met the refused value would show up as a
        // longer output.
        QVERIFY(factory()->appendTo(output) != Status_Ok);
        QCOMPARE(output, QByteArray("keep"));
    }
};

VTL_TEST_MAIN_CORE(TstBinaryCodecContract)
#include "tst_binarycodeccontract.moc"
