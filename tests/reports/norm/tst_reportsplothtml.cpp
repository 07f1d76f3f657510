// The printable page of a plot: the general information of the plotted data (not of the norm
// report's data set), the header items with their shown-flags and line breaks, the shading of
// the rows that remain, the logo sized by its shape, the embedded plot picture and the print
// date.

#include "VtlTest.h"

#include "ReportAdditionalData.h"
#include "ReportsData.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataNominalValues.h"
#include "ReportsDataPlot.h"
#include "ReportsDataSet.h"
#include "ReportsDataUser.h"
#include "ReportsPlotHtml.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Reports;

namespace {

// The plotted recording: a 230 V three-phase system of another analyzer than the report's.
ReportsDataPlot plotData()
{
    ReportsDataPlot plot;
    // The analyzer name here differs from the one set in Page, so a page built from the wrong
    // recording shows up by name.
    plot.setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R69"), QStringLiteral("2.05"),
                                 QStringLiteral("WA0042")));
    ReportsDataGeneralInfo info;
    info.setMainsType(3);
    ReportsDataNominalValues nominal;
    // Index 0 is expected on the page as 230.00 V, index 1 as 400.00 V and index 2 as 50.00 Hz, so
    // the position decides the unit.
    nominal.setValue(0, 230.0);
    nominal.setValue(1, 400.0);
    nominal.setValue(2, 50.0);
    info.setNominalValues(nominal);
    info.setAveraging(13);
    plot.setGeneralInfo(info);
    return plot;
}

// Sets the six titles whatever the flag, so with false the texts are present in the header and a
// title missing from the page can be put down to its flag. Only the place gets a value here. The
// titles differ from one another because the tests find rows by searching for them.
ReportAdditionalData headerWithItems(bool shown)
{
    ReportAdditionalData header;
    header.setPlaceTitle(QStringLiteral("Place title"));
    // The line feed and the tag are input for the escaping check: the expected cell holds a br
    // element between the lines and the b tags as entities.
    header.setPlace(QStringLiteral("Hall 3\nFeeder <b>7</b>"));
    header.setObjectTitle(QStringLiteral("Object title"));
    header.setReasonTitle(QStringLiteral("Reason title"));
    header.setAuthorTitle(QStringLiteral("Author title"));
    header.setGpsCoordinateTitle(QStringLiteral("GPS title"));
    header.setNoteTitle(QStringLiteral("Notes title"));
    header.setPlaceState(shown);
    header.setObjectState(shown);
    header.setReasonState(shown);
    header.setAuthorState(shown);
    header.setGpsCoordinateState(shown);
    header.setNoteState(shown);
    return header;
}

// Holds the report data that the page builder is given by address. As a member it outlives the
// builder, which is a local of html(), and a new Page in a test starts again from the values of
// this constructor.
struct Page
{
    Page()
    {
        data.dataSet()->setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R35"),
                                                QStringLiteral("1.00"), QStringLiteral("X1")));
        // The report's own recording: 10-second values of a 1-phase 120 V system.
        data.dataSet()->generalInfo().setAveraging(7);
        // Type 1 contrasts with type 3 in plotData(), so the mains text on the page tells which
        // recording it was taken from.
        data.dataSet()->generalInfo().setMainsType(1);
    }

    // Builds the page from plotData() with a fixed title. The defaults give a null picture and a
    // norm title, so a test passes just what it varies. The QLocale() below is created during the
    // call and therefore picks up the default locale in force at that moment.
    QString html(const ReportAdditionalData& header, const QImage& image = QImage(),
                 const QString& normTitle = QStringLiteral("EN 50160"))
    {
        const ReportsPlotHtml page(QStringLiteral("Vantrel 4.7.1"), &data, normTitle,
                                   QStringLiteral("EN 50160"), QStringLiteral("EN 50160"),
                                   QLocale(), 1);
        return page.page(image, QStringLiteral("Voltage L1 plot"), plotData(), header);
    }

    ReportsData data;
};

// Returns the opening tag of the row around the first occurrence of the text, by searching
// backwards for the nearest "<tr". For a label in a nested table that is the nested row, not the
// outer one. With "<tr>" starting at 10, the bracket is at 13 and the length is 13 - 10 + 1 = 4.
QString rowTagOf(const QString& html, const QString& text)
{
    const int position = html.indexOf(text);
    // A text that is not found yields a value that equals neither row constant, so the comparison
    // fails with a readable reason.
    if (position < 0)
        return QStringLiteral("(missing)");
    const int start = html.lastIndexOf(QLatin1String("<tr"), position);
    return html.mid(start, html.indexOf(QLatin1Char('>'), start) - start + 1);
}

// The complete tags are compared, so a further attribute on a row would also fail the shading
// tests.
const QString kShaded = QStringLiteral("<tr class=\"darkbgrow\">");
const QString kPlain = QStringLiteral("<tr>");

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row. The slots share no state: they build their own Page.
class TestReportsPlotHtml : public QObject
{
    Q_OBJECT

private slots:
    void generalInformationOfThePlottedData()
    {
        Page page;
        const QString html = page.html(headerWithItems(true));
        QVERIFY(html.startsWith(QLatin1String("\n<html xmlns=\"http://www.w3.org/1999/xhtml\"")));
        QVERIFY(html.contains(QLatin1String("OQT-R69")));
        // The report's own analyzer must be absent as well, since finding the right name alone
        // would not rule out a mix of both recordings.
        QVERIFY(!html.contains(QLatin1String("OQT-R35")));
        QVERIFY(html.contains(QLatin1String("WA0042")));
        QVERIFY(html.contains(QLatin1String("<td>230.00 V</td>")));
        QVERIFY(html.contains(QLatin1String("<td>400.00 V</td>")));
        QVERIFY(html.contains(QLatin1String("<td>50.00 Hz</td>")));
        QVERIFY(html.contains(QLatin1String("<td>3-phase 4-wire Wye</td>")));
        // The averaging of the plotted data (10 minutes), not the report's 10 seconds.
        QVERIFY(html.contains(QLatin1String("<td>10 long_minutes</td>")));
        QVERIFY(!html.contains(QLatin1String("10 short_seconds")));
        QVERIFY(html.contains(QLatin1String("<td>Vantrel 4.7.1</td>")));
        // The two occurrences are the title element and the heading checked below, so a third use
        // of the plot title on the page would fail here.
        QCOMPARE(html.count(QLatin1String("Voltage L1 plot")), 2);
        QVERIFY(html.contains(QLatin1String("<title>Voltage L1 plot</title>")));
        QVERIFY(html.contains(QLatin1String("<h2>Voltage L1 plot</h2>")));
        // Typed line feeds become line breaks, typed tags are shown as text.
        QVERIFY(html.contains(QLatin1String("<td>Hall 3<br>Feeder &lt;b&gt;7&lt;/b&gt;</td>")));
        // Keys in the template are written between double hashes, so a leftover pair means a key
        // that was not replaced.
        QVERIFY(!html.contains(QLatin1String("##")));
        QVERIFY(!html.contains(QLatin1String("PAGE_BREAK")));
        // The print date in ISO order outside the United States.
        QVERIFY(
            QRegularExpression(QStringLiteral("<br>\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d</td>"))
                .match(html)
                .hasMatch());
    }

    // The print date takes the date order of the language chosen in the program, as the
    // recording's start and stop on the page, whatever the system's locale.
    void printDateInTheChosenLanguage()
    {
        // A default-constructed QLocale is a copy of the current default, kept here because
        // setDefault() acts on the whole process.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Page page;
        const QString html = page.html(headerWithItems(true));
        // Restored before the check, because a failing QVERIFY returns from the function at once
        // and would leave the changed locale to the tests that follow.
        QLocale::setDefault(before);
        // Slashes with the four-digit year last are required, so the ISO order with hyphens does
        // not match.
        QVERIFY(
            QRegularExpression(QStringLiteral("<br>\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d</td>"))
                .match(html)
                .hasMatch());
    }

    // What the user typed, the plot's title and the recording's analyzer are shown as text, a
    // key among them as typed: every key of the page is replaced once, in the template only.
    void enteredTextIsShownAsText_data()
    {
        // The note is the text typed by the user. Fragments in "shown" must occur in the page and
        // those in "absent" must not. The values of a row are streamed in the order of these
        // columns.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // Escaping has to happen exactly once: "<L1>" becomes "&lt;L1&gt;", while a second pass
        // would turn its ampersands into "&amp;" and miss the expected heading. The br for the
        // line feed has to survive as markup beside the escaped img tag.
        QTest::newRow("markup")
            << "U <L1> & I"
            << "Cable <XLPE> 3x240\n<img src=x>"
            << QStringList{"<h2>U &lt;L1&gt; &amp; I</h2>",
                           "<td>Cable &lt;XLPE&gt; 3x240<br>&lt;img src=x&gt;</td>"}
            << QStringList{"<img src=x>", "<L1>"};
        // The absent texts are what replacing keys in inserted text would give: the label key in
        // the title would turn into "Place title". The space after the program text matters, as it
        // separates an expanded key in the note from the regular program cell, where the cell's
        // end tag follows directly.
        QTest::newRow("keys") << "##P_GI_PLACE_LABEL## plot"
                              << "##P_GI_PROGRAM_VALUE## ##LOGO_IMAGE## ##PLOT_IMAGE##"
                              << QStringList{"<h2>##P_GI_PLACE_LABEL## plot</h2>",
                                             "<td>##P_GI_PROGRAM_VALUE## ##LOGO_IMAGE## "
                                             "##PLOT_IMAGE##</td>"}
                              << QStringList{"<h2>Place title plot</h2>", "Vantrel 4.7.1 "};
    }
    void enteredTextIsShownAsText()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        Page page;
        ReportAdditionalData header = headerWithItems(true);
        header.setNote(note);
        // Titles of header items are entered text too, so the label cell is checked for escaping
        // like the value cell.
        header.setNoteTitle(QStringLiteral("<u>Notes</u>"));
        // The builder is set up directly because Page::html() fixes both the plot title and the
        // plotted data, which this test changes.
        const ReportsPlotHtml builder(QStringLiteral("Vantrel 4.7.1"), &page.data,
                                      QStringLiteral("EN 50160"), QStringLiteral("EN 50160"),
                                      QStringLiteral("EN 50160"), QLocale(), 1);
        ReportsDataPlot plot = plotData();
        plot.setUser(ReportsDataUser(QString(), QStringLiteral("OQT-R69 <b>"),
                                     QStringLiteral("2.05"), QStringLiteral("WA0042")));
        const QString html = builder.page(QImage(), title, plot, header);
        for (const QString& text : shown)
            QVERIFY2(html.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!html.contains(text), qPrintable(text));
        QVERIFY(
            html.contains(QLatin1String("<td class=\"celldescription\">&lt;u&gt;Notes&lt;/u&gt;")));
        QVERIFY(html.contains(QLatin1String("OQT-R69 &lt;b&gt;")));
        // One occurrence is the program's own row. A second would mean that the program key typed
        // into the note had been expanded.
        QCOMPARE(html.count(QLatin1String("Vantrel 4.7.1")), 1);
    }

    // The page names the norm it is given (its title with the modified marker) below the
    // program; without a norm the row is left out.
    void theNormOfTheReport_data()
    {
        // An empty "row" stands for a page without the norm row.
        QTest::addColumn<QString>("normTitle");
        QTest::addColumn<QString>("row");
        QTest::newRow("norm") << QStringLiteral("EN 50160 (MODIFIED)")
                              << QStringLiteral("<td>EN 50160 (MODIFIED)</td>");
        QTest::newRow("escaped") << QStringLiteral("A <&> B")
                                 << QStringLiteral("<td>A &lt;&amp;&gt; B</td>");
        QTest::newRow("no norm") << QString() << QString();
    }
    void theNormOfTheReport()
    {
        QFETCH(QString, normTitle);
        QFETCH(QString, row);
        Page page;
        const QString html = page.html(headerWithItems(true), QImage(), normTitle);
        QVERIFY(!html.contains(QLatin1String("##")));
        // Compares two truth values: the label must be there exactly when a row is expected, which
        // covers both the present and the left-out case.
        QCOMPARE(html.contains(QLatin1String("Norm:")), !row.isEmpty());
        if (row.isEmpty())
            return;
        const int label = html.indexOf(QLatin1String("Norm:"));
        QVERIFY(label > html.indexOf(QLatin1String("Report generated using:")));
        // Both searches start at the label, so equal positions mean that the first cell after it
        // is the expected one. A norm text further down the page would give a larger position and
        // fail.
        QCOMPARE(html.indexOf(row, label), html.indexOf(QLatin1String("<td>"), label));
    }

    // Shading has to count the rows that remain after the six items are dropped, not the rows of
    // the template.
    void hiddenItemsAndShading()
    {
        Page page;
        const QString html = page.html(headerWithItems(false));
        for (const char* title : {"Place title", "Object title", "Reason title", "Author title",
                                  "GPS title", "Notes title"})
            QVERIFY(!html.contains(QLatin1String(title)));
        QCOMPARE(rowTagOf(html, QStringLiteral("<h2>")), kPlain);
        QCOMPARE(rowTagOf(html, QStringLiteral("Analyzer:")), kShaded);
        QCOMPARE(rowTagOf(html, QStringLiteral("Report generated using:")), kPlain);
        QCOMPARE(rowTagOf(html, QStringLiteral("Norm:")), kShaded);
        QCOMPARE(rowTagOf(html, QStringLiteral("Measurements:")), kPlain);
        QCOMPARE(rowTagOf(html, QStringLiteral("Nominal values:")), kPlain);
        // The picture's row is found by its alt text. The picture is null here, yet its element is
        // still expected on the page.
        QCOMPARE(rowTagOf(html, QStringLiteral("alt=\"measurements\"")), kShaded);
        // The averaging row holds its label in a nested table: the outer row takes its turn
        // in the shading, the nested one is skipped.
        const int averaging = html.indexOf(QLatin1String("Averaging time:"));
        // Two steps back from the label: first to the start of the nested table, then to the last
        // row opened before that table, which is the outer row containing it.
        const int outer = html.lastIndexOf(QLatin1String("<tr"),
                                           html.lastIndexOf(QLatin1String("<table"), averaging));
        QCOMPARE(html.mid(outer, kShaded.size()), kShaded);
        QCOMPARE(rowTagOf(html, QStringLiteral("Averaging time:")), kPlain);
    }

    // With the items shown, the shading alternates from the first one. Analyzer is the seventh row
    // and therefore shaded, the same as in the hidden case, because an even number of rows was
    // removed before it.
    void shownItemsInPageOrder()
    {
        Page page;
        const QString html = page.html(headerWithItems(true));
        const QStringList order = {QStringLiteral("Place title"),  QStringLiteral("Object title"),
                                   QStringLiteral("Reason title"), QStringLiteral("Author title"),
                                   QStringLiteral("GPS title"),    QStringLiteral("Notes title"),
                                   QStringLiteral("Analyzer:")};
        // Starting at -1 lets one comparison check both presence and order: a missing title gives
        // -1, which is not greater than any earlier position.
        int last = -1;
        for (int index = 0; index < order.size(); ++index) {
            const int position = html.indexOf(order.at(index));
            QVERIFY2(position > last, qPrintable(order.at(index)));
            last = position;
            // Index 0 is shaded, 1 plain, 2 shaded, and so on up to index 6, which is shaded.
            QCOMPARE(rowTagOf(html, order.at(index)), index % 2 == 0 ? kShaded : kPlain);
        }
    }

    // The longer side is limited to 290 and the other follows from the proportions: 600 x 300 gets
    // width 290, which displays as 290 x 145. The square row pins the tie, where the width is the
    // side that is set.
    void logoBySize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("landscape") << 600 << 300 << QStringLiteral("width=\"290\"");
        QTest::newRow("portrait") << 300 << 600 << QStringLiteral("height=\"290\"");
        QTest::newRow("square") << 400 << 400 << QStringLiteral("width=\"290\"");
    }

    void logoBySize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, attribute);
        // The folder is deleted with this object, so it has to stay in scope until the page has
        // been built from the logo file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logo.png"));
        QImage logo(width, height, QImage::Format_RGB32);
        logo.fill(QColor(Qt::blue));
        QVERIFY(logo.save(path));
        ReportAdditionalData header = headerWithItems(true);
        header.setLogo(path);
        Page page;
        const QString html = page.html(header);
        // The first group captures the picture data and the second the size attribute. Its name is
        // left open, so a wrong choice of side is reported by the comparison with the actual text
        // instead of as a missing match.
        const QRegularExpression element(QStringLiteral(
            "<img src=\"data:image/png;base64, ([A-Za-z0-9+/=]+)\" (\\w+=\"290\") align=\"middle\" "
            "alt=\"logo\" />"));
        const QRegularExpressionMatch match = element.match(html);
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(2), attribute);
        // Decoding the data shows that the picture is embedded at its original size, and that the
        // 290 is purely a display size in the markup.
        const QImage embedded =
            QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        QCOMPARE(embedded.size(), QSize(width, height));
    }

    // An empty path and a path without a file must lead to the same page.
    void missingLogo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no path") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/logo.png");
    }

    void missingLogo()
    {
        QFETCH(QString, path);
        ReportAdditionalData header = headerWithItems(true);
        header.setLogo(path);
        Page page;
        const QString html = page.html(header);
        QVERIFY(!html.contains(QLatin1String("alt=\"logo\"")));
        // The logo's cell stays in the row but is empty, so the wide cell beside it keeps its
        // place.
        QVERIFY(html.contains(QLatin1String("<tr><td></td><td width=\"80%\">")));
    }

    void plotPicture()
    {
        QImage plot(120, 80, QImage::Format_RGB32);
        plot.fill(QColor(Qt::white));
        Page page;
        const QString html = page.html(headerWithItems(true), plot);
        // The star accepts empty data, unlike the plus in the logo's pattern. An empty picture is
        // caught by the size comparison below, since decoding nothing gives a null image of size 0
        // x 0.
        const QRegularExpression element(
            QStringLiteral("<img src=\"data:image/png;base64, ([A-Za-z0-9+/=]*)\" align=\"middle\" "
                           "alt=\"measurements\" />"));
        const QRegularExpressionMatch match = element.match(html);
        QVERIFY(match.hasMatch());
        QCOMPARE(
            QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG").size(),
            QSize(120, 80));
        // A null picture leaves the data text empty.
        QCOMPARE(ReportsPlotHtml::pngBase64(QImage()), QString());
        // The img element is kept for a null picture, with the closing quote directly after
        // "base64, ".
        QVERIFY(page.html(headerWithItems(true))
                    .contains(QLatin1String("base64, \" align=\"middle\" alt=\"measurements\"")));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after the definition.
VTL_TEST_MAIN(TestReportsPlotHtml)
#include "tst_reportsplothtml.moc"
