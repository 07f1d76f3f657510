/*
 * Checks how the settings of a measurement point behave as a value: their defaults, what is kept
 * for each kind of value, comparison, copying and the text form written to a debug stream.
 * Comparison tests start from comparableConfig(), because two configurations with plain defaults
 * do not compare equal, and then change one side. A slot whose name ends in _data fills the table
 * for the slot it is named after, which runs once per row. The slots share no state, since each
 * builds its own objects. The last ones go on to the measurement point that wraps a configuration
 * and to the names of the standard modes.
 */
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;
using N = Vtl15CmgR35Consts;

// Lets ValueKind be stored as a column of the table in perKindValues_data() and fetched again. The
// macro specializes a Qt template, so it has to stand outside any namespace, with the full type
// name, and before the first use.
Q_DECLARE_METATYPE(Vtl15::OqtMeterRecordingConfiguration::ValueKind)

namespace {

// A configuration that equals another one built the same way: the default registration
// intervals hold the time of their construction, and the default RVC thresholds are NaN, which
// that group compares unequal to itself.
Config comparableConfig()
{
    Config config;
    for (auto number : {N::RegIntervalNumber_1, N::RegIntervalNumber_2, N::RegIntervalNumber_3,
                        N::RegIntervalNumber_4})
        config.setRegistrationInterval(
            number,
            Vtl15CmsTimeInterval(Vtl15CmtDateTime(1000000000), Vtl15CmtDateTime(2000000000)));
    // The pointer leads into the configuration's own groups, so the writes below change config
    // directly. Any ordinary numbers would do, as long as each call sets the same ones.
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(C::GroupId_37_RVC);
    rvc->setFirstValue(3.0f);
    rvc->setSecondValue(4.0f);
    return config;
}

// Works for any type that can be written to QDebug. The QDebug object is a temporary that ends
// with its statement, so all its output has reached text before the function returns.
template <typename T>
QString debugText(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

} // namespace

class TstOqtMeterRecordingConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const Config config;
        QVERIFY(config.pointName().isEmpty());
        // NaN is not equal to itself, so an ordinary comparison cannot check this default. The
        // next line also fixes the exact bits: 0x7FFFFFFF is one of many NaN patterns, and another
        // one would pass here but fail there.
        QVERIFY(qIsNaN(config.nominalVoltage()));
        QCOMPARE(VtlTest::bitsOf(config.nominalVoltage()), 0x7FFFFFFFu);
        QCOMPARE(config.nominalFrequency(), Frequency_50Hz);
        QCOMPARE(int(config.mainsType()), 1);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QCOMPARE(config.clamps(wire), Clamps_None);
        // The map has entries for the four wires tested above and no more. Asking for another wire
        // is still allowed, as nPeVoltageTransducerIsUnsetUntilSet() shows for Wire_PE.
        QCOMPARE(config.clampsMap().size(), 4);
        for (auto kind :
             {Config::ValueKind_General, Config::ValueKind_Voltage, Config::ValueKind_Current})
            QCOMPARE(int(config.averagingTime(kind)), 0xFF);
        QCOMPARE(config.hysteresis(Config::ValueKind_General), 0.0f);
        QCOMPARE(config.hysteresis(Config::ValueKind_VoltageCurrent), 0.0f);
        QCOMPARE(int(config.startMode()), 1);
        QCOMPARE(int(config.harmonics()), 50);
        for (auto number : {N::RegIntervalNumber_1, N::RegIntervalNumber_2, N::RegIntervalNumber_3,
                            N::RegIntervalNumber_4}) {
            // Only the two enabled flags are checked. The start and stop times of a default
            // interval depend on when it was made, so they have no fixed value to compare with.
            const Vtl15CmsTimeInterval interval = config.registrationInterval(number);
            QVERIFY(!interval.startEnabled());
            QVERIFY(!interval.stopEnabled());
        }
        QCOMPARE(config.pretrigger(Config::ValueKind_Waveforms), Vtl15CmsR35Pretrigger(0, 0));
        QCOMPARE(config.pretrigger(Config::ValueKind_Rms), Vtl15CmsR35Pretrigger(0, 0));
        // Zeroing starts switched off and without a threshold, which is NaN and not 0. The
        // equality test treats those two thresholds as different.
        QVERIFY(!config.currentZeroing().enabled());
        QVERIFY(qIsNaN(config.currentZeroing().threshold()));
        QCOMPARE(config.configurationFlags(), Vtl15CmsR35ConfigurationFlags());
        QCOMPARE(config.configurationFlags().methodThd(), 1);
        QCOMPARE(config.configurationFlags().en50160(), RegistrationStandardMode::Disabled);
        QCOMPARE(config.groups().groupCount(), 53);
        QCOMPARE(config.startTimeSpan(), OqtCommunication::ScheduleDateTime());
    }

    // Says which values each kind carries. General has averaging and hysteresis, voltage and
    // current have averaging and transducers, the combined kind has hysteresis only, and waveforms
    // and rms have none of the three.
    void perKindValues_data()
    {
        QTest::addColumn<Config::ValueKind>("kind");
        QTest::addColumn<bool>("hasAveraging");
        QTest::addColumn<bool>("hasHysteresis");
        QTest::addColumn<bool>("hasTransducers");
        QTest::newRow("general") << Config::ValueKind_General << true << true << false;
        QTest::newRow("voltage") << Config::ValueKind_Voltage << true << false << true;
        QTest::newRow("current") << Config::ValueKind_Current << true << false << true;
        QTest::newRow("voltage/current")
            << Config::ValueKind_VoltageCurrent << false << true << false;
        QTest::newRow("waveforms") << Config::ValueKind_Waveforms << false << false << false;
        QTest::newRow("rms") << Config::ValueKind_Rms << false << false << false;
    }
    // Calls all three setters for each kind, including those that do not carry the value. Such a
    // call must be ignored, and the matching getter must answer with its fallback.
    void perKindValues()
    {
        QFETCH(Config::ValueKind, kind);
        QFETCH(bool, hasAveraging);
        QFETCH(bool, hasHysteresis);
        QFETCH(bool, hasTransducers);
        Config config = comparableConfig();
        const Config untouched = comparableConfig();
        config.setAveragingTime(kind, Averaging_10min);
        config.setHysteresis(kind, 2.5f);
        config.setTransducer(kind, Wire_L2, Vtl15CmsR35Transducer(20000.0f, 100.0f));

        // The fallback for a kind without averaging is Averaging_HalfPeriod. It is not the 255
        // that an unset but existing averaging time gives, so the two cases can be told apart.
        QCOMPARE(config.averagingTime(kind), hasAveraging ? Averaging_10min : Averaging_HalfPeriod);
        // A kind without hysteresis answers NaN, whereas the two kinds that have one start at 0.
        if (hasHysteresis)
            QCOMPARE(config.hysteresis(kind), 2.5f);
        else
            QVERIFY(qIsNaN(config.hysteresis(kind)));
        // transducers() gives a null pointer for a kind that has none, so callers must check it
        // unless they ask for voltage or current. transducer() below can be called for any kind
        // and then gives a value other than the one set.
        QCOMPARE(config.transducers(kind) != nullptr, hasTransducers);
        const Vtl15CmsR35Transducer transducer = config.transducer(kind, Wire_L2);
        QCOMPARE(transducer == Vtl15CmsR35Transducer(20000.0f, 100.0f), hasTransducers);
        // A setter for a kind without that value changes nothing else.
        if (!hasAveraging && !hasHysteresis && !hasTransducers)
            QVERIFY(config == untouched);
    }

    // The voltage transducer for PE has no entry in the map until one is set. Reading it before
    // that is allowed and gives NaN for both sides, so contains() is the way to tell a missing
    // entry from a stored one.
    void nPeVoltageTransducerIsUnsetUntilSet()
    {
        Config config;
        QVERIFY(!config.transducers(Config::ValueKind_Voltage)->contains(Wire_PE));
        const Vtl15CmsR35Transducer unset = config.transducer(Config::ValueKind_Voltage, Wire_PE);
        QVERIFY(qIsNaN(unset.primary()));
        QVERIFY(qIsNaN(unset.secondary()));
        config.setTransducer(Config::ValueKind_Voltage, Wire_PE, Vtl15CmsR35Transducer(1.0f, 2.0f));
        QCOMPARE(config.transducer(Config::ValueKind_Voltage, Wire_PE).secondary(), 2.0f);
        // Setting a transducer for PE does not create clamps for it. The clamp lookup still gives
        // Clamps_None for a wire without an entry.
        QCOMPARE(config.clamps(Wire_PE), Clamps_None);
    }

    // Looks up keys that have no entry. The wait in the middle lets the clock pass the start of
    // the first default, because two defaults made within the same clock tick would look alike and
    // prove nothing.
    void absentEntriesGiveSharedDefaults()
    {
        const Config config;
        const Vtl15CmsTimeInterval first = config.registrationInterval(N::RegIntervalNumber_None);
        // A default made anew from now on would start later.
        QTRY_VERIFY(Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime()) > first.start());
        const Vtl15CmsTimeInterval second = config.registrationInterval(N::RegIntervalNumber_None);
        QCOMPARE(first, second); // made once, not at each lookup
        // The general kind has no pretrigger of its own, so the lookup gives a default one.
        QCOMPARE(config.pretrigger(Config::ValueKind_General), Vtl15CmsR35Pretrigger());
    }

    // The number in the first column selects the case in equality(), so a new row needs a case
    // with the same number. Without one the switch falls to its default and compares two unchanged
    // configurations, which a row expecting true would pass without testing anything.
    void equality_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("equal");
        // 0 changes nothing; the others change one field of the right-hand configuration.
        QTest::newRow("nothing") << 0 << true;
        QTest::newRow("point name") << 1 << false;
        QTest::newRow("nominal voltage") << 2 << false;
        QTest::newRow("clamps") << 3 << false;
        QTest::newRow("extra transducer") << 4 << false;
        QTest::newRow("hysteresis") << 5 << false;
        QTest::newRow("registration interval") << 6 << false;
        QTest::newRow("pretrigger") << 7 << false;
        QTest::newRow("flags word") << 8 << false;
        QTest::newRow("group") << 9 << false;
        QTest::newRow("zeroing threshold") << 10 << false;
        QTest::newRow("harmonics") << 11 << false;
        QTest::newRow("start time span") << 12 << false;
        // Both sides get NaN here and are still expected to be equal, so hysteresis is not
        // compared with a plain ==. The RVC thresholds behave the other way, which is why
        // comparableConfig() sets them.
        QTest::newRow("same NaN hysteresis") << 13 << true;
        // Every other field the comparison names, one at a time.
        QTest::newRow("nominal frequency") << 14 << false;
        QTest::newRow("mains type") << 15 << false;
        QTest::newRow("current transducer") << 16 << false;
        QTest::newRow("averaging general") << 17 << false;
        QTest::newRow("averaging voltage") << 18 << false;
        QTest::newRow("averaging current") << 19 << false;
        QTest::newRow("hysteresis voltage/current") << 20 << false;
        QTest::newRow("start mode") << 21 << false;
        QTest::newRow("flags standard mode") << 22 << false;
        QTest::newRow("flags inrush") << 23 << false;
        QTest::newRow("zeroing enabled") << 24 << false;
        // Both sides are disabled and differ only in 0 against NaN, so a missing threshold must
        // not be taken for zero.
        QTest::newRow("zeroing threshold 0 against NaN") << 25 << false;
        QTest::newRow("start time span year") << 26 << false;
        QTest::newRow("start time span second") << 27 << false;
        QTest::newRow("same nominal voltage") << 28 << true;
    }
    void equality()
    {
        // Switches on the debug output of the category that the comparison logs to, for as long as
        // this object lives. It needs a name, since a temporary would end at once and the message
        // expected for case 9 might never be written.
        const VtlTest::DebugOutputOn debugOutput("vtl.models.records");
        QFETCH(int, change);
        QFETCH(bool, equal);
        Config left = comparableConfig();
        Config right = comparableConfig();
        switch (change) {
        case 1: right.setPointName("P1"); break;
        case 2: right.setNominalVoltage(230.0f); break;
        case 3: right.setClamps(Wire_N, Clamps_K34); break;
        // The transducer stored is a default one, so what differs is that the right side has an
        // entry for PE and the left side has none. The comparison must notice the extra entry
        // itself.
        case 4:
            right.setTransducer(Config::ValueKind_Voltage, Wire_PE, Vtl15CmsR35Transducer());
            break;
        case 5: right.setHysteresis(Config::ValueKind_General, 0.1f); break;
        case 6:
            right.setRegistrationInterval(
                N::RegIntervalNumber_3,
                Vtl15CmsTimeInterval(Vtl15CmtDateTime(1000), Vtl15CmtDateTime(2000), true, true));
            break;
        case 7: right.setPretrigger(Config::ValueKind_Rms, Vtl15CmsR35Pretrigger(1, 0)); break;
        case 8: right.configurationFlags().setFlagsWord(0x0102); break;
        // The group is changed in place through the pointer that group() returns. This is the one
        // case that alters a group, and so the one for which a log message is expected below.
        case 9:
            right.groups().group(C::GroupId_27_Pst)->parameterConfig().setRegisterMaximum(true);
            break;
        // Zeroing stays disabled on both sides, yet the threshold alone must make them unequal. An
        // unused setting still counts in the comparison.
        case 10: right.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(false, 0.5f)); break;
        case 11: right.setHarmonics(Harmonics_65); break;
        case 12:
            right.setStartTimeSpan(OqtCommunication::ScheduleDateTime(0, 0, 1, 0, 0, 0));
            break;
        // This case changes both sides, unlike those above it. Setting only one would compare NaN
        // with the default of 0.
        case 13:
            left.setHysteresis(Config::ValueKind_VoltageCurrent, qQNaN());
            right.setHysteresis(Config::ValueKind_VoltageCurrent, qQNaN());
            break;
        case 14: right.setNominalFrequency(Frequency_60Hz); break;
        case 15: right.setMainsType(Mains_Delta); break;
        case 16:
            right.setTransducer(Config::ValueKind_Current, Wire_N,
                                Vtl15CmsR35Transducer(qQNaN(), 5.0f));
            break;
        case 17: right.setAveragingTime(Config::ValueKind_General, Averaging_Period); break;
        case 18: right.setAveragingTime(Config::ValueKind_Voltage, Averaging_Period); break;
        case 19: right.setAveragingTime(Config::ValueKind_Current, Averaging_Period); break;
        case 20: right.setHysteresis(Config::ValueKind_VoltageCurrent, 1.0f); break;
        case 21: right.setStartMode(StartMode_Threshold); break;
        case 22: right.configurationFlags().setEn50160(RegistrationStandardMode::EN50160); break;
        case 23: right.configurationFlags().setAggregateInrushVoltage(true); break;
        // Passing NaN keeps the threshold at its default, so the enabled flag is the only
        // difference.
        case 24: right.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, qQNaN())); break;
        case 25: right.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(false, 0.0f)); break;
        // Cases 12, 26 and 27 each set a single field of the time span, the third, the first and
        // the last, so a comparison that skips one of them is found.
        case 26:
            right.setStartTimeSpan(OqtCommunication::ScheduleDateTime(1, 0, 0, 0, 0, 0));
            break;
        case 27:
            right.setStartTimeSpan(OqtCommunication::ScheduleDateTime(0, 0, 0, 0, 0, 1));
            break;
        case 28:
            left.setNominalVoltage(230.0f);
            right.setNominalVoltage(230.0f);
            break;
        default: break;
        }
        // The message must be announced before the comparison that writes it. Qt Test fails the
        // run if it does not appear, so this also checks that the comparison logs the name of the
        // group that differs.
        if (change == 9)
            QTest::ignoreMessage(QtDebugMsg, "GroupId_27_Pst");
        QCOMPARE(left == right, equal);
    }

    // Checks the copy constructor, assignment and setGroups() in turn. The steps build on each
    // other: the range set in copy is what the last check finds in replaced.
    void copiesAreDeep()
    {
        Config source = comparableConfig();
        // The letter d is written as \x64 because a hex escape takes in every hex digit that
        // follows it. A plain d after \xb3 would be read as part of that escape.
        source.setPointName(QString::fromUtf8("Rozdzielnia \xc5\x81\xc3\xb3\x64\xc5\xba"));
        source.setStartMode(StartMode_Inrush);
        Config copy(source);
        QVERIFY(copy == source);
        // Only the copy is changed. If the groups were shared between the two, the new range would
        // show in the source as well, but its maximum is still NaN.
        copy.groups()
            .groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_9_DPF)
            ->setRange(Vtl15CmsR35ValueRange(0.5f, 1.0f));
        QVERIFY(qIsNaN(
            source.groups().groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_9_DPF)->range().maximum()));

        // The object is first made and then assigned, so that the assignment operator runs.
        // Writing both in one statement would call the copy constructor again.
        Config assigned;
        assigned = copy;
        QVERIFY(assigned == copy);
        QCOMPARE(assigned.startMode(), StartMode_Inrush);
        QCOMPARE(assigned.pointName(), source.pointName());

        Config replaced;
        replaced.setGroups(copy.groups());
        QCOMPARE(
            replaced.groups().groupAs<Vtl15CmsR35GroupMinMax>(C::GroupId_9_DPF)->range().minimum(),
            0.5f);
    }

    void logForm()
    {
        // Plain defaults are enough here because only text is compared, never two configurations.
        // What is set below gives the checked lines values that differ from the defaults.
        Config config;
        config.setPointName("North");
        config.setNominalVoltage(230.0f);
        config.setMainsType(Mains_WyeN);
        config.setClamps(Wire_L3, Clamps_K12);
        config.setTransducer(Config::ValueKind_Current, Wire_N, Vtl15CmsR35Transducer(5.0f, 1.0f));
        config.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(2, 8));
        config.configurationFlags().setEn50160(RegistrationStandardMode::GOST);
        config.configurationFlags().setAggregateVolDcP2P(true);
        // Writing the configuration logs this warning twice, and each call takes up one message.
        // Both have to be announced beforehand, and the test also fails if fewer arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown group id identifier"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown group id identifier"));
        const QString text = debugText(config);
        // Enumerated values appear as numbers in the text: the default of 50 Hz is 0, Mains_WyeN
        // is 3 and Clamps_K12 is 2. Labels and padding are matched exactly, so a new label width
        // means changing these strings too.
        QVERIFY(text.startsWith("[Vtl15::Vtl15CmsR35Point]\npoint name:            North"
                                "\nnominal voltage:       230\nnominal frequency:     0"
                                "\nmains type:            3\nclamps I1:             0"));
        QVERIFY(text.contains("\nclamps I3:             2\nclamps N:              0"));
        // The PE transducer was never set, so the text shows NaN for both sides instead of leaving
        // the line out.
        QVERIFY(text.contains("\nvoltage transducer NPE:nan/nan"));
        QVERIFY(text.contains("\ncurrent transducer N:  5/1"));
        QVERIFY(text.contains("\naveraging time general:255"));
        QVERIFY(text.contains("\nhisteresis vol/curr:   0\nhisteresis general:    0"));
        // The match stops at the opening bracket, as the times behind it depend on when the
        // default interval was made.
        QVERIFY(text.contains("\nreg interval 4:        false t("));
        QVERIFY(text.contains("\npretrigger waveforms:  2/8\npretrigger rms:        0/0"));
        // The flags are nested one tab deeper, with the standard mode given by name and the other
        // fields as numbers or true and false.
        QVERIFY(text.contains("\nflags:                 [Vtl15::Vtl15CmsR35ConfigurationFlags]"
                              "\n\ten50160:         RegistrationStandardMode::GOST"
                              "\n\taggregate.npe:   false\n\taggregate.volp2p:false"
                              "\n\taggregate.volDCp2p:true\n\tmethod.power:    0"
                              "\n\tmethod.thd:      1\n\tphaseToPhaseMinmaxVoltage:      false"
                              "\n\taggregateInrushVoltage:      false"));
        QVERIFY(text.contains("\ngroups:                [Vtl15::Vtl15CmsR35Groups]"));
        // Trailing whitespace is dropped first, so the check shows that the zeroing block is the
        // last visible part of the text.
        QVERIFY(
            text.trimmed().endsWith("\ncurrent zeroing:       [Vtl15::Vtl15CmsR35CurrentZeroing]"
                                    "\n\tenabled:  false\n\tthreshold:nan"));
    }

    void measurementPointsCompareByIndexAndConfiguration()
    {
        const Vtl15CmsR35MeasurementPoint unset;
        // A point that was never numbered has number 0 as well as index 0. Once an index is given,
        // the number is one higher, as index 2 with number 3 shows below.
        QCOMPARE(unset.pointNumber().index(), 0);
        QCOMPARE(unset.pointNumber().number(), 0);
        QVERIFY(unset.pointNumber().name().isEmpty());
        Vtl15CmsR35MeasurementPoint first;
        first.setPointConfiguration(comparableConfig());
        Vtl15CmgMeasurementPointNumber number(2);
        number.setName("Feeder");
        first.setPointNumber(number);
        QCOMPARE(first.pointNumber().number(), 3);
        QCOMPARE(first.pointNumber().name(), QStringLiteral("Feeder"));

        // The copy gets the same index under a different name and must still be equal, so the name
        // of the point number plays no part in the comparison.
        Vtl15CmsR35MeasurementPoint second = first;
        Vtl15CmgMeasurementPointNumber renamed(2);
        renamed.setName("Other");
        second.setPointNumber(renamed);
        QVERIFY(first == second);

        second.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
        QVERIFY(first != second);
        // Restores the first number, so that the next difference can come only from the
        // configuration. pointConfiguration() gives access to the stored settings, so the change
        // is made in place.
        second.setPointNumber(number);
        second.pointConfiguration().setPointName("changed");
        QVERIFY(first != second);
        QVERIFY(second.isValid());

        // The text of a point contains that of its configuration, so the same two warnings have to
        // be announced as in logForm().
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown group id identifier"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown group id identifier"));
        // The point number is printed as its index: 2 here, although number() gives 3.
        QVERIFY(debugText(first).startsWith(
            "[Vtl15::Vtl15CmsR35MeasurementPoint]\npoint number:   2\npoint settings: "
            "[Vtl15::Vtl15CmsR35Point]"));
    }

    // The mode is an int so that values without a name can be tested. 11, just above the highest
    // named mode in the table, and -1 both give question marks with the number in brackets.
    void standardModeNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "RegistrationStandardMode::Disabled";
        QTest::newRow("4") << 4 << "RegistrationStandardMode::IEEE_519";
        QTest::newRow("6") << 6 << "RegistrationStandardMode::NEC22087";
        QTest::newRow("10") << 10 << "RegistrationStandardMode::Microinstallations_30s";
        QTest::newRow("11") << 11 << "??? [11]";
        QTest::newRow("-1") << -1 << "??? [-1]";
    }
    void standardModeNames()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        Vtl15CmsR35ConfigurationFlags flags;
        // The flags have to keep the mode as it was given, even when it has no name; otherwise 11
        // and -1 could not come back in the text.
        flags.setEn50160(static_cast<RegistrationStandardMode>(mode));
        QCOMPARE(registrationStandardModeToString(flags.en50160()), name);
        // The log form must use the same name as the conversion function. The line break at the
        // end makes sure that nothing follows the name.
        QVERIFY(debugText(flags).contains("\n\ten50160:         " + name + "\n"));
    }
};

VTL_TEST_MAIN_CORE(TstOqtMeterRecordingConfiguration)
#include "tst_oqtmeterrecordingconfiguration.moc"
