// ctest-variants: de_DE
// The "Analysis" group of the program configuration file: a round trip of every colour and the
// thickness, the layouts of the document versions (the version-0 grid and background among the
// line styles), the shared measure styles, and the counts that leave a part unread.

#include "VtlTest.h"

#include "Vtl15CsxpaConfiguration.h"
#include "Vtl15ValueTexts.h"

#include "Vtl15CpaConfiguration.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

constexpr int kCurrentVersion = 4;
// Measure codes in the order of their elements in the file; the index is the position, so code 36
// is the last, at 37. Codes 11 and 45 sit next to each other at 11 and 12, 13 and 46 at 17 and 18,
// which plotMeasures() relies on.
const std::array<int, 38> kMeasures{{0,   1,   2,   3,  4,  5,  6,   7,   8,   9,  10, 11, 45,
                                     203, 204, 205, 12, 13, 46, 206, 207, 208, 14, 15, 16, 17,
                                     18,  19,  20,  21, 22, 23, 24,  25,  26,  27, 28, 36}};
// Codes of the four phases of a measure and, below, of the four types of a phase. Loops and
// helpers use the indices 0 to 3 and translate them here.
const std::array<int, 4> kWires{{1, 2, 4, 8}};
const std::array<int, 4> kSources{{128, 129, 130, 131}};
const QColor kTransparentBlack(0, 0, 0, 0);

// Gives each seed its own colour: red repeats after 256 seeds and alpha after 50, so two seeds
// agree only when they are a multiple of 6400 apart. Seed 900 gives (20, 243, 87, 255). Alpha
// stays between 206 and 255, so a lost alpha channel shows for most seeds.
QColor colorOf(int n)
{
    return QColor((n * 37) % 256, (n * 91 + 7) % 256, (n * 53 + 3) % 256, 255 - n % 50);
}

QByteArray style(const QColor& color)
{
    return "<PlotMeasurePhaseType Color=\"" + colorToText(color).toLatin1() + "\"/>";
}

// A "PlotMeasure" element whose sixteen styles are colorOf(seed) to colorOf(seed + 15).
QByteArray measureElement(int seed)
{
    QByteArray text = "<PlotMeasure>";
    // Style s of phase w gets seed + 4 * w + s, the numbering fillConfiguration() uses too. With
    // the seed 16 * m, an element therefore holds what that function sets for position m.
    for (int w = 0; w < 4; ++w) {
        text += "<PlotMeasurePhase>";
        for (int s = 0; s < 4; ++s)
            text += style(colorOf(seed + 4 * w + s));
        text += "</PlotMeasurePhase>";
    }
    return text + "</PlotMeasure>";
}

// A Qt message handler is a plain function and cannot carry state, so the captured texts live in
// this static list. It outlasts a test row and must be cleared before each capture.
QStringList& capturedMessages()
{
    static QStringList messages;
    return messages;
}

// Takes messages of every type and passes none on, so an empty list afterwards means that nothing
// was logged.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages() << message;
}

QByteArray analysis(const QByteArray& parts)
{
    return "<Analysis>" + parts + "</Analysis>";
}

// The code is a measure code, but w and s are indices: (36, 3, 3) looks up phase 8 and type 131.
QColor measureColor(const Vtl15CpaConfiguration& configuration, int code, int w, int s)
{
    return configuration.plot().measure(code).phase(kWires[w]).type(kSources[s]).color();
}

// Sets every part to colours that differ from each other, so a value read into the wrong place is
// noticed. The measures use the seeds 0 to 607 and the other parts start at 900, so the ranges
// never meet.
void fillConfiguration(Vtl15CpaConfiguration& configuration)
{
    Vtl15CpaPlot& plot = configuration.plot();
    for (std::size_t m = 0; m < kMeasures.size(); ++m) {
        // The measure and its phases are edited as local objects, so each has to be set back: the
        // phase into the measure, then the measure into the plot. For codes that share their
        // styles, the later position overwrites the earlier one.
        Vtl15CpaPlotMeasure measure = plot.measure(kMeasures[m]);
        for (int w = 0; w < 4; ++w) {
            Vtl15CpaPlotMeasurePhase phase = measure.phase(kWires[w]);
            for (int s = 0; s < 4; ++s)
                phase.setType(kSources[s],
                              Vtl15CpaPlotMeasurePhaseType(colorOf(int(m) * 16 + 4 * w + s)));
            measure.setPhase(kWires[w], phase);
        }
        plot.setMeasure(kMeasures[m], measure);
    }
    plot.setBackgroundColor(colorOf(900));
    plot.setGridColor(colorOf(901));
    for (int i = 0; i < 3; ++i)
        configuration.plotGeneral().setStyle(i, Vtl15CpaPlotMeasurePhaseType(colorOf(910 + i)));
    // Style 27 is set as well although the file does not carry it, so the round trip can tell a
    // default from a value that was kept.
    for (int n = 1; n <= 28; ++n)
        configuration.plotEvent().setEventStyle(n, Vtl15CpaPlotMeasurePhaseType(colorOf(920 + n)));
    for (int key = 0; key < 49; ++key)
        configuration.plotMeasurement().setColor(key, colorOf(960 + key));
    configuration.plotLine().setThickness(5);
}

// Also serves to compare two configurations by their texts. That covers only what is written: a
// difference in event style 27 would go unnoticed.
QByteArray textOf(Vtl15CpaConfiguration& configuration, int version = kCurrentVersion)
{
    return Vtl15CsxpaConfiguration(&configuration, version, nullptr).serialize();
}

} // namespace

class TstVtl15CsxpaConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void roundTripRestoresEveryColour()
    {
        Vtl15CpaConfiguration configuration;
        fillConfiguration(configuration);
        const QByteArray text = textOf(configuration);

        Vtl15CpaConfiguration read;
        QCOMPARE(Vtl15CsxpaConfiguration(&read, kCurrentVersion, nullptr).deserialize(text),
                 Status_Ok);
        // Equal texts alone would also come from a mix-up that writing and reading share, so the
        // checks below compare single values with the seeds they were set from.
        QCOMPARE(textOf(read), text);
        QCOMPARE(read.plot().backgroundColor(), colorOf(900));
        QCOMPARE(read.plot().gridColor(), colorOf(901));
        // Code 36 is at position 37, and phase 3 with type 3 is its last style: 37 * 16 + 15 =
        // 607.
        QCOMPARE(measureColor(read, 36, 3, 3), colorOf(37 * 16 + 15));
        QCOMPARE(read.plotEvent().eventStyle(28).color(), colorOf(948));
        // Style 27 is not in the file: it keeps the value of new event settings.
        QCOMPARE(read.plotEvent().eventStyle(27).color(),
                 Vtl15CpaPlotEvent().eventStyle(27).color());
        QCOMPARE(read.plotMeasurement().color(48), colorOf(1008));
        QCOMPARE(read.plotLine().thickness(), 5);
    }

    void layoutOfTheGroup_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("plotTail");
        QTest::newRow("version 4") << 4 << QStringList{"Background", "Grid"};
        QTest::newRow("version 0") << 0 << QStringList{"PlotMeasure", "PlotMeasure"};
    }

    void layoutOfTheGroup()
    {
        QFETCH(int, version);
        QFETCH(QStringList, plotTail);
        Vtl15CpaConfiguration configuration;
        fillConfiguration(configuration);
        QDomDocument document;
        QVERIFY(document.setContent(textOf(configuration, version)));
        const QDomElement root = document.documentElement();
        QStringList parts;
        // Each part becomes its tag name followed by its number of child nodes, so one comparison
        // covers order and counts. PlotEvent27 is the 28 styles less the one left out;
        // PlotLineThickness0 has its value in an attribute.
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            parts << e.tagName() + QString::number(e.childNodes().count());
        // From version 1 on, Background and Grid follow the 38 measures. Version 0 writes the
        // measures alone.
        const int plotChildren = version > 0 ? 40 : 38;
        QCOMPARE(parts,
                 (QStringList{"Plot" + QString::number(plotChildren), "PlotGeneral3", "PlotEvent27",
                              "PlotMeasurements49", "PlotLineThickness0"}));
        const QDomElement plot = root.firstChildElement("Plot");
        QCOMPARE((QStringList{plot.lastChildElement().previousSiblingElement().tagName(),
                              plot.lastChildElement().tagName()}),
                 plotTail);
        if (version > 0)
            QCOMPARE(plot.lastChildElement().attribute("color"), colorToText(colorOf(901)));
        // Searches at any depth, and the 608 styles are the same in both versions: writing version
        // 0 adds no styles for grid and background.
        QCOMPARE(plot.elementsByTagName("PlotMeasurePhaseType").count(), 38 * 16);
        QCOMPARE(root.firstChildElement("PlotLineThickness").attribute("PlotLineThickness"),
                 QStringLiteral("5"));
        // The quantity colours follow the key order: key 10 before key 9.
        const QDomNodeList keys = root.firstChildElement("PlotMeasurements").childNodes();
        QCOMPARE(keys.at(7).toElement().attribute("Color"), colorToText(colorOf(960 + 10)));
        QCOMPARE(keys.at(37).toElement().attribute("Color"), colorToText(colorOf(960 + 2)));
    }

    void version0TakesGridAndBackgroundFromTheLastStyles_data()
    {
        // Only the exact total of 30 * 16 + 2 = 482 styles makes the last two count as grid and
        // background; one more or one less leaves both at their defaults.
        QTest::addColumn<int>("extraStyles");
        QTest::addColumn<bool>("read");
        QTest::newRow("482 styles") << 2 << true;
        QTest::newRow("483 styles") << 3 << false;
        QTest::newRow("481 styles") << 1 << false;
    }

    void version0TakesGridAndBackgroundFromTheLastStyles()
    {
        QFETCH(int, extraStyles);
        QFETCH(bool, read);
        // The earlier layout: 30 measures of 16 styles, then grid and background as styles; the
        // "Background" and "Grid" elements are not part of it.
        QByteArray plot = "<Plot>";
        for (int m = 0; m < 30; ++m)
            plot += measureElement(16 * m);
        for (int i = 0; i < extraStyles; ++i)
            plot += style(colorOf(700 + i));
        // These two colours differ from the styles 700 and 701 and are expected in no row, so a
        // version-0 read that took them from here would fail.
        plot += "<Background color=\"11223344\"/><Grid color=\"55667788\"/></Plot>";

        Vtl15CpaConfiguration configuration;
        QCOMPARE(Vtl15CsxpaConfiguration(&configuration, 0, nullptr).deserialize(analysis(plot)),
                 Status_Ok);
        const Vtl15CpaPlot defaults;
        // The grid comes first, as style 481, and the background second, as style 482.
        QCOMPARE(configuration.plot().gridColor(), read ? colorOf(700) : defaults.gridColor());
        QCOMPARE(configuration.plot().backgroundColor(),
                 read ? colorOf(701) : defaults.backgroundColor());
        // 30 measures are not the 38 of the list: no measure is read.
        QCOMPARE(measureColor(configuration, 0, 0, 0),
                 defaults.measure(0).phase(1).type(128).color());
    }

    void plotMeasures_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("38 measures") << 38;
        QTest::newRow("37 measures") << 37;
    }

    void plotMeasures()
    {
        QFETCH(int, count);
        QByteArray plot = "<Plot>";
        for (int m = 0; m < count; ++m)
            plot += measureElement(16 * m);
        plot += "<Background/><Grid color=\"01020304\"/></Plot>";
        Vtl15CpaConfiguration configuration;
        // Filled first, so that defaults after reading 37 measures prove a reset; in a new
        // configuration, measures left alone would look the same.
        fillConfiguration(configuration);
        QCOMPARE(Vtl15CsxpaConfiguration(&configuration, 4, nullptr).deserialize(analysis(plot)),
                 Status_Ok);

        const Vtl15CpaPlot defaults;
        for (std::size_t m = 0; m < kMeasures.size(); ++m) {
            // 11 and 45, 13 and 46 share their styles: the later position stays.
            int position = int(m);
            // Positions 11 and 17 are overwritten by their neighbours 12 and 18. Code 11 is thus
            // expected to have the seed 16 * 12 + 9 = 201, not 185.
            if (kMeasures[m] == 11 || kMeasures[m] == 13)
                position = position + 1;
            // Index 2 is phase 4 and index 1 is type 129, hence the offset 4 * 2 + 1 = 9 within
            // the sixteen styles. With 37 elements the count does not match and every measure has
            // its default.
            const QColor expected = count == 38
                ? colorOf(16 * position + 4 * 2 + 1)
                : defaults.measure(kMeasures[m]).phase(4).type(129).color();
            QCOMPARE(measureColor(configuration, kMeasures[m], 2, 1), expected);
        }
        // The plot is replaced as a whole; the colours are read either way.
        QCOMPARE(configuration.plot().backgroundColor(), kTransparentBlack);
        // The text 01020304 gives the channels in the order red, green, blue, alpha. The
        // Background element without a colour reads as transparent black rather than as the
        // default.
        QCOMPARE(configuration.plot().gridColor(), QColor(1, 2, 3, 4));
    }

    void quantityColours_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QColor>("written");
        QTest::addColumn<QColor>("read");
        // Opaque black in a version 0 or 1 file reads as the dark blue (0, 0, 139); from version 2
        // on it stays black. Transparent black is not replaced, as the alpha has to match too.
        QTest::newRow("version 1, opaque black") << 1 << QColor(0, 0, 0, 255) << QColor(0, 0, 139);
        QTest::newRow("version 0, opaque black") << 0 << QColor(0, 0, 0, 255) << QColor(0, 0, 139);
        QTest::newRow("version 2, opaque black") << 2 << QColor(0, 0, 0, 255) << QColor(0, 0, 0);
        QTest::newRow("version 1, transparent black")
            << 1 << kTransparentBlack << kTransparentBlack;
    }

    void quantityColours()
    {
        QFETCH(int, version);
        QFETCH(QColor, written);
        QFETCH(QColor, read);
        // Ten colours: the first ten keys of the order are set, every other key has its default.
        QByteArray part = "<PlotMeasurements>" + style(written);
        for (int i = 1; i < 10; ++i)
            part += style(colorOf(i));
        part += "</PlotMeasurements>";
        Vtl15CpaConfiguration configuration;
        // Every key starts with a colour of its own, so a key missing from the ten is seen to go
        // back to its default instead of keeping the earlier colour.
        fillConfiguration(configuration);
        QCOMPARE(
            Vtl15CsxpaConfiguration(&configuration, version, nullptr).deserialize(analysis(part)),
            Status_Ok);
        const Vtl15CpaPlotMeasurement& colours = configuration.plotMeasurement();
        QCOMPARE(colours.color(0), read);
        // The styles 7, 8 and 9 belong to the keys 10, 9 and 11. Keys 2 and 12 come later in the
        // order than the ten styles reach.
        QCOMPARE(colours.color(10), colorOf(7));
        QCOMPARE(colours.color(9), colorOf(8));
        QCOMPARE(colours.color(11), colorOf(9));
        QCOMPARE(colours.color(2), Vtl15CpaPlotMeasurement().color(2));
        QCOMPARE(colours.color(12), Vtl15CpaPlotMeasurement().color(12));
    }

    void partsLeftUnread_data()
    {
        // Each @ stands for one style element and is replaced in the test. The counts miss the
        // expected 27 event styles and three general styles by one; the second Plot lies deeper,
        // inside another element, and still counts.
        QTest::addColumn<QByteArray>("parts");
        QTest::newRow("28 event styles")
            << QByteArray("<PlotEvent>") + QByteArray(28, '@') + "</PlotEvent>";
        QTest::newRow("two Plot elements")
            << QByteArray("<Plot><Background/></Plot><x><Plot/></x>");
        QTest::newRow("two general styles") << QByteArray("<PlotGeneral>@@</PlotGeneral>");
    }

    void partsLeftUnread()
    {
        QFETCH(QByteArray, parts);
        parts.replace("@", style(QColor(1, 1, 1)));
        Vtl15CpaConfiguration configuration;
        fillConfiguration(configuration);
        const QByteArray before = textOf(configuration);
        QCOMPARE(Vtl15CsxpaConfiguration(&configuration, 4, nullptr).deserialize(analysis(parts)),
                 Status_Ok);
        // A present part replaces its part as a whole, so a part that was read would differ.
        Vtl15CpaConfiguration expected;
        fillConfiguration(expected);
        // The parts differ in what a wrong count does: general and event styles go back to their
        // defaults, while a second Plot leaves the configuration as it was.
        if (parts.startsWith("<PlotGeneral>"))
            expected.plotGeneral().assign(Vtl15CpaPlotGeneral());
        if (parts.startsWith("<PlotEvent>"))
            expected.plotEvent().assign(Vtl15CpaPlotEvent());
        QCOMPARE(textOf(configuration), textOf(expected));
        // Makes sure the comparison above has something to show: only the Plot row may end with
        // the text it started from, the other two must have changed.
        QCOMPARE(textOf(configuration) == before, parts.startsWith("<Plot>"));
    }

    // The thickness is an unsigned decimal, 0 when the text is not one the line can have; the
    // group's other parts are read all the same and nothing is logged.
    void thickness_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("thickness");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("not a number") << "thick" << 0;
        // The null string marks the row without the attribute; the test asks isNull(), so an empty
        // text would still write an empty attribute.
        QTest::newRow("absent") << QString() << 0;
        QTest::newRow("signed") << "-3" << 0;
        // The limit is the largest int. One more still fits an unsigned 32-bit number but reads as
        // 0, and 4294967296 and the longer number read as 0 too.
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        QTest::newRow("beyond int") << "2147483648" << 0;
        QTest::newRow("beyond 32 bits") << "4294967296" << 0;
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << 0;
    }

    void thickness()
    {
        QFETCH(QString, text);
        QFETCH(int, thickness);
        const QByteArray attribute =
            text.isNull() ? QByteArray() : " PlotLineThickness=\"" + text.toLatin1() + "\"";
        const QByteArray parts = "<PlotGeneral>" + style(QColor(9, 9, 9)) + style(QColor(9, 9, 9))
            + style(QColor(9, 9, 9)) + "</PlotGeneral><PlotLineThickness" + attribute + "/>";
        Vtl15CpaConfiguration configuration;
        fillConfiguration(configuration);
        capturedMessages().clear();
        // The handler is installed for this one call and put back before any comparison: a failing
        // QCOMPARE returns at once and would leave it active for later tests. For that reason the
        // status is stored first and compared afterwards.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const Status status =
            Vtl15CsxpaConfiguration(&configuration, 4, nullptr).deserialize(analysis(parts));
        qInstallMessageHandler(previous);
        QCOMPARE(status, Status_Ok);
        QCOMPARE(capturedMessages(), QStringList());
        // The configuration started with thickness 5, so a 0 here was set by the read and is not a
        // value left over.
        QCOMPARE(configuration.plotLine().thickness(), thickness);
        QCOMPARE(configuration.plotGeneral().style(0).color(), QColor(9, 9, 9));
    }

    void malformedTextChangesNothing()
    {
        Vtl15CpaConfiguration configuration;
        fillConfiguration(configuration);
        const QByteArray before = textOf(configuration);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("status:"));
        // The text ends with both elements open, so parsing fails before any part is replaced. A
        // Plot that was taken over would have reset the filled colours and changed the text
        // compared below.
        QCOMPARE(
            Vtl15CsxpaConfiguration(&configuration, 4, nullptr).deserialize("<Analysis><Plot>"),
            Status_ReadError);
        QCOMPARE(textOf(configuration), before);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CsxpaConfiguration)
#include "tst_vtl15csxpaconfiguration.moc"
