// The measure availability snapshot of a recording: channel rules by mains type, the measure
// sets with their sources, the half-period case, the norm's requirements (NEC 22087 above all,
// the phase-to-phase voltage rules), the aggregation flags by source and the any-channel walk.

#include "VtlTest.h"

#include "ReportsMeasureAvailability.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

using Fields = ReportsMeasureAvailability::Fields;

// Covers the whole range of quint8, so the check for supported types never decides a result unless
// a test removes a type from the set.
QSet<quint8> allTypes()
{
    QSet<quint8> types;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end.
    for (int t = 0; t < 256; ++t)
        types << quint8(t);
    return types;
}

// A wye recording with neutral of the full EN 50160 measure set, every type supported.
Fields wyeFields()
{
    // The shared starting point: tests change single fields of this copy, so a new default here
    // shifts the meaning of many rows. Fields not set below keep the defaults of the struct, and
    // several rows rely on flags being off.
    Fields f;
    f.mainsType = 3;
    f.en50160 = true;
    f.fullSetCapability = true;
    f.normAveraging = 13;
    // The norm averaging and the main averaging are separate inputs. The first feeds
    // measureSetCode(); the second, at 1 together with the half-period firmware, brings in the
    // fixed half-period set.
    f.mainAveraging = 13;
    f.supportedMeasureTypes = allTypes();
    // The any-channel questions walk this set. It stays that of a wye recording when a test
    // changes only the mains type.
    f.channels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
    return f;
}

} // namespace

// Each test fills a Fields value, builds the snapshot from it and asks one layer of the decision:
// the channel rules, then the measure sets, then the norm's requirements, and last the questions
// that combine them. A change to the fields after construction needs a new snapshot, which is why
// the tests build one for each variant. Measure types, channels and sources are passed as bare
// numbers; sources 128 to 131 also select the four aggregation flags.
class TstReportsMeasureAvailability : public QObject
{
    Q_OBJECT

private slots:
    void channelRules_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("available");
        QTest::newRow("voltage L1N wye") << 3 << false << 0 << 0 << true;
        // Voltage accepts channel 8 on a wye although 8 is a current channel in the channel lists.
        // Single phase refuses it, so the answer depends on the mains type.
        QTest::newRow("voltage channel 8 wye") << 3 << false << 0 << 8 << true;
        QTest::newRow("voltage channel 8 single phase") << 1 << false << 0 << 8 << false;
        QTest::newRow("voltage NPE needs the flag") << 3 << false << 0 << 3 << false;
        QTest::newRow("voltage NPE with the flag") << 3 << true << 0 << 3 << true;
        // The neutral depends on its flag and not on the mains type: mains 0 has no phase current,
        // yet channel 10 is available. Mains 13 does the same for the NPE voltage on channel 3.
        QTest::newRow("current N mains 0") << 0 << true << 1 << 10 << true;
        QTest::newRow("current L1 mains 0") << 0 << true << 1 << 7 << false;
        QTest::newRow("voltage mains 13 NPE only") << 13 << true << 2 << 3 << true;
        QTest::newRow("voltage mains 13 L1N") << 13 << true << 2 << 0 << false;
        QTest::newRow("frequency wye L1N") << 3 << false << 4 << 0 << true;
        // Frequency follows the voltage channels of the system, which for delta are 4 to 6 and not
        // 0 to 2.
        QTest::newRow("frequency delta L1L2") << 4 << false << 4 << 4 << true;
        QTest::newRow("frequency delta L1N") << 4 << false << 4 << 0 << false;
        QTest::newRow("power single phase L1") << 1 << false << 5 << 7 << true;
        QTest::newRow("power wye total") << 3 << false << 5 << 14 << true;
        // Delta has no power for a single phase, only the total on channel 14.
        QTest::newRow("power delta L1") << 4 << false << 5 << 7 << false;
        QTest::newRow("power delta total") << 4 << false << 5 << 14 << true;
        QTest::newRow("type 9 mains 14") << 14 << false << 9 << 7 << false;
        QTest::newRow("type 17 delta") << 4 << false << 17 << 7 << false;
        QTest::newRow("type 25 delta total") << 4 << false << 25 << 14 << true;
        QTest::newRow("type 25 single phase") << 1 << false << 25 << 14 << false;
        // Temperature belongs to no phase and is found on channel 14 even when the mains type has
        // no channels of its own.
        QTest::newRow("temperature mains 0") << 0 << false << 36 << 14 << true;
        QTest::newRow("RVC total") << 3 << false << 37 << 14 << true;
        // Split phase has two live wires and so a single phase-to-phase pair, channel 4; channel 5
        // would need a third wire.
        QTest::newRow("phase-to-phase split L1L2") << 2 << false << 234 << 4 << true;
        QTest::newRow("phase-to-phase split L2L3") << 2 << false << 234 << 5 << false;
        // In a delta system the plain voltage already sits on channels 4 to 6, and the separate
        // type 234 is refused.
        QTest::newRow("phase-to-phase delta") << 4 << false << 234 << 4 << false;
        QTest::newRow("unknown type") << 3 << false << 99 << 0 << false;
        // The inverters' 3-phase 4-wire system is measured as the wye with its neutral.
        QTest::newRow("power inverter 4-wire L2") << 16 << false << 5 << 8 << true;
        QTest::newRow("power inverter 4-wire total") << 16 << false << 5 << 14 << true;
        QTest::newRow("type 9 inverter 4-wire L3") << 16 << false << 9 << 9 << true;
        QTest::newRow("type 17 inverter 4-wire L1") << 16 << false << 17 << 7 << true;
        QTest::newRow("frequency inverter 4-wire L1N") << 16 << false << 235 << 0 << true;
        QTest::newRow("type 246 inverter 4-wire total") << 16 << false << 246 << 14 << true;
        QTest::newRow("phase-to-phase inverter 4-wire") << 16 << false << 234 << 4 << false;
        // Mains 15 goes with delta, not with 16: power on a single phase is refused.
        QTest::newRow("power inverter 3-wire L1") << 15 << false << 5 << 7 << false;
    }
    void channelRules()
    {
        QFETCH(int, mains);
        QFETCH(bool, neutral);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(bool, available);
        Fields f = wyeFields();
        f.mainsType = quint8(mains);
        // One column drives both neutral flags, because the voltage rows look at the NPE flag and
        // the current rows at the N flag.
        f.npeVoltage = neutral;
        f.nCurrent = neutral;
        const ReportsMeasureAvailability a(f);
        QCOMPARE(a.isChannelAvailable(quint8(type), quint8(channel)), available);
    }

    void measureSetCode_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("normAveraging");
        QTest::addColumn<int>("firmwareSupported");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("firmwareEqual");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        // A user recording picks its set by averaging alone: 1 gives 0, 3 gives 1, and another
        // code such as 13 gives 4. The kind does not change that.
        QTest::newRow("user half period") << false << 1 << 0 << true << false << 1 << 0;
        QTest::newRow("user 3") << false << 3 << 0 << true << false << 1 << 1;
        QTest::newRow("user other") << false << 13 << 0 << true << false << 1 << 4;
        // With a firmware word, kind 0 of a norm recording follows the averaging like a user
        // recording, so 3 gives set 1. Kind 1 asks for the norm's own set, 3.
        QTest::newRow("norm, firmware word, kind 0") << true << 3 << 1 << true << false << 0 << 1;
        QTest::newRow("norm, firmware word, kind 1") << true << 3 << 1 << true << false << 1 << 3;
        // Without the full set capability the norm recording falls to the reduced set 2, where the
        // full one would be 3.
        QTest::newRow("norm without full set") << true << 3 << 0 << false << false << 0 << 2;
        QTest::newRow("norm, firmware equal") << true << 3 << 0 << false << true << 0 << 3;
    }
    void measureSetCode()
    {
        QFETCH(bool, en50160);
        QFETCH(int, normAveraging);
        QFETCH(int, firmwareSupported);
        QFETCH(bool, full);
        QFETCH(bool, firmwareEqual);
        QFETCH(int, kind);
        QFETCH(int, code);
        Fields f = wyeFields();
        f.en50160 = en50160;
        f.normAveraging = quint8(normAveraging);
        f.firmwareSupported = firmwareSupported;
        f.fullSetCapability = full;
        f.firmwareEqual = firmwareEqual;
        QCOMPARE(ReportsMeasureAvailability(f).measureSetCode(kind), code);
    }

    void measureSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("available");
        // In set 0 the source depends on the type: plain voltage is instant only, while the
        // phase-to-phase voltage is offered averaged and from 128 but not instant.
        QTest::newRow("set 0 voltage instant") << 0 << 0 << 131 << true;
        QTest::newRow("set 0 voltage averaged") << 0 << 0 << 130 << false;
        QTest::newRow("set 0 U-U averaged") << 0 << 234 << 130 << true;
        QTest::newRow("set 0 U-U 128 wye") << 0 << 234 << 128 << true;
        QTest::newRow("set 0 U-U 131") << 0 << 234 << 131 << false;
        // Some types ignore the source in a set. UR1 does so in set 1, but set 3 ties it to
        // particular sources and takes 129 while refusing 128.
        QTest::newRow("set 1 UR1 any") << 1 << 33 << 128 << true;
        QTest::newRow("set 4 Pst instant") << 4 << 27 << 131 << true;
        QTest::newRow("set 4 Pst averaged") << 4 << 27 << 130 << false;
        QTest::newRow("set 1 temperature") << 1 << 36 << 130 << true;
        // The reduced set has the averaged voltages but no current at all.
        QTest::newRow("set 2 voltage averaged") << 2 << 0 << 130 << true;
        QTest::newRow("set 2 current") << 2 << 1 << 130 << false;
        QTest::newRow("set 2 U-U averaged") << 2 << 234 << 130 << true;
        QTest::newRow("set 2 U-U 128") << 2 << 234 << 128 << false;
        QTest::newRow("set 3 UR1 129") << 3 << 33 << 129 << true;
        QTest::newRow("set 3 UR1 128") << 3 << 33 << 128 << false;
        QTest::newRow("set 3 current any") << 3 << 1 << 128 << true;
        QTest::newRow("set 3 221 instant") << 3 << 221 << 131 << true;
        // These two rows rely on firmwareNotOlder being off in the base fields. Then set 3 offers
        // 236 and not 242; secondFlags_data() holds the reverse for newer firmware.
        QTest::newRow("set 3 236 averaged, older firmware") << 3 << 236 << 130 << true;
        QTest::newRow("set 3 242 older firmware") << 3 << 242 << 130 << false;
        // An unknown set number offers nothing, not even voltage.
        QTest::newRow("set 5 nothing") << 5 << 0 << 131 << false;
    }
    void measureSets()
    {
        QFETCH(int, set);
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(bool, available);
        const ReportsMeasureAvailability a(wyeFields());
        // The set number is passed in and not derived, so these rows stay independent of the rules
        // in measureSetCode(). Kind 0 keeps the half-period case out.
        QCOMPARE(a.isAvailableInMeasureSet(set, quint8(type), source, 0), available);
    }

    void halfPeriodNormRecording()
    {
        Fields f = wyeFields();
        // Both fields are set together to reach the half-period case. For kind 1 it replaces the
        // rows of set 3 with a fixed list: voltage comes instant instead of averaged, and Pst (27)
        // disappears.
        f.mainAveraging = 1;
        f.halfPeriodFirmware = true;
        const ReportsMeasureAvailability a(f);
        QVERIFY(a.isAvailableInMeasureSet(3, 0, 131, 1));
        QVERIFY(!a.isAvailableInMeasureSet(3, 0, 130, 1));
        QVERIFY(a.isAvailableInMeasureSet(3, 34, 130, 1));
        QVERIFY(!a.isAvailableInMeasureSet(3, 27, 131, 1));
        // Kind 0 keeps the measure set's own rows.
        QVERIFY(a.isAvailableInMeasureSet(3, 27, 131, 0));
        // UR1 and UR2 of a half-period norm recording are required from the averaged source.
        QVERIFY(a.isNormRequiredForRecording(33, 130));
        QVERIFY(!a.isNormRequiredForRecording(33, 131));
    }

    void normRequirements_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("required");
        // The plain norm requires the averaged voltage only. IEEE 519 and NEC 22087 each lift that
        // requirement, and NEC requires current instead.
        QTest::newRow("voltage averaged") << "" << 0 << 130 << true;
        QTest::newRow("voltage instant") << "" << 0 << 131 << false;
        QTest::newRow("voltage IEEE 519") << "ieee519" << 0 << 130 << false;
        QTest::newRow("current plain") << "" << 1 << 130 << false;
        QTest::newRow("current micro") << "micro" << 1 << 130 << true;
        QTest::newRow("current NEC") << "nec" << 1 << 130 << true;
        QTest::newRow("voltage NEC") << "nec" << 0 << 130 << false;
        QTest::newRow("Pst NEC") << "nec" << 27 << 131 << false;
        QTest::newRow("Pst instant") << "" << 27 << 131 << true;
        // The interval flag works in opposite directions: it makes type 7 required from any
        // source, even 128, and drops the instant 235 that is required without it.
        QTest::newRow("type 7 any source with interval") << "interval" << 7 << 128 << true;
        QTest::newRow("type 7 plain") << "" << 7 << 130 << false;
        QTest::newRow("235 instant") << "" << 235 << 131 << true;
        QTest::newRow("235 with interval") << "interval" << 235 << 131 << false;
        QTest::newRow("236 Polish") << "polish" << 236 << 130 << true;
        QTest::newRow("236 plain") << "" << 236 << 130 << false;
        QTest::newRow("217 Polish needs firmware word") << "polish" << 217 << 131 << false;
        // The averaged phase-to-phase voltage needs two conditions at once, equal firmware and a
        // norm flag such as the Polish one. The next row drops the flag and the requirement falls
        // away.
        QTest::newRow("U-U averaged, firmware equal, Polish")
            << "polish+equal" << 234 << 130 << true;
        QTest::newRow("U-U averaged, firmware equal, no flag") << "equal" << 234 << 130 << false;
        // A stored aggregation check for 129 is enough to require the type from that source, but
        // IEEE 519 overrides it.
        QTest::newRow("U-U aggregated") << "aggregated" << 234 << 129 << true;
        QTest::newRow("U-U IEEE 519") << "ieee519+aggregated" << 234 << 129 << false;
        // On delta the same flags no longer help, in line with the channel rule that refuses type
        // 234 there.
        QTest::newRow("U-U averaged, firmware equal, Polish, delta")
            << "polish+equal+delta" << 234 << 130 << false;
        // The extended-unbalance clause needs the configuration code or the R26 as well.
        QTest::newRow("236 extended unbalance, configuration 2")
            << "unbalance+config2" << 236 << 130 << true;
        QTest::newRow("236 extended unbalance, configuration 3")
            << "unbalance+config3" << 236 << 130 << true;
        QTest::newRow("236 extended unbalance, R26") << "unbalance+r26" << 236 << 130 << true;
        QTest::newRow("236 extended unbalance alone") << "unbalance" << 236 << 130 << false;
        QTest::newRow("236 configuration 2 alone") << "config2" << 236 << 130 << false;
        QTest::newRow("236 Polish instant") << "polish" << 236 << 131 << false;
        // The firmware-gated types differ by norm flag: 209 is required under the Polish norm but
        // not for microinstallations, while 213 is required for the latter.
        QTest::newRow("209 Polish with firmware") << "polish+firmware" << 209 << 130 << true;
        QTest::newRow("209 Polish without firmware") << "polish" << 209 << 130 << false;
        QTest::newRow("209 micro with firmware") << "micro+firmware" << 209 << 130 << false;
        QTest::newRow("213 micro with firmware") << "micro+firmware" << 213 << 130 << true;
        QTest::newRow("217 Polish with firmware") << "polish+firmware" << 217 << 131 << true;
        QTest::newRow("239 Polish") << "polish" << 239 << 130 << true;
        QTest::newRow("239 micro") << "micro" << 239 << 130 << false;
    }
    void normRequirements()
    {
        QFETCH(QString, flag);
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(bool, required);
        Fields f = wyeFields();
        // An empty flag splits into one empty string, which matches no name below, so those rows
        // run with the plain fields. The names match whole list entries and not parts of them, so
        // "config2" cannot be taken for another flag.
        const QStringList flags = flag.split('+');
        f.ieee519 = flags.contains("ieee519");
        f.microinstallations = flags.contains("micro");
        f.nec22087 = flags.contains("nec");
        f.frequencyInterval = flags.contains("interval");
        f.polishNorm = flags.contains("polish");
        f.firmwareEqual = flags.contains("equal");
        f.unbalanceExtended = flags.contains("unbalance");
        f.configurationCode = flags.contains("config2") ? 2 : flags.contains("config3") ? 3 : 0;
        // Analyzer type 2 stands for the R26 in these rows; 0 leaves that clause unmet.
        f.analyzerType = flags.contains("r26") ? 2 : 0;
        // Both firmware fields are switched together, so a row with this flag shows that the pair
        // suffices, not which of the two is decisive.
        if (flags.contains("firmware")) {
            f.firmwareSupported = 1;
            f.firmwareFlag = true;
        }
        if (flags.contains("delta"))
            f.mainsType = 4;
        // The four flags belong to the sources 128 to 131 in that order, so the second one answers
        // for 129.
        if (flags.contains("aggregated"))
            f.aggregationChecks.insert(234, {false, true, false, false});
        QCOMPARE(ReportsMeasureAvailability(f).isNormRequired(quint8(type), source), required);
    }

    // The answers that turn on a second flag: the half-period fixed set, the firmware gates of
    // set 3, the recording rule's order and clause P through the analyzer type.
    void secondFlags_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("answer");
        // The fixed half-period list has UR2 averaged only, and plain frequency (4) is missing
        // from it.
        QTest::newRow("half period UR2 instant") << "half"
                                                 << "set3kind1" << 34 << 131 << false;
        QTest::newRow("half period frequency") << "half"
                                               << "set3kind1" << 4 << 130 << false;
        // Newer firmware swaps 236 for the signed pair: 236 leaves set 3 and 242 enters it,
        // averaged only. Microinstallations keep 236 even then.
        QTest::newRow("set 3 P15 newer firmware") << "newer"
                                                  << "set3" << 236 << 130 << false;
        QTest::newRow("set 3 P15 newer firmware, micro") << "newer+micro"
                                                         << "set3" << 236 << 130 << true;
        QTest::newRow("set 3 +P15 newer firmware") << "newer"
                                                   << "set3" << 242 << 130 << true;
        QTest::newRow("set 3 -P15 newer firmware instant") << "newer"
                                                           << "set3" << 243 << 131 << false;
        // The order of the recording rule shows here. A firmware word by itself answers no, as the
        // next row has for voltage, but the half-period rule for UR1 is tried first and answers
        // yes.
        QTest::newRow("recording: half period UR1 before the firmware word")
            << "half+word"
            << "recording" << 33 << 130 << true;
        QTest::newRow("recording: firmware word") << "word"
                                                  << "recording" << 0 << 130 << false;
        // The averaged voltage is required by the norm itself, so this no comes from the recording
        // not being an EN 50160 one.
        QTest::newRow("recording: no EN 50160") << "user"
                                                << "recording" << 0 << 130 << false;
        QTest::newRow("clause P through the R26 type") << "unbalance+r26"
                                                       << "norm" << 237 << 130 << true;
        QTest::newRow("clause P through configuration 3") << "unbalance+config3"
                                                          << "norm" << 238 << 130 << true;
        // The extended unbalance is necessary but not sufficient: the two rows before add the
        // analyzer type or the configuration code, and either one is enough.
        QTest::newRow("clause P needs more than the extended unbalance")
            << "unbalance"
            << "norm" << 238 << 130 << false;
        QTest::newRow("any channel: kind 1 asked with firmware word 1")
            << "word"
            << "anyChannel" << 235 << 131 << true;
        // Type 235 is found only through the second question, for kind 1. Word 2 skips that
        // question and the main set alone does not offer the type.
        QTest::newRow("any channel: kind 1 not asked with firmware word 2")
            << "word2"
            << "anyChannel" << 235 << 131 << false;
    }
    void secondFlags()
    {
        QFETCH(QString, flag);
        QFETCH(QString, question);
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(bool, answer);
        Fields f = wyeFields();
        const QStringList flags = flag.split('+');
        if (flags.contains("half")) {
            f.mainAveraging = 1;
            f.halfPeriodFirmware = true;
        }
        f.firmwareNotOlder = flags.contains("newer");
        f.microinstallations = flags.contains("micro");
        // Whole entries are compared, so "word2" does not match "word" and reaches the second
        // test. The value matters beyond being nonzero, since 1 and 2 lead to different
        // any-channel answers.
        f.firmwareSupported = flags.contains("word") ? 1 : flags.contains("word2") ? 2 : 0;
        f.en50160 = !flags.contains("user");
        f.unbalanceExtended = flags.contains("unbalance");
        f.analyzerType = flags.contains("r26") ? 2 : 0;
        f.configurationCode = flags.contains("config3") ? 3 : 0;
        const ReportsMeasureAvailability a(f);
        const quint8 t = quint8(type);
        // The question column selects the method. A new question needs its own branch, because a
        // string not listed here ends in the any-channel call.
        if (question == "set3kind1")
            QCOMPARE(a.isAvailableInMeasureSet(3, t, source, 1), answer);
        else if (question == "set3")
            QCOMPARE(a.isAvailableInMeasureSet(3, t, source, 0), answer);
        else if (question == "recording")
            QCOMPARE(a.isNormRequiredForRecording(t, source), answer);
        else if (question == "norm")
            QCOMPARE(a.isNormRequired(t, source), answer);
        else
            QCOMPARE(a.isAvailableOnAnyChannel(t, source), answer);
    }

    void aggregationFlags()
    {
        Fields f = wyeFields();
        // The index is the source minus 128, so the true values at positions 0 and 2 answer for
        // 128 and 130.
        f.aggregationChecks.insert(1, {true, false, true, false});
        const ReportsMeasureAvailability a(f);
        QVERIFY(a.aggregationFlag(1, 128));
        QVERIFY(!a.aggregationFlag(1, 129));
        QVERIFY(a.aggregationFlag(1, 130));
        QVERIFY(!a.aggregationFlag(1, 131));
        // A source below 128 has no flag and a type without an entry has none either; both read as
        // false and not as an error.
        QVERIFY(!a.aggregationFlag(1, 127));
        QVERIFY(!a.aggregationFlag(2, 128));
    }

    void recordedAndRequired()
    {
        Fields f = wyeFields();
        // Only the averaged current (source 130) is marked as aggregated. The norm does not
        // require current from these fields, so a yes for type 1 must come from this mark.
        f.aggregationChecks.insert(1, {false, false, true, false});
        const ReportsMeasureAvailability a(f);
        // Aggregated current, required voltage, neither for type 2 averaged.
        QVERIFY(a.isRecorded(1, 7, 130, 1));
        // Voltage has no aggregation entry and counts as recorded because the norm requires it.
        // Either reason is enough.
        QVERIFY(a.isRecorded(0, 0, 130, 1));
        QVERIFY(!a.isRecorded(2, 0, 130, 1));
        QVERIFY(a.isAvailableAndNormRequired(0, 0, 130));
        // The requirement takes no channel and holds for voltage as before, so the no comes from
        // channel 7 not being available for it.
        QVERIFY(!a.isAvailableAndNormRequired(0, 7, 130));
        QVERIFY(a.isRecordedOnAnyChannel(0, 130));
        // A type the analyzer does not support is nowhere.
        Fields unsupported = f;
        // Support is checked ahead of the requirement: voltage is still required by the norm, yet
        // it no longer counts as recorded.
        unsupported.supportedMeasureTypes.remove(0);
        QVERIFY(!ReportsMeasureAvailability(unsupported).isRecorded(0, 0, 130, 1));
        // A clamp-dependent type needs supported clamps.
        Fields clamps = f;
        // The first answer needs clampsSupported to be off by default. Types outside this set do
        // not depend on clamps.
        clamps.clampsDependentMeasureTypes = {1};
        QVERIFY(!ReportsMeasureAvailability(clamps).isAvailable(1, 7, 130, 1));
        clamps.clampsSupported = true;
        QVERIFY(ReportsMeasureAvailability(clamps).isAvailable(1, 7, 130, 1));
        // An empty channel set answers no for every any-channel question.
        Fields noChannels = f;
        // With nothing to walk the answer is no, although the same fields with their channels
        // answered yes above.
        noChannels.channels.clear();
        QVERIFY(!ReportsMeasureAvailability(noChannels).isRecordedOnAnyChannel(0, 130));
    }

    void microinstallations()
    {
        Fields f = wyeFields();
        // The flag gates the whole question: power (5) is not required for a microinstallation
        // before it is set.
        QVERIFY(!ReportsMeasureAvailability(f).isMicroinstallationRequired(5, 130));
        f.microinstallations = true;
        const ReportsMeasureAvailability a(f);
        QVERIFY(a.isMicroinstallationRequired(5, 130));
        QVERIFY(a.isMicroinstallationRequired(246, 130));
        QVERIFY(!a.isMicroinstallationRequired(5, 131));
        // Pst is required by the plain norm but is not among the microinstallation's own
        // requirements, so the two questions cannot stand in for each other.
        QVERIFY(!a.isMicroinstallationRequired(27, 131));
        QVERIFY(a.isAvailableAndMicroinstallationRequired(5, 14, 130));
        // The 10-second frequency its frequency block evaluates, also under odd-harmonic limits.
        Fields odd = f;
        // The variants copy the fields after the microinstallation flag was set, so they carry it
        // along. The check on a fresh wyeFields() shows that 235 is not required without it.
        odd.oddHarmonicsEvenFactor = true;
        QVERIFY(ReportsMeasureAvailability(odd).isMicroinstallationRequired(235, 131));
        QVERIFY(!ReportsMeasureAvailability(odd).isMicroinstallationRequired(235, 130));
        QVERIFY(!ReportsMeasureAvailability(wyeFields()).isMicroinstallationRequired(235, 131));
        Fields equal = f;
        // Equal firmware brings in the averaged phase-to-phase voltage, and delta takes it out
        // again, as in the norm's own rules.
        equal.firmwareEqual = true;
        QVERIFY(ReportsMeasureAvailability(equal).isMicroinstallationRequired(234, 130));
        equal.mainsType = 4;
        QVERIFY(!ReportsMeasureAvailability(equal).isMicroinstallationRequired(234, 130));
    }

    void anyChannelAsksTheNormSetOnlyWithTheFirmwareWord_data()
    {
        QTest::addColumn<int>("firmwareSupported");
        QTest::addColumn<bool>("available");
        QTest::newRow("word 1 asks the norm set too") << 1 << true;
        QTest::newRow("word 2 asks the main set only") << 2 << false;
    }

    void anyChannelAsksTheNormSetOnlyWithTheFirmwareWord()
    {
        QFETCH(int, firmwareSupported);
        QFETCH(bool, available);
        // The main averaging's set (half period: code 0) has no Pst; the norm set (3) has.
        Fields f = wyeFields();
        // Only the norm averaging changes. The main averaging stays at 13, so the fixed
        // half-period list, which has no Pst, does not replace the rows of set 3.
        f.normAveraging = 1;
        f.firmwareSupported = firmwareSupported;
        const ReportsMeasureAvailability a(f);
        // Holds for both rows, so the differing answers below cannot come from the main set; they
        // come from whether set 3 is asked as well.
        QCOMPARE(a.measureSetCode(0), 0);
        QCOMPARE(a.isAvailableOnAnyChannel(27, 131), available);
    }

    void channelSet_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<bool>("total");
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<QSet<quint8>>("channels");
        QTest::newRow("wye currents, N and total")
            << 3 << true << true << false << QSet<quint8>{7, 8, 9, 10, 14};
        QTest::newRow("single phase voltage") << 1 << false << false << true << QSet<quint8>{0};
        QTest::newRow("mains 14 current") << 14 << false << false << false << QSet<quint8>{7};
        // The total is added for voltages too, and the neutral becomes 3 here where the current
        // row above has 10.
        QTest::newRow("split phase voltages, NPE and total")
            << 2 << true << true << true << QSet<quint8>{0, 1, 3, 14};
        QTest::newRow("delta voltages") << 4 << false << false << true << QSet<quint8>{4, 5, 6};
        QTest::newRow("inverter 3-wire voltages")
            << 15 << false << false << true << QSet<quint8>{4, 5, 6};
        QTest::newRow("delta currents") << 4 << false << false << false << QSet<quint8>{7, 8, 9};
        // The flags add their channels even where the mains type has no phases, so the result is
        // empty only if both are off, as in the last row.
        QTest::newRow("mains 13 has no phases")
            << 13 << true << true << true << QSet<quint8>{3, 14};
        QTest::newRow("mains 0 has no phases") << 0 << false << false << false << QSet<quint8>{};
    }

    void channelSet()
    {
        QFETCH(int, mains);
        QFETCH(bool, neutral);
        QFETCH(bool, total);
        QFETCH(bool, voltage);
        QFETCH(QSet<quint8>, channels);
        // The function is static and needs no fields. Sets compare without regard to order, so
        // these rows fix the members only.
        QCOMPARE(ReportsMeasureAvailability::channelSet(quint8(mains), neutral, total, voltage),
                 channels);
        // These two do not use the row and repeat with each one. Delta (4) is not counted here, as
        // its plain voltages are already taken between phases.
        QVERIFY(ReportsMeasureAvailability::isPhaseToPhaseMains(10));
        QVERIFY(!ReportsMeasureAvailability::isPhaseToPhaseMains(4));
    }
};

VTL_TEST_MAIN_CORE(TstReportsMeasureAvailability)
#include "tst_reportsmeasureavailability.moc"
