// ctest-variants: de_DE
// The "LiveMode" group of the program configuration file: a round trip of all six tabs, the
// colour channels of each wire, the counts that leave a tab unread, the defaults of absent values
// and the values refused without touching the settings.

#include "VtlTest.h"

#include "Vtl15CsxplLiveMode.h"
#include "Vtl15ValueTexts.h"

#include "Vtl15Cpl.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// The position in this array is the index w of the tests below: channel w of a curves object is
// that wire's voltage and channel 4 + w its current, so the order has to stay L1, L2, L3, N.
const std::array<Wire, 4> kWires{{Wire_L1, Wire_L2, Wire_L3, Wire_N}};
// Flags and colours are derived from the position in this list, not from the measure number: 24
// stands at position 6, so wire L1 gives it colour seed 206.
constexpr std::array<int, 9> kHarmonicMeasures{{9, 15, 16, 17, 18, 19, 24, 224, 225}};
// The value an absent colour attribute reads as, except for the temperature group and the phasor's
// T quantity, which have defaults of their own.
const QColor kTransparentBlack(0, 0, 0, 0);

// A distinct colour per number.
QColor colorOf(int n)
{
    // The odd factors make each of red, green and blue repeat only after 256 numbers. Alpha runs
    // from 255 down to 156, so no result equals kTransparentBlack. For n = 11 the colour is (151,
    // 233, 71, 244).
    return QColor((n * 37) % 256, (n * 91) % 256, (n * 53) % 256, 255 - n % 100);
}

// Fills one wire's curves from a colour seed: channel c gets seed + c, the background seed + 20
// and the grid seed + 21. The flags follow the parity of the wire index, so neighbouring wires
// differ.
void fillCurves(Vtl15CplCurvesUser& user, int wireIndex, int seed)
{
    // The two visibility flags are always opposite, which makes a voltage flag stored as the
    // current flag show up in the round trip.
    user.setVisible(wireIndex % 2 == 0, 0);
    user.setVisible(wireIndex % 2 == 1, 1);
    for (int channel = 0; channel < Vtl15CplCurvesUser::kChannelCount; ++channel)
        user.setColor(colorOf(seed + channel), channel);
    // The scales are opposite as well: wire index 1 gets 1 for voltage and 0 for current, which
    // layoutOfTheGroup expects as "ON" and "OFF".
    user.setScale(wireIndex % 2, 0);
    user.setScale(1 - wireIndex % 2, 1);
    user.setBackground(colorOf(seed + 20));
    user.setGrid(colorOf(seed + 21));
}

// Settings in which every stored value differs from the defaults.
void fillLiveMode(Vtl15Cpl& live)
{
    for (int w = 0; w < 4; ++w) {
        // Waveforms start at seed 10 * w and the time plot at 100 + 10 * w, so reading one tab's
        // elements into the other gives wrong colours.
        fillCurves(live.waveforms().user(kWires[w]), w, 10 * w);
        fillCurves(live.timePlot().user(kWires[w]), w, 100 + 10 * w);

        Vtl15CplHarmonicsUser& harmonics = live.harmonics().user(kWires[w]);
        for (std::size_t m = 0; m < kHarmonicMeasures.size(); ++m) {
            // Position plus wire index decides, so the same measure alternates from wire to wire:
            // measure 24 is visible on L1 and hidden on L2.
            harmonics.setMeasureVisible((int(m) + w) % 2 == 0, kHarmonicMeasures[m]);
            // Nine positions fit into a step of ten, so the seeds run from 200 to 238 without two
            // wires sharing one.
            harmonics.setMeasureColor(colorOf(200 + 10 * w + int(m)), kHarmonicMeasures[m]);
        }
        harmonics.setScale(1, 0);
        harmonics.setScale(w % 2, 1);
        harmonics.setActivity(true);
        // Percentage is chosen because an absent or unknown unit reads as Native;
        // absentHarmonicsValues needs a start value that the reading has to change.
        harmonics.setUnit(Vtl15CplHarmonicsUser::Unit_Percentage);
        harmonics.setMode3d(w % 2 == 1);
        harmonics.setBackground(colorOf(300 + w));
        harmonics.setGrid(colorOf(310 + w));

        Vtl15CplInterharmonicsUser& inter = live.interharmonics().user(kWires[w]);
        inter.setVisible(w % 2 == 0, 0);
        inter.setVisible(false, 1);
        inter.setColor(colorOf(400 + w), 0);
        inter.setColor(colorOf(410 + w), 1);
        inter.setScale(1, 0);
        inter.setScale(1, 1);
        inter.setActivity(w == 3);
        inter.setBackground(colorOf(420 + w));
        inter.setGrid(colorOf(430 + w));
    }
    // Measurements and phasor have one user for the whole tab, not one per wire, hence no loop
    // over kWires.
    Vtl15CplMeasurementsUser& measurements = live.measurements().user();
    for (int i = 0; i < Vtl15CplMeasurementsUser::kGroupCount; ++i) {
        measurements.setVisible(i % 2 == 0, i);
        measurements.setColor(colorOf(500 + i), i);
    }
    Vtl15CplPhasorUser& phasor = live.phasor().user();
    for (int i = 0; i < 4; ++i) {
        phasor.setVisible(i % 2 == 1, i);
        phasor.setColor(colorOf(600 + i), i);
    }
    // Lies inside the range that is kept as it is (up to 359) and differs from 0, the result of an
    // angle that cannot be read.
    phasor.setAngle(123);
    phasor.setBackground(colorOf(610));
    phasor.setGrid(colorOf(611));
}

// The tests compare whole models through this text, so a difference counts only if the group
// writes the value.
QByteArray textOf(Vtl15Cpl& live)
{
    return Vtl15CsxplLiveMode(&live, nullptr).serialize();
}

// The group text of a filled model with one element replaced by another text.
QByteArray replacedIn(const QString& tag, int occurrence, const QString& replacement)
{
    // The text comes from a model of its own, so everything outside the replaced element holds the
    // fillLiveMode values whatever the caller's model contains.
    Vtl15Cpl live;
    fillLiveMode(live);
    QDomDocument document;
    document.setContent(textOf(live));
    // Occurrences are counted over all descendants in document order; occurrence 2 of
    // "WaveformsUser" is therefore the element of L3.
    const QDomElement old =
        document.documentElement().elementsByTagName(tag).at(occurrence).toElement();
    // The replacement is parsed as a document of its own and so needs exactly one root element.
    QDomDocument piece;
    piece.setContent(replacement);
    // A node belongs to the document that made it, so the piece is imported first; the deep import
    // brings its children along, which the rows with several users need.
    old.parentNode().replaceChild(document.importNode(piece.documentElement(), true), old);
    return document.toByteArray(1);
}

} // namespace

// Each test builds its own models, so the tests share no state and can run in any order. A slot
// ending in _data supplies the rows for the slot of the same name.
class TstVtl15CsxplLiveMode : public QObject
{
    Q_OBJECT

private slots:
    // Compares texts first and then single values, because a value that the writer leaves out
    // would be absent from both texts and stay unnoticed.
    void roundTripRestoresEveryTab()
    {
        Vtl15Cpl live;
        fillLiveMode(live);
        const QByteArray text = textOf(live);

        // A new model holds the defaults, so equality with the filled text can only come from
        // reading.
        Vtl15Cpl read;
        QCOMPARE(Vtl15CsxplLiveMode(&read, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(textOf(read), text);
        // A copy from element to element reads what the text's round trip reads.
        Vtl15Cpl copied;
        Vtl15CsxplLiveMode into(&copied, nullptr);
        // The second model is filled without going through text, and has to end up writing the
        // same bytes.
        QCOMPARE(Vtl15CsxplLiveMode(&live, nullptr).copyTo(into), Status_Ok);
        QCOMPARE(textOf(copied), text);
        QCOMPARE(read.phasor().user().angle(), 123u);
        QCOMPARE(read.harmonics().user(Wire_N).unit(), int(Vtl15CplHarmonicsUser::Unit_Percentage));
        // Each wire's element carries that wire's voltage and current channels.
        for (int w = 0; w < 4; ++w) {
            // For L2, w is 1: its voltage colour was made from seed 11 and its current colour from
            // seed 15.
            const Vtl15CplWaveformsUser& user = read.waveforms().user(kWires[w]);
            QCOMPARE(user.color(w), colorOf(10 * w + w));
            QCOMPARE(user.color(4 + w), colorOf(10 * w + 4 + w));
            QCOMPARE(read.timePlot().user(kWires[w]).color(4 + w), colorOf(100 + 10 * w + 4 + w));
        }
    }

    // Pins the element names, their order and the spelling of attributes, none of which a round
    // trip with the same writer and reader would notice changing.
    void layoutOfTheGroup()
    {
        Vtl15Cpl live;
        fillLiveMode(live);
        QDomDocument document;
        QVERIFY(document.setContent(textOf(live)));
        const QDomElement root = document.documentElement();
        QStringList groups;
        // Each entry is the tag followed by its number of child nodes, so "Waveforms4" stands for
        // one user per wire.
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            groups << e.tagName() + QString::number(e.childNodes().count());
        QCOMPARE(groups,
                 (QStringList{"Waveforms4", "TimePlot4", "Measurements1", "Phasor1", "Harmonics4",
                              "Interharmonics4"}));
        // Position 1 is L2, whose seeds start at 10: voltage is channel 1 and current channel 5.
        const QDomElement l2 = root.elementsByTagName("WaveformsUser").at(1).toElement();
        QCOMPARE(l2.attribute("U_color"), colorToText(colorOf(10 + 1)));
        QCOMPARE(l2.attribute("I_color"), colorToText(colorOf(10 + 5)));
        QCOMPARE(l2.attribute("U_scale"), QStringLiteral("ON"));
        QCOMPARE(l2.attribute("I_scale"), QStringLiteral("OFF"));
        const QDomElement harmonics = root.elementsByTagName("HarmonicsUser").at(0).toElement();
        QCOMPARE(harmonics.attribute("Unit"), QStringLiteral("Percentage"));
        // Harmonics write "U_Scale" with a capital S where the waveforms write "U_scale", and they
        // store a colour for P but no visibility.
        QVERIFY(harmonics.hasAttribute("U_Scale"));
        QVERIFY(!harmonics.hasAttribute("P_visibility"));
        QVERIFY(harmonics.hasAttribute("P_color"));
        QCOMPARE(root.elementsByTagName("PhasorUser").at(0).toElement().attribute("angle"),
                 QStringLiteral("123"));
    }

    void wrongCountLeavesATabUnread_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("three waveform users")
            << "Waveforms"
            << "<Waveforms><WaveformsUser/><WaveformsUser/><WaveformsUser/></Waveforms>";
        QTest::newRow("five waveform users")
            << "Waveforms"
            << "<Waveforms><WaveformsUser/><WaveformsUser/><WaveformsUser/><WaveformsUser/>"
               "<WaveformsUser/></Waveforms>";
        // The nested element makes "Harmonics" occur twice below the root, so the count of that
        // tag no longer fits and the real Harmonics group is skipped too.
        QTest::newRow("second Harmonics below LiveMode")
            << "Interharmonics"
            << "<Interharmonics><Harmonics/></Interharmonics>";
    }

    void wrongCountLeavesATabUnread()
    {
        QFETCH(QString, tag);
        QFETCH(QString, replacement);
        Vtl15Cpl read;
        // The defaults as text, taken before reading, are what the skipped group has to show
        // afterwards.
        const QByteArray before = textOf(read);
        // A skipped tab is no error here: the status is still Status_Ok.
        QCOMPARE(Vtl15CsxplLiveMode(&read, nullptr).deserialize(replacedIn(tag, 0, replacement)),
                 Status_Ok);
        // The untouched group keeps the defaults; the other groups were read.
        const QString untouched = tag == QLatin1String("Waveforms") ? "Waveforms" : "Harmonics";
        QDomDocument was;
        QDomDocument now;
        was.setContent(before);
        now.setContent(textOf(read));
        // Renders one direct child of the root, so each group can be compared without the others.
        const auto groupText = [](const QDomDocument& d, const QString& name) {
            QString text;
            QTextStream stream(&text);
            d.documentElement().firstChildElement(name).save(stream, 1);
            return text;
        };
        QCOMPARE(groupText(now, untouched), groupText(was, untouched));
        // The time plot must have left its defaults; otherwise a reader that skipped everything
        // would pass.
        QVERIFY(groupText(now, "TimePlot") != groupText(was, "TimePlot"));
        QCOMPARE(read.phasor().user().angle(), 123u);
    }

    // The target is filled beforehand, so an absent attribute has to overwrite the old value with
    // its fallback and not merely leave it.
    void absentValues()
    {
        Vtl15Cpl live;
        fillLiveMode(live);
        const QByteArray text = replacedIn(
            "WaveformsUser", 2, "<WaveformsUser U_visibility=\"TRUE\" I_color=\"ff000080\"/>");
        QCOMPARE(Vtl15CsxplLiveMode(&live, nullptr).deserialize(text), Status_Ok);
        const Vtl15CplWaveformsUser& l3 = live.waveforms().user(Wire_L3);
        QCOMPARE(l3.color(2), kTransparentBlack);
        // Colour texts are red, green, blue and alpha in hexadecimal: "ff000080" gives 255, 0, 0,
        // 128. Channel 6 is 4 + 2, the current of L3.
        QCOMPARE(l3.color(6), QColor(255, 0, 0, 128));
        QCOMPARE(l3.isVisible(1), false);
        QCOMPARE(l3.background(), kTransparentBlack);
        // The other channels of the object are not in the element and keep their values.
        QCOMPARE(l3.color(0), colorOf(20));
    }

    void absentHarmonicsValues_data()
    {
        QTest::addColumn<QString>("unit");
        // A null string means that the attribute is left out altogether, while "Percent" is
        // written but is not the known text "Percentage".
        QTest::newRow("no unit") << QString();
        QTest::newRow("unit outside the table") << "Percent";
    }

    void absentHarmonicsValues()
    {
        QFETCH(QString, unit);
        Vtl15Cpl live;
        fillLiveMode(live);
        // The reference is read again after deserialize, so the test relies on the reader filling
        // the model's existing objects in place.
        Vtl15CplHarmonicsUser& l1 = live.harmonics().user(Wire_L1);
        // These two values have nothing in the replaced element that sets them and are expected to
        // survive the reading, unlike the absent unit, activity and background.
        const bool kVisible = l1.isMeasureVisible(24);
        const QColor pColor = l1.measureColor(18);
        const QString unitAttribute = unit.isNull() ? QString() : " Unit=\"" + unit + "\"";
        const QByteArray text = replacedIn(
            "HarmonicsUser", 0,
            "<HarmonicsUser U_visibility=\"FALSE\" Q_color=\"01020304\"" + unitAttribute + "/>");
        QCOMPARE(Vtl15CsxplLiveMode(&live, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(l1.isMeasureVisible(24), kVisible);
        QCOMPARE(l1.measureColor(18), pColor);
        QCOMPARE(l1.isMeasureVisible(15), false);
        QCOMPARE(l1.measureColor(19), QColor(1, 2, 3, 4));
        QCOMPARE(l1.unit(), int(Vtl15CplHarmonicsUser::Unit_Native));
        QCOMPARE(l1.activity(), false);
        QCOMPARE(l1.background(), kTransparentBlack);
    }

    // The temperature group is stored like the others; a file written before it was stored
    // gives it the model's defaults, not the transparent black of an absent colour.
    void measurementsTemperature_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("stored") << "<MeasurementsUser Temp_visibility=\"TRUE\" "
                                   "Temp_color=\"01020304\"/>"
                                << true << QColor(1, 2, 3, 4);
        QTest::newRow("stored hidden") << "<MeasurementsUser Temp_visibility=\"FALSE\" "
                                          "Temp_color=\"ff0000ff\"/>"
                                       << false << QColor(255, 0, 0);
        // No Temp attribute at all gives hidden and opaque cyan, while the current colour, just as
        // absent, becomes transparent black.
        QTest::newRow("written before")
            << "<MeasurementsUser U_visibility=\"TRUE\"/>" << false << QColor(0, 255, 255);
    }

    void measurementsTemperature()
    {
        QFETCH(QString, element);
        QFETCH(bool, visible);
        QFETCH(QColor, colour);
        Vtl15Cpl live;
        // Starting from filled settings shows that the temperature defaults are really assigned
        // and not left over from a new model.
        fillLiveMode(live);
        QCOMPARE(Vtl15CsxplLiveMode(&live, nullptr)
                     .deserialize(replacedIn("MeasurementsUser", 0, element)),
                 Status_Ok);
        const Vtl15CplMeasurementsUser& user = live.measurements().user();
        QCOMPARE(user.isVisible(Vtl15CplMeasurementsUser::Index_Temperature), visible);
        QCOMPARE(user.color(Vtl15CplMeasurementsUser::Index_Temperature), colour);
        // The six older groups keep the rules of absent values.
        QCOMPARE(user.isVisible(Vtl15CplMeasurementsUser::Index_Voltage),
                 element.contains("U_visibility"));
        QCOMPARE(user.color(Vtl15CplMeasurementsUser::Index_Current), kTransparentBlack);

        // Writing the model again stores the temperature explicitly, even when the file that was
        // read had none.
        QDomDocument written;
        QVERIFY(written.setContent(textOf(live)));
        const QDomElement stored = written.elementsByTagName("MeasurementsUser").at(0).toElement();
        QCOMPARE(stored.attribute("Temp_visibility"), visible ? QString("TRUE") : QString("FALSE"));
        QCOMPARE(stored.attribute("Temp_color"), colorToText(colour));
    }

    void phasorValues_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<quint32>("expected");
        // A number that is too large but readable is limited to 359, whereas a text that is no
        // unsigned 32-bit number gives 0. 4294967296 is 2 to the power of 32 and falls under the
        // second rule.
        QTest::newRow("400 is kept at 359") << "angle=\"400\"" << 359u;
        QTest::newRow("negative reads as 0") << "angle=\"-5\"" << 0u;
        QTest::newRow("text reads as 0") << "angle=\"abc\"" << 0u;
        QTest::newRow("beyond 32 bits reads as 0") << "angle=\"4294967296\"" << 0u;
        QTest::newRow("absent reads as 0") << "" << 0u;
    }

    void phasorValues()
    {
        QFETCH(QString, angle);
        QFETCH(quint32, expected);
        Vtl15Cpl live;
        // The model starts with angle 123, so a result of 0 shows that an absent angle is assigned
        // too.
        fillLiveMode(live);
        // Written before the T quantity existed: T shows, in opaque green.
        const QByteArray text =
            replacedIn("PhasorUser", 0, "<PhasorUser U_visibility=\"TRUE\" " + angle + "/>");
        QCOMPARE(Vtl15CsxplLiveMode(&live, nullptr).deserialize(text), Status_Ok);
        const Vtl15CplPhasorUser& phasor = live.phasor().user();
        QCOMPARE(phasor.angle(), expected);
        QCOMPARE(phasor.isVisible(3), true);
        QCOMPARE(phasor.color(3), QColor(0, 255, 0, 255));
        // fillLiveMode hid quantity 0 and showed quantity 1, so both checks see a change: one from
        // the attribute, one from its absence.
        QCOMPARE(phasor.isVisible(0), true);
        QCOMPARE(phasor.isVisible(1), false);
        QCOMPARE(phasor.color(0), kTransparentBlack);
    }

    void refusedInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        // The first text breaks off with open elements; the second is well formed and fails only
        // by its root name.
        QTest::newRow("not XML") << QByteArray("<LiveMode><Phasor>") << int(Status_ReadError);
        QTest::newRow("other root") << QByteArray("<Media/>") << int(Status_ReadError);
    }

    void refusedInputChangesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        Vtl15Cpl live;
        const QByteArray before = textOf(live);
        // The expected warning is part of the test: Qt Test fails it if no message matching the
        // pattern appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("status:"));
        QCOMPARE(int(Vtl15CsxplLiveMode(&live, nullptr).deserialize(text)), status);
        QCOMPARE(textOf(live), before);
    }
};

// The class with Q_OBJECT is defined in this source file, which is why its moc output is included
// right after the main function.
VTL_TEST_MAIN_CORE(TstVtl15CsxplLiveMode)
#include "tst_vtl15csxpllivemode.moc"
