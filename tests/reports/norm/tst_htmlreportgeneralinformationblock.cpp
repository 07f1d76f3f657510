// The general information block over a report data set filled here: which optional rows stay
// for each kind of norm, averaging and mains system, the shading of the rows that remain, the
// header items with their line breaks and row heights, the power-class suffix of the counts and
// the page-break markers left for the page breaking.

#include "VtlTest.h"

#include "HtmlBlockEditing.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "HtmlReportGeneralInformationBlock.h"
#include "PageBreaking.h"
#include "ReportAdditionalData.h"
#include "ReportsData.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataSet.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsNorm.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>

#include <algorithm>
#include <clocale>
#include <libintl.h>
#include <memory>

using namespace Reports;

namespace {

// Used both as the power class of a report and as the class a count is stored under. It is the
// class that covers the samples as a whole, so powerClassSuffix expects an empty suffix for it.
constexpr int kAllSamples = 3;
// An averaging code, not a number of minutes. The tests pass the other codes as bare numbers: 4 is
// 1 s, 5 is 3 s, 6 is 5 s, 7 is 10 s, 9 is 30 s, 14 is 15 min and 17 is 2 h, as the rows of
// wholeSystemCountsByAveraging_data pair them.
constexpr quint8 kTenMinutes = 13;

// Kept apart from the period because powerClassSuffix() builds the labels of the power table from
// it, with a suffix between the period and the colon.
const QString kParameterPhrase = QStringLiteral("Number of parameter's samples averaged for every");
const QString kFrequencyPhrase = QStringLiteral("Number of frequency samples averaged for every");

// The labels of the sample-count lines and table rows the tests look for.
QString countLabel(const QString& period)
{
    // Phrase, period and colon are searched as one string. "5 long_minutes:" alone would also be
    // found inside "15 long_minutes:". A power table label has a space after the period even when
    // its suffix is empty ("10 long_minutes :"), so these labels match the lines of the whole
    // system and not the rows of the table.
    return kParameterPhrase + QStringLiteral(" ") + period + QStringLiteral(":");
}

// These constants are built at program start in the order they are written, and countLabel() reads
// kParameterPhrase. They have to stay below it, or they would be built from a string that is not
// there yet.
const QString k1s = countLabel(QStringLiteral("1 short_seconds"));
const QString k3s = countLabel(QStringLiteral("3 short_seconds"));
const QString k5s = countLabel(QStringLiteral("5 short_seconds"));
const QString k10s = countLabel(QStringLiteral("10 short_seconds"));
const QString k30s = countLabel(QStringLiteral("30 short_seconds"));
const QString k10min = countLabel(QStringLiteral("10 long_minutes"));
const QString k15min = countLabel(QStringLiteral("15 long_minutes"));
const QString k2h = countLabel(QStringLiteral("2 short_hours"));
const QString k10sFrequency = kFrequencyPhrase + QStringLiteral(" 10 short_seconds:");
const QString kPowerTable = QStringLiteral("Power and phase");
const QString kInverter = QStringLiteral("Inverter power (3-p):");
const QString kInsensitivity = QStringLiteral("Insensitivity threshold:");
const QString kThreshold = QStringLiteral("Short term/long term interruption threshold:");
const QString kAppNumber = QStringLiteral("Application number:");

// A report data set of a three-phase recording with every header item shown and titled.
struct Report
{
    // Mains type 3 is the "3-phase 4-wire Wye" of tenSecondFrequencyColumn_data. Each header item
    // gets a title of its own so that a test can find its row by text. Only the note is switched
    // on explicitly; the other items are expected to show without that, as
    // gostShadingSkipsTheProgramRow() relies on.
    Report()
    {
        set()->generalInfo().setMainsType(3);
        ReportAdditionalData header;
        header.setPlaceTitle(QStringLiteral("Place title"));
        header.setObjectTitle(QStringLiteral("Object title"));
        header.setReasonTitle(QStringLiteral("Reason title"));
        header.setAuthorTitle(QStringLiteral("Author title"));
        header.setGpsCoordinateTitle(QStringLiteral("GPS title"));
        header.setNoteTitle(QStringLiteral("Notes title"));
        header.setNoteState(true);
        data.setStandardReportAdditionalData(header);
    }

    // Gives write access even through a const Report. Tests change the data set between two calls
    // of html() and expect the second report to follow the change.
    ReportsDataSet* set() const { return data.dataSet(); }

    // Returns a copy. A test has to hand its edited copy back through setHeader(), or the report
    // still shows the old header.
    ReportAdditionalData header() const { return data.standardReportAdditionalData(); }
    void setHeader(const ReportAdditionalData& header)
    {
        data.setStandardReportAdditionalData(header);
    }

    // Every channel of every power class enabled.
    void enableAllChannels(bool singlePhase = false)
    {
        // One true for each entry of the channel list. The twelve check marks counted in
        // countsAndSelection() come from this list; powerTableColumnsAndSelectionRows() passes a
        // mixed one instead.
        QList<bool> channels;
        for (int i = 0; i < ReportsMicroinstallationSettings::kChannelListSize; ++i)
            channels << true;
        ReportsMicroinstallationSettings settings;
        settings.set(singlePhase, 0, 3000.0, 10.0, 0.0, channels);
        set()->setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));
    }

    // Renders the block once, by default for ten-minute data and all samples. Each call replaces
    // the builder, which destroys the previous one, so a pointer taken from builder.get() must not
    // be used after the next call. Some tests call this only to have a builder for a block or
    // factory of their own.
    QString html(quint8 dataAveraging = kTenMinutes, int powerClass = kAllSamples)
    {
        builder = std::make_unique<ReportsNorm>(
            QStringLiteral("Vantrel 4.7.1"), &data, QStringLiteral("EN 50160"),
            QStringLiteral("EN 50160"), QStringLiteral("EN 50160"), locale, 1);
        // The block gets a bare pointer to the builder and lives only for this call. The builder
        // stays in the member, so it outlives the block.
        const HtmlReportGeneralInformationBlock block(
            builder.get(), HtmlReportBlockControlData(10, 255, dataAveraging, powerClass, {0}));
        return block.html();
    }

    // Fixed to US English so that expected numbers do not depend on the machine: 4321 reads
    // "4,321" and 1008 reads "1,008".
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ReportsData data;
    // Declared after the data and the locale. Members are destroyed in reverse order, so the
    // builder goes before the data it points to.
    std::unique_ptr<ReportsNorm> builder;
};

// The start tag of the row that holds the text.
QString rowTagOf(const QString& html, const QString& text)
{
    // Only the first occurrence counts, so the text should not appear earlier in the block. A text
    // that is absent gives "(missing)", which equals neither kShaded nor kPlain, and the
    // comparison then fails with a readable value.
    const int position = html.indexOf(text);
    if (position < 0)
        return QStringLiteral("(missing)");
    // Searches backwards from the text, so the nearest row start before it is taken. The result
    // runs up to and including the closing bracket, which lets it be compared with a whole tag.
    const int start = html.lastIndexOf(QLatin1String("<tr"), position);
    return html.mid(start, html.indexOf(QLatin1Char('>'), start) - start + 1);
}

// Whole start tags, compared for equality. A row with another class, such as the "aligntop" row of
// the program, matches neither of the two.
const QString kShaded = QStringLiteral("<tr class=\"darkbgrow\">");
const QString kPlain = QStringLiteral("<tr>");

// Every page-break marker with its number, in order.
QStringList markerNumbers(const QString& html)
{
    // Collects only markers of the exact form: one of three kinds, two digits for the number and
    // three for the height. A malformed marker is passed over silently, so a test that cares has
    // to compare the size of the list with a plain count of marker starts.
    QStringList numbers;
    const QRegularExpression marker(
        QStringLiteral("<!-- PAGE_BREAK_(INFO|LITE|HARD)_([0-9][0-9])=[0-9][0-9][0-9] -->"));
    auto match = marker.globalMatch(html);
    while (match.hasNext())
        numbers << match.next().captured(2);
    return numbers;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Each test
// fills its own Report, so rows and tests share no report data.
// defaultTitlesReadInTheReportsLanguage() also changes settings of the whole process and puts the
// language, the locale and the catalogue folder back.
class TestHtmlReportGeneralInformationBlock : public QObject
{
    Q_OBJECT

private slots:
    void optionalRowsByNorm_data()
    {
        // The names and types of the columns have to match the QFETCH lines of the test, since the
        // values are looked up by name at run time. The five flags go to the data set, and the
        // averaging goes to the block.
        QTest::addColumn<bool>("micro");
        QTest::addColumn<bool>("ieee519");
        QTest::addColumn<bool>("gost");
        QTest::addColumn<bool>("extendedHarmonics");
        QTest::addColumn<bool>("controlSignals");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("gone");

        // The plain case with no flag set. The 3 s line is expected to be gone here and to appear
        // in the next row, where the only change is that control signals are available.
        QTest::newRow("EN 50160") << false << false << false << false << false << 13
                                  << QStringList{k10s, k10min, k2h, kThreshold}
                                  << QStringList{k1s,         k3s,           k5s,
                                                 k30s,        k10sFrequency, k15min,
                                                 kPowerTable, kInverter,     kInsensitivity,
                                                 kAppNumber};
        QTest::newRow("EN 50160 with control signals")
            << false << false << false << false << true << 13 << QStringList{k3s, k10s}
            << QStringList{k15min};
        // Extended harmonics bring in the 15 min line without the micro-installations norm, and
        // the interruption threshold goes. The power table still stays out.
        QTest::newRow("extended harmonics")
            << false << false << false << true << false << 13 << QStringList{k10s, k15min}
            << QStringList{kThreshold, kPowerTable};
        QTest::newRow("IEEE 519") << false << true << false << false << false << 13
                                  << QStringList{k3s, k10min} << QStringList{k10s, k2h};
        QTest::newRow("GOST") << false << false << true << false << false << 13
                              << QStringList{kAppNumber,
                                             QStringLiteral("For Measurement Protocol No.:")}
                              << QStringList{kPowerTable};
        // Under this norm the averaging code picks which one of the 1, 5, 10 and 30 s lines stays,
        // while the 15 min line does not depend on it. Code 7 keeps the 10 s line and drops the
        // other three.
        QTest::newRow("micro-installations, 10 s")
            << true << false << false << false << false << 7
            << QStringList{k10s,        k10sFrequency, k10min,        k15min,
                           kPowerTable, kInverter,     kInsensitivity}
            << QStringList{k1s, k5s, k30s, kThreshold};
        // The 10 s frequency line follows the averaging too: it is gone at 1 s and 5 s and present
        // at 10 s and 30 s.
        QTest::newRow("micro-installations, 1 s")
            << true << false << false << false << false << 4 << QStringList{k1s, k15min}
            << QStringList{k10s, k10sFrequency, k5s, k30s};
        QTest::newRow("micro-installations, 5 s")
            << true << false << false << false << false << 6 << QStringList{k5s, k15min}
            << QStringList{k10s, k10sFrequency, k1s, k30s};
        // The two 10 s lines are independent: here the frequency line stays although the line for
        // the parameter's samples is gone.
        QTest::newRow("micro-installations, 30 s")
            << true << false << false << false << false << 9 << QStringList{k30s, k10sFrequency}
            << QStringList{k10s, k1s, k5s};
    }

    void optionalRowsByNorm()
    {
        QFETCH(bool, micro);
        QFETCH(bool, ieee519);
        QFETCH(bool, gost);
        QFETCH(bool, extendedHarmonics);
        QFETCH(bool, controlSignals);
        QFETCH(int, averaging);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, gone);
        Report report;
        report.set()->setMicroinstallationsNorm(micro);
        report.set()->setIeee519(ieee519);
        report.set()->setGost(gost);
        report.set()->setExtendedVoltageHarmonics(extendedHarmonics);
        report.set()->controlSignals()->setAvailable(controlSignals);
        // The column holds an int because the rows are written with plain numbers; the block takes
        // the code as a quint8.
        const QString html = report.html(quint8(averaging));
        for (const QString& label : shown)
            QVERIFY2(html.contains(label), qPrintable(label));
        for (const QString& label : gone)
            QVERIFY2(!html.contains(label), qPrintable(label));
        // Every key and section key is replaced or gone.
        QVERIFY2(!html.contains(QLatin1String("##")), qPrintable(html));
    }

    void fifteenMinuteRowsLeaveTheirMarkers()
    {
        Report report;
        // A default EN 50160 report has no 15 min line, yet markers 23 and 33 have to survive the
        // removal of its row. Code that cuts the row together with its markers fails here.
        const QStringList numbers = markerNumbers(report.html());
        QVERIFY(!report.html().contains(k15min));
        QVERIFY(numbers.contains(QStringLiteral("23")));
        QVERIFY(numbers.contains(QStringLiteral("33")));
        // The value marker carries the height of the label that is gone.
        QVERIFY(report.html().contains(QStringLiteral("<!-- PAGE_BREAK_INFO_33=")
                                       + textHeight(12, k15min, 690, true)
                                       + QStringLiteral(" -->")));
    }

    void everyMarkerIsWellFormedAndInOrder()
    {
        Report report;
        // Micro-installations and GOST together bring in the optional rows of both, so the
        // numbering is checked over a long block.
        report.enableAllChannels();
        report.set()->setMicroinstallationsNorm(true);
        report.set()->setGost(true);
        const QString html = report.html(7, 0);
        const QStringList numbers = markerNumbers(html);
        // The list holds the well-formed markers and the count holds everything that starts like a
        // marker. The two differ as soon as one marker has, say, a height of two digits.
        QCOMPARE(numbers.size(), html.count(QLatin1String("<!-- PAGE_BREAK_")));
        QCOMPARE(numbers.first(), QStringLiteral("00"));
        QCOMPARE(numbers.last(), QStringLiteral("73"));
        // The numbers have two digits with a leading zero, so sorting them as text is the same as
        // sorting by value: "09" comes before "10". A number that repeats directly after itself
        // also passes.
        QStringList sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(numbers, sorted);
        QVERIFY(html.startsWith(QLatin1String("<!-- PAGE_BREAK_LITE_00=000 -->")));
        QVERIFY(html.endsWith(QLatin1String("<hr size=\"1\"><!-- PAGE_BREAK_INFO_73=016 -->")));
    }

    void hiddenItemsAndShading()
    {
        Report report;
        ReportAdditionalData header = report.header();
        header.setPlaceState(false);
        header.setObjectState(false);
        header.setReasonState(false);
        header.setAuthorState(false);
        header.setGpsCoordinateState(false);
        header.setNoteState(false);
        report.setHeader(header);
        const QString html = report.html();
        // The six header items own markers 04 to 09, and for a hidden item the marker goes
        // together with the row. This differs from the 15 min line, whose markers stay behind.
        for (const char* number : {"04", "05", "06", "07", "08", "09"})
            QVERIFY(!markerNumbers(html).contains(QLatin1String(number)));
        QVERIFY(!html.contains(QLatin1String("Place title")));
        // Shading is given to the rows that remain. With all items hidden the heading is row 0 and
        // shaded, the analyzer is row 1 and plain, and the measurement time is row 2 and shaded.
        // The program row between them has its own class and does not take a turn.
        QCOMPARE(rowTagOf(html, QStringLiteral("GENERAL INFORMATION")), kShaded);
        QCOMPARE(rowTagOf(html, QStringLiteral("Analyzer:")), kPlain);
        QCOMPARE(rowTagOf(html, QStringLiteral("Report generated using:")),
                 QStringLiteral("<tr class=\"aligntop\">"));
        QCOMPARE(rowTagOf(html, QStringLiteral("Measurement time (")), kShaded);
    }

    void gostShadingSkipsTheProgramRow()
    {
        Report report;
        report.set()->setGost(true);
        const QString html = report.html();
        // The rows that take part in the alternation, in the order they are shown. The program row
        // is left out because its tag is neither kShaded nor kPlain.
        const QStringList rows = {QStringLiteral("GENERAL INFORMATION"),
                                  kAppNumber,
                                  QStringLiteral("For Measurement Protocol No.:"),
                                  QStringLiteral("Place title"),
                                  QStringLiteral("Object title"),
                                  QStringLiteral("Reason title"),
                                  QStringLiteral("Author title"),
                                  QStringLiteral("GPS title"),
                                  QStringLiteral("Notes title"),
                                  QStringLiteral("Analyzer:"),
                                  QStringLiteral("Measurement time (")};
        // Even positions are shaded. The analyzer at 9 is plain and the measurement time at 10 is
        // shaded, which holds only if the program row does not advance the alternation.
        for (int index = 0; index < rows.size(); ++index)
            QCOMPARE(rowTagOf(html, rows.at(index)), index % 2 == 0 ? kShaded : kPlain);
    }

    void tenSecondFrequencyColumn_data()
    {
        QTest::addColumn<int>("mains");
        // True when the count belongs in the fourth column (L123-N), false when it belongs in the
        // first (L1). The choice does not follow from the number of phases: types 7 and 10 use L1
        // although types 5 and 12 use L123-N.
        QTest::addColumn<bool>("inL123N");
        QTest::newRow("3-phase 4-wire Wye") << 3 << true;
        QTest::newRow("inverter 3-phase 3-wire") << 15 << true;
        QTest::newRow("1-phase") << 1 << false;
        QTest::newRow("transducers 3-phase 4-wire") << 10 << false;
        QTest::newRow("3-phase 3-wire Wye") << 5 << true;
        QTest::newRow("open delta") << 9 << true;
        QTest::newRow("transducers 2 PT") << 12 << true;
        QTest::newRow("inverter 3-phase 4-wire") << 16 << true;
        QTest::newRow("3-phase 3-wire Wye (Aron)") << 7 << false;
        QTest::newRow("2½ element") << 8 << false;
        QTest::newRow("split-phase") << 2 << false;
    }

    void tenSecondFrequencyColumn()
    {
        QFETCH(int, mains);
        QFETCH(bool, inL123N);
        Report report;
        report.enableAllChannels();
        report.set()->setMicroinstallationsNorm(true);
        report.set()->generalInfo().setMainsType(quint8(mains));
        // One count only. Its digits occur nowhere else in the report, so it can be searched for
        // and counted.
        report.set()->generalInfo().setFrequencySamplesCount(4321, 0);
        const QString html = report.html(7, 0);
        const QString none = QStringLiteral("<td nowrap>---</td>");
        const QString count = QStringLiteral("<td nowrap>4,321</td>");
        // For mains type 1 the expected cells are 4,321, ---, ---, ---; for type 3 they are ---,
        // ---, ---, 4,321. The four cells are compared as one string, so their order counts.
        const QString row = inL123N ? none + none + none + count : count + none + none + none;
        QVERIFY2(html.contains(row), qPrintable(html));
        // Catches a count that is repeated in a second column or row.
        QCOMPARE(html.count(QLatin1String("4,321")), 1);
    }

    void headerItemValuesAndHeights_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("placeCell");
        QTest::addColumn<QString>("noteCell");
        // A line feed becomes a break after the text is escaped; markup and keys typed in an
        // item are shown as typed, the program's title only where the template asks for it.
        QTest::newRow("line feed and markup")
            << "Hall 3\nFeeder <b>7</b>" << QString() << "Hall 3<br>Feeder &lt;b&gt;7&lt;/b&gt;"
            << QString();
        QTest::newRow("angle brackets") << "Cable <XLPE> 3x240"
                                        << "a & b"
                                        << "Cable &lt;XLPE&gt; 3x240"
                                        << "a &amp; b";
        // The place holds the key of the notes and the note holds the key of the version. If
        // inserted values were searched for keys again, the note would turn up in the place cell,
        // or the version inside the note.
        QTest::newRow("a key typed in a note")
            << "##VALUE_NOTES##"
            << "see ##VALUE_VERSION##\n<script>x</script>"
            << "##VALUE_NOTES##"
            << "see ##VALUE_VERSION##<br>&lt;script&gt;x&lt;/script&gt;";
    }
    void headerItemValuesAndHeights()
    {
        QFETCH(QString, place);
        QFETCH(QString, note);
        QFETCH(QString, placeCell);
        QFETCH(QString, noteCell);
        Report report;
        ReportAdditionalData header = report.header();
        header.setPlace(place);
        header.setNote(note);
        // A title can be typed by the user as well, so it needs the same escaping as a value.
        header.setObjectTitle(QStringLiteral("Object <i>title</i>"));
        report.setHeader(header);
        const QString html = report.html();
        QVERIFY2(html.contains(QStringLiteral("<td>") + placeCell + QStringLiteral("</td>")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<td>") + noteCell + QStringLiteral("</td>")));
        QVERIFY(html.contains(QStringLiteral(">Object &lt;i&gt;title&lt;/i&gt;</td>")));
        // Exactly one occurrence: the program row shows the version, and the version key typed in
        // the note has not become a second one.
        QCOMPARE(html.count(QStringLiteral("Vantrel 4.7.1")), 1);
        QVERIFY(!html.contains(QLatin1String("<script>")));
        // The height measures the text as shown with a "<br>" for each line feed; an empty value
        // takes its title's height.
        QString measured = place;
        // The text is measured before escaping, so "<XLPE>" counts with its two brackets and not
        // with the longer entities that stand in the HTML.
        measured.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // Title and value share a row, so the taller one decides. They are measured with different
        // widths and weights: 690 for the title and 555 in the normal font for the value.
        const QString placeHeight =
            largerHeightText(textHeight(12, QStringLiteral("Place title"), 690, true),
                             textHeight(12, measured, 555, false));
        QVERIFY(html.contains(QStringLiteral("<!-- PAGE_BREAK_INFO_04=%1 -->").arg(placeHeight)));
        if (note.isEmpty())
            QVERIFY(html.contains(QStringLiteral("<!-- PAGE_BREAK_INFO_09=014 -->")));
    }

    // A record keeps the program's default titles as they were written in English; the report
    // shows them in its language (the German report catalogue's "Messort:"), a title of the
    // user's own as typed.
    void defaultTitlesReadInTheReportsLanguage()
    {
        const QString catalogues = QCoreApplication::applicationDirPath() + QStringLiteral("/tr");
        // Skipping comes before anything of the process is changed, so this early return has
        // nothing to restore.
        if (!QDir(catalogues).exists())
            QSKIP("no report catalogues beside the test");
        // An unset variable gives a null array and an empty one does not. The restore step below
        // needs that difference to choose between unsetting and setting.
        const QByteArray language = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "de_DE.utf8");
        // A null argument only asks for the current setting. The answer is copied into a
        // QByteArray at once, because later calls may overwrite or free the string that was
        // returned.
        const QByteArray messages = std::setlocale(LC_MESSAGES, nullptr);
        const QByteArray folder = bindtextdomain("vantrel", nullptr);
        // gettext ignores LANGUAGE while the message locale is plain "C", so another locale has to
        // be active for the German catalogue to be used.
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        bindtextdomain("vantrel", QFile::encodeName(catalogues).constData());
        bind_textdomain_codeset("vantrel", "utf-8");
        Report report;
        ReportAdditionalData header = report.header();
        header.setPlaceTitle(QStringLiteral("Measurement place:"));
        header.setGpsCoordinateTitle(QStringLiteral("GPS coordinates:"));
        report.setHeader(header);
        const QString html = report.html();
        // The report is finished at this point, so the settings go back before any check. A
        // failing QVERIFY returns from the function, and a restore placed after it would be
        // skipped, leaving later tests in German.
        if (language.isNull())
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", language);
        std::setlocale(LC_MESSAGES, messages.constData());
        bindtextdomain("vantrel", folder.constData());
        QVERIFY2(html.contains(QStringLiteral(">Messort:<")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("Measurement place:")));
        QVERIFY(!html.contains(QStringLiteral("GPS coordinates:")));
        // A title that is not one of the program's defaults passes through unchanged.
        QVERIFY(html.contains(QStringLiteral(">Object title<")));
    }

    void wideNotesTakeThreeLines()
    {
        // A text between two and three value boxes wide in the 12-point normal font.
        const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12, 50));
        QString note;
        // Words are added until the note is at least 1130 wide, just over two boxes of 555. The
        // margin of 20 keeps it clear of an exact fit at two lines.
        while (metrics.horizontalAdvance(note) < 2 * 555 + 20)
            note += QStringLiteral("word ");
        // Guards the setup: from 1665 on, the note could need a fourth line and the expected
        // height would be wrong.
        QVERIFY(metrics.horizontalAdvance(note) < 3 * 555);
        Report report;
        ReportAdditionalData header = report.header();
        header.setNote(note);
        report.setHeader(header);
        // Three lines of 14 units give 042; one line is the 014 that headerItemValuesAndHeights()
        // expects.
        QVERIFY(report.html().contains(QStringLiteral("<!-- PAGE_BREAK_INFO_09=042 -->")));
        QVERIFY(report.html().contains(QStringLiteral("<!-- PAGE_BREAK_INFO_01=019 -->")));
    }

    void aLongNoteBreaksThePageBeforeTheNominalValues()
    {
        // Notes of 60 lines (840 units) bring the running height to 1063 at the sample counts;
        // the second nominal value passes 1085, so the last LITE marker before it, the one after
        // the (removed) power table, becomes the break.
        const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12, 50));
        QString note;
        // Wider than 59 boxes and narrower than 60, so the note fills 60 lines, and 60 times 14
        // gives the 840 units named above.
        while (metrics.horizontalAdvance(note) < 59 * 555)
            note += QStringLiteral("word ");
        QVERIFY(metrics.horizontalAdvance(note) < 60 * 555);
        Report report;
        ReportAdditionalData header = report.header();
        header.setNote(note);
        report.setHeader(header);
        const QString html = joinWithPageBreaks({report.html()}, report.locale);
        // One break in the whole result, and the next check pins its place: directly before the
        // row of the nominal values, with nothing in between.
        QCOMPARE(html.count(pageBreakParagraph()), 1);
        QVERIFY(
            html.contains(pageBreakParagraph()
                          + QStringLiteral("<tr class=\"darkbgrow\"><td class=\"celldescription\">"
                                           "Nominal values:")));
        // The marker that was chosen is replaced by the break and does not stay beside it.
        QVERIFY(!html.contains(QLatin1String("PAGE_BREAK_LITE_61")));
    }

    void powerClassSuffix_data()
    {
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<QString>("suffix");
        // The suffixes are already HTML, with "&gt;" and "&lt;" for the signs. Escaping them again
        // on the way into a label would show the entities as text.
        QTest::newRow("consumption") << 0 << QStringLiteral(" (P &gt; 0, power consumption)");
        QTest::newRow("suspension") << 1 << QStringLiteral(" (P = 0, power suspension)");
        QTest::newRow("generation") << 2 << QStringLiteral(" (P &lt; 0, power generation)");
        QTest::newRow("all samples") << 3 << QString();
        QTest::newRow("excluded") << 4 << QStringLiteral(" (exclude)");
        // A class outside the known ones reads like all samples, with no suffix.
        QTest::newRow("outside") << 7 << QString();
    }

    void powerClassSuffix()
    {
        QFETCH(int, powerClass);
        QFETCH(QString, suffix);
        QCOMPARE(HtmlReportGeneralInformationBlock::powerClassSuffix(powerClass), suffix);
        Report report;
        report.enableAllChannels();
        report.set()->setMicroinstallationsNorm(true);
        const QString html = report.html(7, powerClass);
        // The label has a space before the suffix and the suffix starts with one as well, so two
        // spaces stand in the HTML. For an empty suffix the text is "10 long_minutes :".
        QVERIFY(html.contains(kParameterPhrase + QStringLiteral(" 10 long_minutes ") + suffix
                              + QStringLiteral(":")));
        QVERIFY(html.contains(QStringLiteral("Number of excluded samples") + suffix
                              + QStringLiteral(":")));
    }

    void countsAndSelection()
    {
        Report report;
        report.enableAllChannels();
        report.set()->setMicroinstallationsNorm(true);
        ReportsDataGeneralInfo& info = report.set()->generalInfo();
        // Channel 0 with all samples feeds the line of the whole system. 1008 is the number of
        // ten-minute values in a week: 7 days of 144.
        info.setSamplesCount(1008, kTenMinutes, 0, kAllSamples);
        // Stored for L2 and power class 1, the class the report below is made for. Under another
        // class the table would not show this count.
        info.setSamplesCount(17, kTenMinutes, 2, 1);
        // The excluded count is written without a group separator, "1234", unlike the sample
        // counts.
        info.setExcludedSamplesCount(1234, 0, kAllSamples);
        const QString html = report.html(7, 1);
        // The full week of ten-minute values is not red; the split class is never "expected".
        QVERIFY(html.contains(QStringLiteral("<td>1,008</td>")));
        QVERIFY(html.contains(QStringLiteral("<td nowrap>17</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>1234 (PLT: 0)</td>")));
        // Three power classes times four channels, all enabled.
        QCOMPARE(html.count(QStringLiteral("✓")), 12);
    }

    // Each averaging line of the whole system shows the count of its own averaging period;
    // counts outside the expected ones are red.
    void wholeSystemCountsByAveraging_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("count");
        // The expected counts differ from row to row and from the fillers, so a line that reads
        // another period's code shows a wrong number. For "3 s", code 5 holds 22 while code 4
        // holds 1004 and code 6 holds 1006.
        QTest::newRow("1 s") << QStringLiteral("##VALUE_AVERAGE_1S##") << 4 << 11;
        QTest::newRow("3 s") << QStringLiteral("##VALUE_AVERAGE_3S##") << 5 << 22;
        QTest::newRow("5 s") << QStringLiteral("##VALUE_AVERAGE_5S##") << 6 << 33;
        QTest::newRow("10 s") << QStringLiteral("##VALUE_AVERAGE_10S##") << 7 << 44;
        QTest::newRow("30 s") << QStringLiteral("##VALUE_AVERAGE_30S##") << 9 << 55;
        QTest::newRow("10 min") << QStringLiteral("##VALUE_AVERAGE_10MIN##") << 13 << 66;
        QTest::newRow("15 min") << QStringLiteral("##VALUE_AVERAGE_15MIN##") << 14 << 77;
        QTest::newRow("2 h") << QStringLiteral("##VALUE_AVERAGE_2H##") << 17 << 88;
    }

    void wholeSystemCountsByAveraging()
    {
        QFETCH(QString, key);
        QFETCH(int, averaging);
        QFETCH(int, count);
        Report report;
        report.enableAllChannels();
        report.set()->setMicroinstallationsNorm(true);
        ReportsDataGeneralInfo& info = report.set()->generalInfo();
        // Every other period holds another count, and the L1 count of the period differs too.
        for (const int code : {4, 5, 6, 7, 9, 13, 14, 17})
            info.setSamplesCount(code == averaging ? count : 1000 + code, quint8(code), 0,
                                 kAllSamples);
        // Stored for L1 under the same period. A line that takes a phase instead of the whole
        // system shows 999.
        info.setSamplesCount(999, quint8(averaging), 1, kAllSamples);
        // Called for the builder it leaves behind; the HTML is not used.
        report.html();
        // The averaging stays at 7 for every row. values() is read directly, so lines that the
        // finished report drops at this averaging, such as the 1 s one, can be checked too.
        const HtmlReportGeneralInformationBlock block(
            report.builder.get(), HtmlReportBlockControlData(10, 255, 7, kAllSamples, {0}));
        QCOMPARE(block.values().value(key),
                 QStringLiteral("<font color=\"red\">%1</font>").arg(count));
    }

    // Every count of the power table stands in the column of its channel (L1, L2, L3, L123-N),
    // and every check mark in the row of its power class and the column of its channel.
    void powerTableColumnsAndSelectionRows_data()
    {
        QTest::addColumn<quint8>("averaging");
        QTest::addColumn<QString>("counts");
        QTest::newRow("10 s") << quint8(7) << QStringLiteral("11|22|33|44");
        QTest::newRow("10 min") << quint8(13) << QStringLiteral("101|202|303|404");
        // Averaging 0 marks the row of the excluded samples and selects the other setter below.
        // 1500 is expected without a separator, as in countsAndSelection().
        QTest::newRow("excluded") << quint8(0) << QStringLiteral("5|1500|7|8");
    }

    void powerTableColumnsAndSelectionRows()
    {
        QFETCH(quint8, averaging);
        QFETCH(QString, counts);
        Report report;
        report.set()->setMicroinstallationsNorm(true);
        // P > 0 on L1 only, P = 0 on L2 and the three phases together, P < 0 on L3 only.
        const QList<bool> selection = {true,  false, false, false, false, true,
                                       false, true,  false, false, true,  false};
        ReportsMicroinstallationSettings settings;
        settings.set(false, 0, 3000.0, 10.0, 0.0, selection);
        report.set()->setMicroinstallationData(
            std::make_unique<ReportsMicroinstallationData>(settings));
        ReportsDataGeneralInfo& info = report.set()->generalInfo();
        // The columns have the channel codes 1, 2, 4 and 8. The fourth column is stored under 8,
        // while the lines of the whole system read channel 0.
        const QList<int> channels = {1, 2, 4, 8};
        const QStringList numbers = counts.split(QLatin1Char('|'));
        // All four columns get a count, including those whose channel is not selected. The "---"
        // cells therefore come from the selection and not from a missing count.
        for (int column = 0; column < channels.size(); ++column) {
            // Power class 1 (P = 0) keeps L2 and the whole system; the other columns read "---".
            if (averaging == 0)
                info.setExcludedSamplesCount(numbers.at(column).toInt(), channels.at(column), 1);
            else
                info.setSamplesCount(numbers.at(column).toInt(), averaging, channels.at(column), 1);
        }
        const QString html = report.html(7, 1);
        const auto nowrap = [](const QString& text) {
            return QStringLiteral("<td nowrap>") + text + QStringLiteral("</td>");
        };
        const QString none = QStringLiteral("---");
        // For the 10 s row this is ---, 22, ---, 44: the stored 11 and 33 must not show, as P = 0
        // is not selected on L1 and L3.
        const QString expected =
            nowrap(none) + nowrap(numbers.at(1)) + nowrap(none) + nowrap(numbers.at(3));
        QVERIFY2(html.contains(expected), qPrintable(expected));

        const QString check = QStringLiteral("✓");
        const auto selectionRow = [&](const QString& label, const QStringList& marks) {
            QString row = nowrap(label);
            for (const QString& mark : marks)
                row += nowrap(mark);
            // The wide empty cell closes the row, so a fifth mark or a missing one breaks the
            // match.
            return row + QStringLiteral("<td width=\"45%\"></td>");
        };
        QVERIFY(html.contains(
            selectionRow(QStringLiteral("P &gt; 0&nbsp;"), {check, none, none, none})));
        QVERIFY(
            html.contains(selectionRow(QStringLiteral("P = 0&nbsp;"), {none, check, none, check})));
        // The sign is written as a numeric entity here, while powerClassSuffix() uses "&lt;". The
        // search is on the raw HTML, so the spelling matters.
        QVERIFY(html.contains(
            selectionRow(QStringLiteral("P &#60; 0&nbsp;"), {none, none, check, none})));
    }

    void ieee519ThreeSecondCountIsNeverRed()
    {
        Report report;
        report.set()->setIeee519(true);
        // Five samples under averaging code 5, the 3 s period. The same count is used for both
        // reports, so only the norm can change its colour.
        report.set()->generalInfo().setSamplesCount(5, 5, 0, kAllSamples);
        QVERIFY(report.html().contains(QStringLiteral("<td>5</td>")));
        // IEEE 519 has to be switched off again; the 3 s line then stays only because control
        // signals are available, and its count is judged and shown in red.
        report.set()->setIeee519(false);
        report.set()->controlSignals()->setAvailable(true);
        QVERIFY(report.html().contains(QStringLiteral("<td><font color=\"red\">5</font></td>")));
    }

    void factoryMakesTheBlock()
    {
        Report report;
        // Needed before the factory, which takes the builder this call creates.
        report.html();
        const HtmlReportBlockFactory factory(report.builder.get());
        const std::unique_ptr<HtmlReportBlock> block =
            factory.create(HtmlReportBlockControlData(10, 255, 13, 3, {0}));
        QVERIFY(block);
        QVERIFY(block->html().contains(QLatin1String("GENERAL INFORMATION")));
        // A second call has to give the same text, so rendering must not use up or alter what the
        // block keeps.
        QCOMPARE(block->html(), block->html());
        // Pins the number of keys. It has to be changed together with any key added to or removed
        // from the block's values.
        QCOMPARE(block->values().size(), 156);
    }
};

VTL_TEST_MAIN(TestHtmlReportGeneralInformationBlock)
#include "tst_htmlreportgeneralinformationblock.moc"
