/*
 * Pins down the texts that name a measured value: base names, event names, statistic and phase
 * suffixes, and the full names put together from them. Tables of measure type, channel and value
 * code give the expected texts. The value code decides the path: codes such as 128 to 131 name a
 * statistic, while small codes and codes with phase bits name an event. The quadrant flag and the
 * two installable text functions are shared static state, so they are reset after each test. The
 * last tests cover the debug stream form.
 */
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmgValueMacroType.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Test sources of labels and averaging texts, standing in for the application's.
QString bracketedLabel(quint8 channel, quint8 measureType)
{
    return QStringLiteral("<%1/%2>").arg(channel).arg(measureType);
}

QString averagingCode(quint8 averaging)
{
    return QStringLiteral("AV%1").arg(averaging);
}

// An order of -1 means that no harmonic order is given. The last two flags mark a calculated
// channel, shown as a star, and an alternate series, shown as a final S.
Vtl15CmgValueType valueType(quint8 measureType, quint8 channel, qint32 value, int order = -1,
                            bool calculated = false, bool alternate = false)
{
    return Vtl15CmgValueType(measureType, channel, value, order, calculated, alternate);
}

// Both values go through one stream so that the separator between them shows as well. The
// temporary QDebug ends with its statement, which completes the text before it is returned.
QString debugText(const Vtl15CmgValueType& first, const Vtl15CmgValueType& second)
{
    QString text;
    QDebug(&text) << first << second;
    return text;
}

} // namespace

class TstVtl15CegValueTypeNamer : public QObject
{
    Q_OBJECT

private slots:
    // The setters change static state that outlives a test, so each test function and data row
    // ends by putting the defaults back. A null function returns the namer to its own phase labels
    // and to no averaging text.
    void cleanup()
    {
        Vtl15CegValueTypeNamer::setQuadrantFlag(false);
        Vtl15CegValueTypeNamer::setPhaseLabelFunction(nullptr);
        Vtl15CegValueTypeNamer::setAveragingTextFunction(nullptr);
    }

    // Has to stay the first test: cleanup clears the flag after each one, so later on this check
    // would pass whatever the initial state was.
    void quadrantFlagIsClearAtStart() { QVERIFY(!Vtl15CegValueTypeNamer::quadrantFlag()); }

    // The two forms can differ by more than subscripts: type 37 is RVC in plain text and RVC >
    // max. in HTML. Names with a method placeholder come back with it still inside;
    // insertMethodSubscript fills it in a separate step.
    void baseNames_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::newRow("voltage") << 0 << "U"
                                 << "U";
        QTest::newRow("phase-to-phase voltage") << 234 << "U"
                                                << "U";
        QTest::newRow("budeanu reactive") << 6 << "QB"
                                          << "Q<sub>B</sub>";
        QTest::newRow("cos phi as is") << 9 << "cos(φ)"
                                       << "cos(φ)";
        QTest::newRow("harmonic angle as is") << 17 << "φ H"
                                              << "φ<sub>H</sub>";
        QTest::newRow("unbalance") << 25 << "U0/U1"
                                   << "U<sub>0</sub>/U<sub>1</sub>";
        QTest::newRow("rvc html has max") << 37 << "RVC"
                                          << "RVC > max.";
        QTest::newRow("tan phi L+") << 45 << "tan(φ)L+"
                                    << "tan(φ)L+";
        QTest::newRow("tan phi C- 15 min") << 214 << "tan(φ)C-"
                                           << "tan(φ)C-";
        QTest::newRow("energy QL+ placeholder") << 46 << "EQ#PassiveMethod#L+"
                                                << "EQ#PassiveMethod#L+";
        QTest::newRow("energy QC+ 15 min") << 220 << "EQ#PassiveMethod#C+"
                                           << "EQ#PassiveMethod#C+";
        QTest::newRow("tdd") << 51 << "TDD"
                             << "TDD";
        QTest::newRow("positive power 10 min") << 112 << "P+"
                                               << "P+";
        QTest::newRow("ieee distortion 15 min") << 196 << "Sn"
                                                << "S<sub>N</sub>";
        QTest::newRow("percent in name") << 199 << "80% - CBR"
                                         << "80% - CBR";
        QTest::newRow("coefficient current") << 233 << "CoeftCurrent"
                                             << "CoefCurrent";
        QTest::newRow("power 15 min") << 236 << "P"
                                      << "P";
        QTest::newRow("reactive 15 min placeholder") << 237 << "Q#PassiveMethod#"
                                                     << "Q#PassiveMethod#";
        QTest::newRow("tan phi 15 min") << 239 << "tan(φ)"
                                        << "tan(φ)";
        QTest::newRow("current unbalance negative") << 252 << "I2/I1"
                                                    << "I<sub>2</sub>/I<sub>1</sub>";
        QTest::newRow("flicker flags") << 254 << "FlickerFlags"
                                       << "FlickerFlags";
    }

    void baseNames()
    {
        QFETCH(int, measureType);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QCOMPARE(Vtl15CegValueTypeNamer::plainName(quint8(measureType)), plain);
        QCOMPARE(Vtl15CegValueTypeNamer::htmlName(quint8(measureType)), html);
    }

    void typesWithoutNameWarnAndGiveEmptyText_data()
    {
        QTest::addColumn<int>("measureType");
        // Unnamed numbers lie right beside named ones: 38 follows RVC at 37, and 44 comes just
        // before tan phi at 45. A range check would therefore not be enough to tell whether a type
        // has a name.
        for (int type : {38, 44, 47, 52, 111, 116, 130, 194, 223, 227, 244, 253, 255})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void typesWithoutNameWarnAndGiveEmptyText()
    {
        QFETCH(int, measureType);
        const QByteArray warning = "unknown type " + QByteArray::number(measureType);
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QVERIFY(Vtl15CegValueTypeNamer::plainName(quint8(measureType)).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QVERIFY(Vtl15CegValueTypeNamer::htmlName(quint8(measureType)).isEmpty());
    }

    // With the flag set, types 236, 237 and 239 name a single direction or quadrant, and the
    // reactive power loses its method placeholder. Type 46 keeps its name although it carries the
    // same placeholder.
    void quadrantFlagSwitchesTheFifteenMinutePowers_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<QString>("withoutQuadrant");
        QTest::addColumn<QString>("withQuadrant");
        QTest::newRow("active") << 236 << "P"
                                << "P+";
        QTest::newRow("reactive") << 237 << "Q#PassiveMethod#"
                                  << "QL+";
        QTest::newRow("tan phi") << 239 << "tan(φ)"
                                 << "tan(φ)L+";
        QTest::newRow("other types unchanged") << 46 << "EQ#PassiveMethod#L+"
                                               << "EQ#PassiveMethod#L+";
    }

    void quadrantFlagSwitchesTheFifteenMinutePowers()
    {
        QFETCH(int, measureType);
        QFETCH(QString, withoutQuadrant);
        QFETCH(QString, withQuadrant);
        QCOMPARE(Vtl15CegValueTypeNamer::plainName(quint8(measureType)), withoutQuadrant);
        Vtl15CegValueTypeNamer::setQuadrantFlag(true);
        QVERIFY(Vtl15CegValueTypeNamer::quadrantFlag());
        QCOMPARE(Vtl15CegValueTypeNamer::plainName(quint8(measureType)), withQuadrant);
        QCOMPARE(Vtl15CegValueTypeNamer::htmlName(quint8(measureType)), withQuadrant);
    }

    // Either flag is enough for the subscript 1; the B appears when both are false. Replacement
    // covers each occurrence in the name and matches the placeholder by exact case, and a name
    // without it passes through unchanged.
    void insertMethodSubscript_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("expected");
        QTest::newRow("budeanu") << "Q#PassiveMethod#" << false << false << "Q<sub>B</sub>";
        QTest::newRow("first flag") << "Q#PassiveMethod#" << true << false << "Q<sub>1</sub>";
        QTest::newRow("second flag") << "Q#PassiveMethod#" << false << true << "Q<sub>1</sub>";
        QTest::newRow("every placeholder") << "EQ#PassiveMethod#L+ / EQ#PassiveMethod#C-" << true
                                           << true << "EQ<sub>1</sub>L+ / EQ<sub>1</sub>C-";
        QTest::newRow("case-sensitive")
            << "Q#passivemethod#" << true << false << "Q#passivemethod#";
        QTest::newRow("no placeholder") << "U L1" << false << false << "U L1";
    }

    void insertMethodSubscript()
    {
        QFETCH(QString, name);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, expected);
        QCOMPARE(Vtl15CegValueTypeNamer::insertMethodSubscript(name, first, second), expected);
    }

    void reactivePowerWithQuadrantsNeedsNoSubscript()
    {
        const QString name = Vtl15CegValueTypeNamer::plainName(237);
        QCOMPARE(Vtl15CegValueTypeNamer::insertMethodSubscript(name, true, false),
                 QStringLiteral("Q<sub>1</sub>"));
        Vtl15CegValueTypeNamer::setQuadrantFlag(true);
        QVERIFY(!Vtl15CegValueTypeNamer::plainName(237).contains(
            Vtl15CegValueTypeNamer::methodPlaceholder()));
    }

    // The value is a bit code. The lowest bits hold the kind, for voltage 1 for a dip, 2 for a
    // swell and 3 for an interruption; 8 marks a per-phase code, 16 a polyphase one, and 32, 64
    // and 128 stand for L1, L2 and L3. So 1 | 8 | 32 | 64 is 105, a dip on L1 and L2.
    void eventNames_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::newRow("dip") << 0 << 1 << 0 << -1 << "V dip"
                             << "V dip";
        QTest::newRow("swell") << 0 << 2 << 1 << -1 << "V swell"
                               << "V swell";
        QTest::newRow("interruption") << 0 << 3 << 2 << -1 << "V interruption"
                                      << "V interruption";
        // Kind 2 on channel 3 reads U > max, but the per-phase code 42 in the next row reads V
        // swell on the same channel, so the channel alone does not settle the name.
        QTest::newRow("neutral overvoltage") << 0 << 2 << 3 << -1 << "U > max"
                                             << "U &gt; max";
        QTest::newRow("per-phase swell on N-PE") << 0 << (2 | 8 | 32) << 3 << -1 << "V swell"
                                                 << "V swell";
        QTest::newRow("per-phase dip") << 0 << (1 | 8 | 32 | 64) << 0 << -1 << "V dip"
                                       << "V dip";
        QTest::newRow("polyphase interruption") << 0 << (3 | 16) << 254 << -1 << "V interruption"
                                                << "V interruption";
        QTest::newRow("voltage kind 5") << 0 << 5 << 0 << -1 << "unknown"
                                        << "unknown";
        QTest::newRow("current below") << 1 << 1 << 7 << -1 << "I < min"
                                       << "I &lt; min";
        QTest::newRow("current above") << 1 << 2 << 7 << -1 << "I > max"
                                       << "I &gt; max";
        QTest::newRow("budeanu above") << 6 << 2 << 7 << -1 << "QB > max"
                                       << "Q<sub>B</sub> &gt; max";
        QTest::newRow("ieee below") << 129 << 1 << 7 << -1 << "Sn < min"
                                    << "S<sub>N</sub> &lt; min";
        QTest::newRow("cos phi below") << 9 << 1 << 7 << -1 << "cos(φ) < min"
                                       << "cos(φ) &lt; min";
        QTest::newRow("tan phi L+ above") << 45 << 2 << 7 << -1 << "tan(φ)L+ > max"
                                          << "tan(φ)L+ &gt; max";
        QTest::newRow("tan phi C+ below") << 205 << 1 << 7 << -1 << "tan(φ)C+ < min"
                                          << "tan(φ)C+ &lt; min";
        QTest::newRow("thd above") << 22 << 2 << 0 << -1 << "U THD > max"
                                   << "U THD<sub>F</sub> &gt; max";
        QTest::newRow("thd has no lower limit") << 22 << 1 << 0 << -1 << "unknown"
                                                << "unknown";
        QTest::newRow("pst") << 27 << 2 << 0 << -1 << "PST > max"
                             << "P<sub>ST</sub> &gt; max";
        QTest::newRow("energy QL+") << 46 << 2 << 7 << -1 << "EQ#PassiveMethod#L+ > max"
                                    << "EQ#PassiveMethod#L+ &gt; max";
        // For type 12 the kind chooses the sign and not the limit: 1 gives EP+ and 2 gives EP-,
        // and both read > max. Type 14 has a name for kind 1 and an empty text for kind 2.
        QTest::newRow("energy P+") << 12 << 1 << 7 << -1 << "EP+ > max"
                                   << "EP+ &gt; max";
        QTest::newRow("energy P-") << 12 << 2 << 7 << -1 << "EP- > max"
                                   << "EP- &gt; max";
        QTest::newRow("energy S") << 14 << 1 << 7 << -1 << "ES > max"
                                  << "ES &gt; max";
        QTest::newRow("energy S other kind") << 14 << 2 << 7 << -1 << ""
                                             << "";
        // The order joins the harmonic mark, as H 5 in plain text and inside the same subscript in
        // HTML. An order of -1 leaves the number out, as two rows further down.
        QTest::newRow("voltage harmonic") << 15 << 2 << 0 << 5 << "U H 5 > max"
                                          << "U<sub>H5</sub> &gt; max";
        QTest::newRow("current interharmonic") << 30 << 2 << 7 << 12 << "I IH 12 > max"
                                               << "I<sub>IH12</sub> &gt; max";
        QTest::newRow("harmonic without order") << 16 << 2 << 7 << -1 << "I H > max"
                                                << "I<sub>H</sub> &gt; max";
        QTest::newRow("transient") << 35 << 1 << 0 << -1 << "Transient"
                                   << "Transient";
        QTest::newRow("transient kind 4") << 35 << 4 << 0 << -1 << "Transient*"
                                          << "Transient*";
        QTest::newRow("rvc") << 37 << 1 << 0 << -1 << "RVC > max."
                             << "RVC &gt; max.";
        QTest::newRow("temperature") << 36 << 2 << 255 << -1 << "T"
                                     << "T";
        QTest::newRow("phase jump") << 50 << 2 << 0 << -1 << "Phase jump U"
                                    << "Phase jump U";
        // Event types without a name show their number in hexadecimal: 231 is e7, and in the rows
        // below 17 is 11, 38 is 26 and 112 is 70. Type 231 has a name in HTML alone.
        QTest::newRow("time flags in html only") << 231 << 2 << 255 << -1 << "unknown(e7)"
                                                 << "TimeFlags";
        QTest::newRow("harmonic angle") << 17 << 2 << 0 << 3 << "unknown(11)"
                                        << "unknown(11)";
        QTest::newRow("no event type") << 38 << 2 << 0 << -1 << "unknown(26)"
                                       << "unknown(26)";
        QTest::newRow("positive power") << 112 << 2 << 7 << -1 << "unknown(70)"
                                        << "unknown(70)";
    }

    void eventNames()
    {
        QFETCH(int, measureType);
        QFETCH(int, value);
        QFETCH(int, channel);
        QFETCH(int, order);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QCOMPARE(Vtl15CegValueTypeNamer::plainEventName(quint8(measureType), value, quint8(channel),
                                                        order),
                 plain);
        QCOMPARE(Vtl15CegValueTypeNamer::htmlEventName(quint8(measureType), value, quint8(channel),
                                                       order),
                 html);
    }

    // The name follows from the kind: bit 16 is not needed, as the per-phase code 3 | 8 | 32 | 64
    // (107) gives the interruption name too. Kinds 0 and 4 give an empty text, not unknown.
    void polyphaseEventNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("dip") << (1 | 16) << "Polyphase Dip";
        QTest::newRow("swell") << (2 | 16) << "Polyphase Swell";
        QTest::newRow("interruption from per-phase code")
            << (3 | 8 | 32 | 64) << "Polyphase Interruption";
        QTest::newRow("kind 0") << 16 << "";
        QTest::newRow("kind 4") << (4 | 16) << "";
    }

    void polyphaseEventNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(Vtl15CegValueTypeNamer::polyphaseEventName(value), name);
    }

    // Statistic codes and per-phase codes overlap in the range from 128 up, but differ in bit 8:
    // 130 has it clear and is the average, while 169 (1 | 8 | 32 | 128) has it set and lists
    // phases.
    void aggregateSuffixes_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("minimum") << 5 << 128 << "short_minimum";
        QTest::newRow("maximum") << 5 << 129 << "short_maximum";
        QTest::newRow("average") << 0 << 130 << "short_average";
        QTest::newRow("instant") << 1 << 131 << "short_instant";
        QTest::newRow("event kind") << 1 << 2 << "ev 2";
        QTest::newRow("any") << 1 << 254 << "any";
        QTest::newRow("no statistic") << 1 << 252 << "";
        QTest::newRow("oscillogram") << 1 << 253 << "";
        QTest::newRow("none") << 1 << 255 << "";
        QTest::newRow("other value") << 1 << 7 << "X";
        QTest::newRow("time flags") << 231 << 130 << "";
        QTest::newRow("flicker flags") << 254 << 7 << "";
        QTest::newRow("phases L1 and L3") << 0 << (1 | 8 | 32 | 128) << "L1, L3";
        QTest::newRow("all phases") << 0 << (3 | 8 | 32 | 64 | 128) << "L1, L2, L3";
        QTest::newRow("per-phase code of a current") << 1 << (1 | 8 | 32) << "X";
        // 249 contains the per-phase bit and all three phase bits, yet codes this high are not
        // read as phase lists.
        QTest::newRow("low byte 240 or more") << 0 << 249 << "X";
    }

    void aggregateSuffixes()
    {
        QFETCH(int, measureType);
        QFETCH(int, value);
        QFETCH(QString, suffix);
        QCOMPARE(Vtl15CegValueTypeNamer::aggregateSuffix(quint8(measureType), value), suffix);
    }

    // The star comes from the top bit of the flags, 0x80: 0xFF sets it, 0x7F does not. Channels 0
    // and 3 ignore it, while channels 7, 8, 10, 13 and 14 show it.
    void phaseSuffixes_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("voltage channel never marked") << 0 << 0 << 0x80 << "L1";
        QTest::newRow("N-PE") << 0 << 3 << 0x80 << "N-PE";
        QTest::newRow("phase-to-phase") << 234 << 5 << 0 << "L23";
        QTest::newRow("current L1") << 1 << 7 << 0 << "L1";
        QTest::newRow("marked current L1") << 1 << 7 << 0x80 << "L1*";
        QTest::newRow("only the top bit marks") << 1 << 7 << 0x7F << "L1";
        QTest::newRow("marked current L2") << 1 << 8 << 0xFF << "L2*";
        QTest::newRow("voltage on channel 8") << 0 << 8 << 0x80 << "";
        QTest::newRow("marked N") << 1 << 10 << 0x80 << "N*";
        QTest::newRow("marked L3-PE") << 0 << 13 << 0x80 << "L3-PE*";
        QTest::newRow("total") << 5 << 14 << 0 << "";
        // The total has an empty label, so a marked total is the star alone.
        QTest::newRow("marked total") << 5 << 14 << 0x80 << "*";
        QTest::newRow("any") << 0 << 254 << 0 << "Any";
        QTest::newRow("no channel") << 36 << 255 << 0 << "";
    }

    void phaseSuffixes()
    {
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(int, flags);
        QFETCH(QString, suffix);
        QCOMPARE(Vtl15CegValueTypeNamer::phaseSuffix(quint8(measureType), quint8(channel),
                                                     quint8(flags)),
                 suffix);
    }

    // Style 0 is HTML with a value place behind a line break, 1 is HTML without it and 2 is plain
    // text with it; style 3 gives unknown. An aggregate name is joined in the order base name,
    // harmonic order, phase, statistic, value place, and an empty part leaves no double blank.
    void composeName_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");

        const Vtl15CmgValueType average = valueType(0, 0, 130);
        QTest::newRow("aggregate html with value") << average << 0 << "U L1 short_average <br>%1";
        QTest::newRow("aggregate html") << average << 1 << "U L1 short_average";
        QTest::newRow("aggregate plain") << average << 2 << "U L1 short_average %1";
        QTest::newRow("aggregate other style") << average << 3 << "unknown";

        // In an aggregate name the order gets a subscript of its own, whereas the event name of a
        // harmonic puts it into the same subscript as the H.
        const Vtl15CmgValueType harmonic = valueType(15, 1, 129, 5);
        QTest::newRow("harmonic html")
            << harmonic << 1 << "U<sub>H</sub><sub>5</sub> L2 short_maximum";
        QTest::newRow("harmonic plain") << harmonic << 2 << "U H 5 L2 short_maximum %1";
        QTest::newRow("order only for harmonic types")
            << valueType(1, 7, 130, 5) << 2 << "I L1 short_average %1";
        QTest::newRow("alternate series")
            << valueType(5, 14, 130, -1, false, true) << 1 << "P short_average S";
        QTest::newRow("calculated N current")
            << valueType(1, 10, 131, -1, true) << 1 << "I N* short_instant";
        QTest::newRow("oscillogram") << valueType(1, 9, 253) << 2 << "I L3 %1";
        QTest::newRow("reactive placeholder kept")
            << valueType(237, 14, 130) << 2 << "Q#PassiveMethod# short_average %1";

        // An event has no value place in any of the three styles. Style 1 adds the channel, L2
        // here, while styles 0 and 2 give this current event by its name alone.
        const Vtl15CmgValueType currentEvent = valueType(1, 8, 2);
        QTest::newRow("event html with value") << currentEvent << 0 << "I &gt; max";
        QTest::newRow("event html") << currentEvent << 1 << "I &gt; max L2";
        QTest::newRow("event plain") << currentEvent << 2 << "I > max";

        // For a per-phase code plain text adds the channel and then the affected phases in
        // brackets: 105 has the bits of L1 and L2. Style 1 stops at the channel, and style 0 at
        // the name.
        const Vtl15CmgValueType perPhaseDip = valueType(0, 0, 1 | 8 | 32 | 64);
        QTest::newRow("per-phase dip plain") << perPhaseDip << 2 << "V dip L1 [L1, L2]";
        QTest::newRow("per-phase dip html") << perPhaseDip << 1 << "V dip L1";
        QTest::newRow("per-phase dip html with value") << perPhaseDip << 0 << "V dip";
        // Channel 254 stands for any phase, so style 1 gives the polyphase name instead of V dip
        // with a channel label.
        QTest::newRow("polyphase dip on any channel")
            << valueType(0, 254, 1 | 8 | 32 | 64) << 1 << "Polyphase Dip";

        // Channel 3 makes type 37 polyphase in styles 1 and 2, ahead of the average that code 130
        // would otherwise name. Style 0 gives the ordinary event name.
        const Vtl15CmgValueType polyphaseRvc = valueType(37, 3, 130);
        QTest::newRow("polyphase rvc html") << polyphaseRvc << 1 << "Polyphase RVC";
        QTest::newRow("polyphase rvc plain") << polyphaseRvc << 2 << "Polyphase RVC";
        QTest::newRow("polyphase rvc html with value") << polyphaseRvc << 0 << "RVC &gt; max.";
        // On channel 0 the same code is an ordinary average. The text starts from the HTML base
        // name, which keeps its > as it is, while the event name writes it escaped.
        QTest::newRow("rvc average html with value")
            << valueType(37, 0, 130) << 0 << "RVC > max. L1 short_average <br>%1";
        // 131 is an instant value for other types. For type 37 its low bits, 131 - 128 = 3, count
        // as an event kind, so no statistic and no value place appear.
        QTest::newRow("rvc code of kind 3 is no aggregate")
            << valueType(37, 0, 131) << 0 << "RVC &gt; max.";
    }

    void composeName()
    {
        QFETCH(Vtl15CmgValueType, type);
        QFETCH(int, style);
        QFETCH(QString, name);
        // With the last argument false the averaging number 13 has no effect, and name has to give
        // the same text as composeName.
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(type, 13, style, false), name);
        QCOMPARE(Vtl15CegValueTypeNamer::name(type, style), name);
    }

    void averagingTextComesFromTheInstalledSource()
    {
        const Vtl15CmgValueType average = valueType(0, 0, 130);
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(average, 13, 2, true),
                 QStringLiteral("U L1 short_average %1"));

        Vtl15CegValueTypeNamer::setAveragingTextFunction(&averagingCode);
        // The averaging text goes behind the statistic and ahead of the value place, and in style
        // 0 ahead of the line break too.
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(average, 13, 2, true),
                 QStringLiteral("U L1 short_average AV13 %1"));
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(average, 13, 2, false),
                 QStringLiteral("U L1 short_average %1"));
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(average, 14, 0, true),
                 QStringLiteral("U L1 short_average AV14 <br>%1"));
        // Events take the averaging text at the very end. Code 74 is a swell on L2 and channel 1
        // is L2 as well, hence the label twice.
        QCOMPARE(Vtl15CegValueTypeNamer::composeName(valueType(0, 1, 2 | 8 | 64), 10, 2, true),
                 QStringLiteral("V swell L2 [L2] AV10"));
    }

    void phaseLabelsComeFromTheInstalledSource()
    {
        Vtl15CegValueTypeNamer::setPhaseLabelFunction(&bracketedLabel);
        QCOMPARE(Vtl15CegValueTypeNamer::name(valueType(1, 7, 130), 1),
                 QStringLiteral("I <7/1> short_average"));
        // The phase list uses the installed function too. Code 203 has the bits of L2 and L3,
        // which are asked for as channels 8 and 9 with type 0, not as voltage channel 1, which is
        // L2 in a composed name.
        QCOMPARE(Vtl15CegValueTypeNamer::aggregateSuffix(0, 3 | 8 | 64 | 128),
                 QStringLiteral("<8/0>, <9/0>"));

        Vtl15CegValueTypeNamer::setPhaseLabelFunction(nullptr);
        QCOMPARE(Vtl15CegValueTypeNamer::name(valueType(1, 7, 130), 1),
                 QStringLiteral("I L1 short_average"));
    }

    void unknownTypeStillNamesItsParts()
    {
        // The missing base name leaves no leading blank, and the phase, statistic and value place
        // still follow. Composing the name has to raise the warning for the missing type.
        QTest::ignoreMessage(QtWarningMsg, "unknown type 38");
        QCOMPARE(Vtl15CegValueTypeNamer::name(valueType(38, 0, 130), 2),
                 QStringLiteral("L1 short_average %1"));
    }

    void valueTypeLogFormDropsTheValuePlace()
    {
        // The debug form is the plain name without the %1 of style 2, followed by one blank for
        // each value, the last included.
        QCOMPARE(debugText(valueType(5, 14, 130), valueType(1, 7, 2)),
                 QStringLiteral("P short_average I > max "));
    }

    void macroTypeLogForm_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The bracket holds four bytes in hexadecimal. The first is the measure type and the
        // second the channel: 5 and 254 give 05 and fe, 1 and 7 give 01 and 07.
        QTest::newRow("aggregate keeps its value place")
            << 5 << 254 << 130 << "P Any short_average %1(05fefefe) ";
        QTest::newRow("voltage dip") << 0 << 254 << 1 << "V dip(00fe01fe) ";
        QTest::newRow("current on L1") << 1 << 7 << 2 << "I > max(0107fefe) ";
    }

    void macroTypeLogForm()
    {
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(QString, text);
        QString logged;
        QDebug(&logged) << Vtl15CmgValueMacroType(quint8(measureType), quint8(channel), value);
        QCOMPARE(logged, text);
        // The one blank is written on a stream that inserts none as well, and the stream stays
        // as it was.
        QString tight;
        // If the operator left automatic blanks switched on, one would appear between the two
        // bars.
        QDebug(&tight).nospace() << Vtl15CmgValueMacroType(quint8(measureType), quint8(channel),
                                                           value)
                                 << "|"
                                 << "|";
        QCOMPARE(tight, text + QStringLiteral("||"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegValueTypeNamer)
#include "tst_vtl15cegvaluetypenamer.moc"
