// The user-report writers over a hand-filled table: the exact text, CSV (delimiters, split
// files) and HTML output, cancelling, and the accessors the windows read; over tables shaped as
// the aggregated and event forms give them, in all four forms (the PDF's pages read back from
// what it painted): the writers' own flags, date and time columns, the flag letters and their
// legend.
#include "CsvReportGenerator.h"
#include "FakeTableData.h"
#include "HtmlReportGenerator.h"
#include "PdfReportGenerator.h"
#include "RecordedPdfPages.h"
#include "TxtReportGenerator.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

// 2026-01-01 00:00 UTC and the ten minutes between the rows of a form table.
const quint64 kFirstRowNs =
    quint64(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch()) * 1000000;
// Ten minutes in nanoseconds, 600,000,000,000, which does not fit into 32 bits; the suffix makes
// the product 64-bit from the first factor on.
constexpr quint64 kRowStepNs = 600ULL * 1000 * 1000 * 1000;
// Signed, unlike the row step, because a time shift can be negative: -1.5 hours is one of the
// tested values.
constexpr qint64 kHourNs = 3600LL * 1000 * 1000 * 1000;

// A table shaped as one of the aggregated or event forms gives it: its kind, fixed columns,
// flags columns and time shift as set.
class FormTable final : public ITableData
{
public:
    // The first fixed columns (flags, time) are not values. Headers and cells are handed out as
    // given, so a test decides what markup or flag numbers the writer receives.
    FormTable(int kind, int fixed, const QStringList& headers, const QVector<QStringList>& rows)
        : m_kind(kind)
        , m_fixed(fixed)
        , m_headers(headers)
        , m_rows(rows)
    {
    }

    bool isEventTable() const override { return m_kind == kEventTable; }
    int fixedColumnCount() const override { return m_fixed; }
    Vtl15::Vtl15CmtDateTime rowDateTime(int row) const override
    {
        // Row times are made from the row number, not read from the cells: row 1 is at 00:10
        // whatever its text says. The head's recording start and stop come from here.
        return Vtl15::Vtl15CmtDateTime(kFirstRowNs + quint64(row) * kRowStepNs);
    }
    int rowCount() const override { return m_rows.size(); }
    // Target 1 leaves the last column out when it is marked so, as the event forms do with their
    // Waveform column.
    int columnCount(int target) const override
    {
        // With three headers and the mark set, target 0 gets 3 columns and target 1 gets 2. The
        // header and cell of the hidden column can still be read.
        return m_headers.size() - (target == 1 && lastColumnOnlyForTarget0 ? 1 : 0);
    }
    Vtl15::Vtl15CmtDateTimeRange dateTimeRange() const override
    {
        // The range is one hour long however many rows there are. In the head it can therefore be
        // told from the times of the first and last row.
        return Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime(kFirstRowNs),
                                            Vtl15::Vtl15CmtDateTime(kFirstRowNs + kRowStepNs * 6));
    }
    qint64 timeShift() const override { return shift; }
    int timeShiftMode() const override { return shiftMode; }
    QString headerText(int column) const override { return m_headers.value(column); }
    // value() returns an empty text for a row or column outside the table, so rows shorter than
    // the headers need no special case.
    QString cellText(int row, int column) const override { return m_rows.value(row).value(column); }
    bool isValueColumn(int column) const override { return column >= m_fixed; }
    int tableKind() const override { return m_kind; }
    bool isFlagsColumn(int column) const override { return flagsColumns.contains(column); }

    // These public members are set by a test after construction and before a writer reads the
    // table.
    QVector<int> flagsColumns;
    bool lastColumnOnlyForTarget0 = false;
    qint64 shift = 0;
    // With 0 the time header stays "Time (UTC)" even if a shift is set. With 1 a shift other than
    // zero is added to it, as in "Time (UTC-1.5)".
    int shiftMode = 0;

private:
    int m_kind;
    int m_fixed;
    QStringList m_headers;
    QVector<QStringList> m_rows;
};

// Declared ahead because writtenTable() reads the CSV file back with it.
QString readAll(const QString& path);

// The table lines a writer writes: the text writer's lines after the head and the legend (from
// the header line on), the CSV file's lines, the HTML page's table rows, the PDF's header row and
// the rows of its pages with their cells joined by "|" (see pdfRow). The text writer's, the
// page's and the PDF's legend lines go to legend.
QStringList writtenTable(const QString& writer, const std::shared_ptr<FormTable>& table,
                         QStringList* legend = nullptr)
{
    // The first text of the head is left empty; the head is cut away or not collected below, and
    // other tests compare it.
    const ReportsDataUser user(QString(), QStringLiteral("R35"), QStringLiteral("1.2"),
                               QStringLiteral("42"));
    QStringList lines;
    if (writer == QLatin1String("txt")) {
        TxtReportGenerator generator(table, user, ReportAdditionalData(), QLocale::c());
        QString text;
        QTextStream stream(&text);
        // QVERIFY returns without a value and so cannot be used in this function. A failed writer
        // gives the line "<failed>" instead, which then shows up in the caller's comparison.
        if (!generator.writeText(stream))
            return {QStringLiteral("<failed>")};
        // The head, a blank line, the legend (when any) and a blank line come first.
        const QStringList all = text.split(QLatin1Char('\n'));
        // The first empty line ends the head, and the next line starts the legend or the table.
        // Without an empty line indexOf() gives -1, and the whole text is kept.
        int first = all.indexOf(QString()) + 1;
        // A legend line is recognised by " - ", as in "e - event". No table header in these tests
        // may contain it, or the table would be taken for the legend.
        if (all.value(first).contains(QStringLiteral(" - "))) {
            const int end = all.indexOf(QString(), first);
            // The legend runs up to the next empty line: with six flags, end - first is 6. The
            // table starts one line after that empty line.
            if (legend)
                *legend = all.mid(first, end - first);
            first = end + 1;
        }
        lines = all.mid(first);
    } else if (writer == QLatin1String("csv")) {
        // The folder is deleted at the end of this branch, so the file has to be read before then.
        // Both kinds of splitting are off, which gives the single file r.csv.
        QTemporaryDir dir;
        CsvReportGenerator generator(table, user, ReportAdditionalData(), QLocale::c());
        if (!generator.writeCsv(QStringLiteral("r"), dir.path(), QStringLiteral("csv"), false, 0,
                                false, 0, QStringLiteral("\""), QStringLiteral(";")))
            return {QStringLiteral("<failed>")};
        lines = readAll(dir.filePath(QStringLiteral("r.csv"))).split(QLatin1Char('\n'));
    } else if (writer == QLatin1String("pdf")) {
        PdfReportGenerator generator(table, user, ReportAdditionalData(), QLocale::c());
        VtlTest::RecordedPdfPages pages;
        if (!generator.printPages(pages, QString(), ReportAdditionalData()))
            return {QStringLiteral("<failed>")};
        for (int page = 0; page < pages.pages().size(); ++page) {
            // Row 0 of a page's cells is the header row, which every page repeats. It is kept from
            // page 0 only, so that a table over several pages reads as one.
            const QVector<QStringList> cells = pages.cells(page);
            // A header wrapped in its column reads as one line; no value here wraps.
            for (int row = page == 0 ? 0 : 1; row < cells.size(); ++row)
                lines << cells.at(row)
                             .join(QLatin1Char('|'))
                             .replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        if (legend) {
            // The legend is looked for on the first page alone, among the lines outside the table.
            for (const QString& line : pages.outsideTable(0)) {
                if (line.contains(QStringLiteral(" - ")))
                    *legend << line;
            }
        }
    } else {
        HtmlReportGenerator generator(table, user, ReportAdditionalData(), QLocale::c());
        // The page has each table row on a line of its own, starting with <tr>. A legend line is a
        // paragraph: taking 7 characters off "<p>e - event</p>" (3 in front, 4 behind) leaves "e -
        // event".
        for (const QString& line :
             generator.html(ReportAdditionalData()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("<tr>")))
                lines << line;
            else if (legend && line.startsWith(QStringLiteral("<p>"))
                     && line.contains(QStringLiteral(" - ")))
                *legend << line.mid(3, line.size() - 7);
        }
    }
    // Output ending with a line break splits into an empty last part, which is not a table line.
    // Just one is removed, so a further empty line would still fail the comparison.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The HTML table row of the cells.
QString htmlRow(const QString& tag, const QStringList& cells)
{
    // The cells are inserted without escaping, so the callers write them as the page should
    // contain them. The two-argument arg() replaces both marks in one pass, and a "%1" inside a
    // cell would stay as it is.
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, cell);
    return row + QStringLiteral("</tr>");
}

// A PDF table row: its cells as painted, joined by "|".
QString pdfRow(const QStringList& cells)
{
    // The separator has to be the one with which writtenTable() joins the painted cells.
    return cells.join(QLatin1Char('|'));
}

// The cells are chosen for the writers: "a;b" holds the CSV delimiter, "<x>" needs escaping in
// HTML, and "230,1" has a comma that must not cause quoting when the delimiter is a semicolon.
// Each call makes a new table, so a test can change its own.
std::shared_ptr<VtlTest::FakeTableData> handTable()
{
    auto table = std::make_shared<VtlTest::FakeTableData>(
        QStringList{QStringLiteral("Time"), QStringLiteral("U L1 [V]"), QStringLiteral("Note")},
        QVector<QStringList>{
            {QStringLiteral("2026-01-01 00:00:00"), QStringLiteral("230,1"), QStringLiteral("a;b")},
            {QStringLiteral("2026-01-01 00:10:00"), QStringLiteral("229"), QStringLiteral("<x>")}});
    // The range of 1000 to 2000 ns has nothing to do with the times in the cells; it only gives
    // accessorsReadTheTable() numbers to recognise.
    table->setRange(
        Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime(1000), Vtl15::Vtl15CmtDateTime(2000)));
    return table;
}

// These four texts are the first, third, fourth and fifth line of the head.
ReportsDataUser user()
{
    return ReportsDataUser(QStringLiteral("Hall 2"), QStringLiteral("R35"), QStringLiteral("1.2"),
                           QStringLiteral("42"));
}

// A file that cannot be opened gives "<missing>", so it cannot be mistaken for an empty file. The
// contents are read as UTF-8.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test runs a slot once per row of the slot of the same name with _data added. Each run builds
// its own table and generator, so a cancelled or finished state does not carry over to the next.
class TstReportsUserGenerator : public QObject
{
    Q_OBJECT

private slots:
    void textIsLaidOutInColumns();
    void flagsAndTimeAreSplit_data();
    void flagsAndTimeAreSplit();
    void aggregatedFlagsAndTimeColumns_data();
    void aggregatedFlagsAndTimeColumns();
    void flagsColumnsOfEventTables_data();
    void flagsColumnsOfEventTables();
    void columnCountOfEachWriter_data();
    void columnCountOfEachWriter();
    void harmonicColumnNames_data();
    void harmonicColumnNames();
    void headOfEventTable();
    void cancelledRunStopsAndFinishes();
    void csvFiles_data();
    void csvFiles();
    void csvIsNotWrittenIntoMissingFolder();
    void htmlEscapesCellsAndShowsHeaderData();
    void accessorsReadTheTable();
    void headersReadInTheReportsLanguage_data();
    void headersReadInTheReportsLanguage();
};

void TstReportsUserGenerator::textIsLaidOutInColumns()
{
    auto table = handTable();
    TxtReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    QString text;
    QTextStream stream(&text);
    QVERIFY(generator.writeText(stream));
    // Both are read after the writer returned: a complete run ends finished and with a progress of
    // 1.0.
    QVERIFY(generator.isFinished());
    QCOMPARE(generator.progressValue(), 1.0);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Hall 2"));
    QCOMPARE(lines.at(1), QStringLiteral("Analyzer:"));
    QCOMPARE(lines.at(2), QStringLiteral("Type: R35"));
    QCOMPARE(lines.at(3), QStringLiteral("Firmware: 1.2"));
    QCOMPARE(lines.at(4), QStringLiteral("Serial number: 42"));
    // Only the titles of these three lines are compared here; headOfEventTable() checks them with
    // their times.
    QVERIFY(lines.at(5).startsWith(QStringLiteral("From: ")));
    QVERIFY(lines.at(6).startsWith(QStringLiteral("Recording start: ")));
    QVERIFY(lines.at(7).startsWith(QStringLiteral("Recording stop: ")));
    QCOMPARE(lines.at(8), QString());
    // A column is as wide as its longest text plus one blank: the times have 19 characters, so the
    // second column starts at position 20. The last column is not padded. The empty entry at the
    // end comes from the final line break.
    QCOMPARE(lines.mid(9),
             (QStringList{QStringLiteral("Time                U L1 [V] Note"),
                          QStringLiteral("2026-01-01 00:00:00 230,1    a;b"),
                          QStringLiteral("2026-01-01 00:10:00 229      <x>"), QString()}));

    // The caller owns the returned object, hence the unique_ptr. The text is produced again on a
    // generator that has already finished and must equal the first output.
    std::unique_ptr<QMimeData> mime(generator.createMime());
    QVERIFY(mime);
    QCOMPARE(mime->text(), text);
}

void TstReportsUserGenerator::flagsAndTimeAreSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("split");

    const QString d = QStringLiteral("2026-01-01");
    const QString t = QStringLiteral("00:10:00.000");
    QTest::newRow("date and time") << d + ' ' + t << QStringList{QString(), d, t};
    QTest::newRow("empty flag field") << ' ' + d + ' ' + t << QStringList{QString(), d, t};
    // 17 is 16 + 1, and these bits read r and e. The letters come in a fixed order, not in the
    // order of the bits' values.
    QTest::newRow("flag value") << "17 " + d + ' ' + t << QStringList{"re", d, t};
    // 511 sets the nine lowest bits, but only five letters come out. Several bits can share a
    // letter or have none, and a letter is not repeated.
    QTest::newRow("all bits") << "511 " + d + ' ' + t << QStringList{"orgpe", d, t};
    // 320 is 256 + 64, two bits that together give a single e.
    QTest::newRow("event bits") << "320 " + d + ' ' + t << QStringList{"e", d, t};
    // With two numbers in front of the date only the first counts: 4 gives o, and the g of 8 does
    // not appear.
    QTest::newRow("first of two values") << "4 8 " + d + ' ' + t << QStringList{"o", d, t};
    // The f of a fast-stream row is kept in front, and the number after it is turned into letters:
    // 2 gives p.
    QTest::newRow("fast stream, value") << "f 2 " + d + ' ' + t << QStringList{"fp", d, t};
    // The second f is no number and adds nothing, so this form and the shorter one in the next row
    // give the same flags.
    QTest::newRow("fast stream, raw form") << "f f " + d + ' ' + t << QStringList{"f", d, t};
    QTest::newRow("fast stream, text form") << "f " + d + ' ' + t << QStringList{"f", d, t};
    QTest::newRow("runs of blanks") << "8  " + d + "\t" + t << QStringList{"g", d, t};
    // A flag field that is neither a number nor f is passed on unchanged, so unexpected text is
    // not lost.
    QTest::newRow("no number kept") << "x " + d + ' ' + t << QStringList{"x", d, t};
    // Text without a date, the "---" of a row without time, goes to the time part, and the date
    // stays empty.
    QTest::newRow("no time") << QStringLiteral("---") << QStringList{QString(), QString(), "---"};
    QTest::newRow("no time, flag field")
        << QStringLiteral(" ---") << QStringList{QString(), QString(), "---"};
}

void TstReportsUserGenerator::flagsAndTimeAreSplit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, split);
    // The function is static and needs no table, so the field can be tested without running a
    // writer.
    const ReportsUserGenerator::FlagsAndTime got = ReportsUserGenerator::splitFlagsAndTime(text);
    QCOMPARE((QStringList{got.flags, got.date, got.time}), split);
}

namespace {

// The order of these lines spells "forgpe", the header of an event table's flags column. A new
// flag needs its place in both.
const QStringList kLegend{
    QStringLiteral("f - Fast stream data"),       QStringLiteral("o - A/D overflow"),
    QStringLiteral("r - time resynchronization"), QStringLiteral("g - GPS no synchronization"),
    QStringLiteral("p - PLL no synchronization"), QStringLiteral("e - event"),
};

// Five aggregated rows as the form of the writer gives them: no flag value, the flag value 17, a
// fast-stream row without and one with the flag value 4, and a row without time.
std::shared_ptr<FormTable> aggregatedForm(const QString& writer)
{
    const QString d = QStringLiteral("2026-01-01 ");
    // The text form has the flags and the time in separate cells and therefore two fixed columns.
    // Its header contains <sub> tags that the writer has to drop: the expected line reads "U L1
    // [V]".
    if (writer == QLatin1String("txt")) {
        return std::make_shared<FormTable>(
            ITableData::kAggregatedTable, 2,
            QStringList{"Flags", "Time (UTC)", "U L<sub>1</sub> [V]"},
            QVector<QStringList>{{"", d + "00:00:00.000", "230.1"},
                                 {"17", d + "00:10:00.000", "229"},
                                 {"f", d + "00:20:00.000", "231"},
                                 {"f 4", d + "00:30:00.000", "232"},
                                 {"", "---", "233"}});
    }
    // Here the flags stand before the time in one cell. A row without flags begins with a blank,
    // and the fast-stream row without a number repeats the f, as in "f f 2026-01-01 ...".
    if (writer == QLatin1String("csv")) {
        return std::make_shared<FormTable>(
            ITableData::kAggregatedTable, 1, QStringList{"Flag & time (UTC)", "U L1 [V]"},
            QVector<QStringList>{{' ' + d + "00:00:00.000", "230.1"},
                                 {"17 " + d + "00:10:00.000", "229"},
                                 {"f f " + d + "00:20:00.000", "231"},
                                 {"f 4 " + d + "00:30:00.000", "232"},
                                 {" ---", "233"}});
    }
    // Used for both "html" and "pdf". A row without flags has no leading blank here, and the
    // header is already escaped. After splitting, all three forms describe the same five rows.
    return std::make_shared<FormTable>(ITableData::kAggregatedTable, 1,
                                       QStringList{"Flag &amp; time (UTC)", "U L<sub>1</sub> [V]"},
                                       QVector<QStringList>{{d + "00:00:00.000", "230.1"},
                                                            {"17 " + d + "00:10:00.000", "229"},
                                                            {"f " + d + "00:20:00.000", "231"},
                                                            {"f 4 " + d + "00:30:00.000", "232"},
                                                            {"---", "233"}});
}

} // namespace

void TstReportsUserGenerator::aggregatedFlagsAndTimeColumns_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("shiftMode");
    QTest::addColumn<double>("shiftHours");
    QTest::addColumn<QStringList>("lines");

    // The flags of an aggregated table's rows are the "Flags" column; only an event table's
    // flags column is headed by the letters of all flags.
    const QStringList text{
        "Flags Date       Time (UTC)   U L1 [V]", "      2026-01-01 00:00:00.000 230.1",
        "re    2026-01-01 00:10:00.000 229",      "f     2026-01-01 00:20:00.000 231",
        "fo    2026-01-01 00:30:00.000 232",      "                 ---          233"};
    // The shift of one hour is set while the mode is 0, so the header must not mention it. The row
    // after it has the mode on and a shift of zero, which is not written either.
    QTest::newRow("text") << "txt" << 0 << 1.0 << text;
    QTest::newRow("text, shown shift of zero") << "txt" << 1 << 0.0 << text;
    // A shift of -1.5 hours is written as "UTC-1.5", and the +2 of the next row with its sign. The
    // times in the rows stay as the table gives them; only the header tells of the shift.
    QTest::newRow("csv") << "csv" << 1 << -1.5 << QStringList{"Flags;Date;Time (UTC-1.5);U L1 [V]",
                                                              ";2026-01-01;00:00:00.000;230.1",
                                                              "re;2026-01-01;00:10:00.000;229",
                                                              "f;2026-01-01;00:20:00.000;231",
                                                              "fo;2026-01-01;00:30:00.000;232",
                                                              ";;---;233"};
    QTest::newRow("html")
        << "html" << 1 << 2.0
        << QStringList{htmlRow("th", {"Flags", "Date", "Time (UTC+2)", "U L<sub>1</sub> [V]"}),
                       htmlRow("td", {"", "2026-01-01", "00:00:00.000", "230.1"}),
                       htmlRow("td", {"re", "2026-01-01", "00:10:00.000", "229"}),
                       htmlRow("td", {"f", "2026-01-01", "00:20:00.000", "231"}),
                       htmlRow("td", {"fo", "2026-01-01", "00:30:00.000", "232"}),
                       htmlRow("td", {"", "", "---", "233"})};
    // The PDF prints the HTML form, its headers as the HTML shows them.
    QTest::newRow("pdf") << "pdf" << 1 << 2.0
                         << QStringList{pdfRow({"Flags", "Date", "Time (UTC+2)", "U L1 [V]"}),
                                        pdfRow({"", "2026-01-01", "00:00:00.000", "230.1"}),
                                        pdfRow({"re", "2026-01-01", "00:10:00.000", "229"}),
                                        pdfRow({"f", "2026-01-01", "00:20:00.000", "231"}),
                                        pdfRow({"fo", "2026-01-01", "00:30:00.000", "232"}),
                                        pdfRow({"", "", "---", "233"})};
}

void TstReportsUserGenerator::aggregatedFlagsAndTimeColumns()
{
    QFETCH(QString, writer);
    QFETCH(int, shiftMode);
    QFETCH(double, shiftHours);
    QFETCH(QStringList, lines);

    // The table has to be built for the writer, because the combined or separate flags cell is
    // part of what the writer must cope with.
    auto table = aggregatedForm(writer);
    table->shiftMode = shiftMode;
    // -1.5 hours become -5,400,000,000,000 ns. The tested values are whole or half hours, so the
    // conversion from double loses nothing.
    table->shift = qint64(shiftHours * double(kHourNs));
    QStringList legend;
    QCOMPARE(writtenTable(writer, table, &legend), lines);
    // The CSV file carries no legend, so that it holds nothing but the table.
    QCOMPARE(legend, writer == QLatin1String("csv") ? QStringList() : kLegend);
}

void TstReportsUserGenerator::flagsColumnsOfEventTables_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // The header "Flags" is replaced by "forgpe", which makes the column six characters wide. 65
    // (64 + 1) reads e and 31 (the five lowest bits) reads orgpe; an empty cell stays empty.
    QTest::newRow("text") << "txt" << int(ITableData::kEventTable)
                          << QStringList{"forgpe Type         Start", "e      Dip          00:00",
                                         "orgpe  Swell        00:10", "       Interruption 00:20",
                                         "e      Dip          00:30"};
    QTest::newRow("csv") << "csv" << int(ITableData::kEventTable)
                         << QStringList{"forgpe;Type;Start", "e;Dip;00:00", "orgpe;Swell;00:10",
                                        ";Interruption;00:20", "e;Dip;00:30"};
    QTest::newRow("html") << "html" << int(ITableData::kEventTable)
                          << QStringList{htmlRow("th", {"forgpe", "Type", "Start"}),
                                         htmlRow("td", {"e", "Dip", "00:00"}),
                                         htmlRow("td", {"orgpe", "Swell", "00:10"}),
                                         htmlRow("td", {"", "Interruption", "00:20"}),
                                         htmlRow("td", {"e", "Dip", "00:30"})};
    QTest::newRow("pdf") << "pdf" << int(ITableData::kEventTable)
                         << QStringList{pdfRow({"forgpe", "Type", "Start"}),
                                        pdfRow({"e", "Dip", "00:00"}),
                                        pdfRow({"orgpe", "Swell", "00:10"}),
                                        pdfRow({"", "Interruption", "00:20"}),
                                        pdfRow({"e", "Dip", "00:30"})};
    // A daily summary has no flags: its columns are written as the table gives them.
    QTest::newRow("summary") << "txt" << int(ITableData::kSummaryTable)
                             << QStringList{"Flags Type         Start", "65    Dip          00:00",
                                            "31    Swell        00:10", "      Interruption 00:20",
                                            "256   Dip          00:30"};
}

void TstReportsUserGenerator::flagsColumnsOfEventTables()
{
    QFETCH(QString, writer);
    QFETCH(int, kind);
    QFETCH(QStringList, lines);

    // The cells are the same in every data row. Only the table kind and the writer change, so a
    // difference in the output comes from one of them.
    auto table = std::make_shared<FormTable>(kind, 1, QStringList{"Flags", "Type", "Start"},
                                             QVector<QStringList>{{"65", "Dip", "00:00"},
                                                                  {"31", "Swell", "00:10"},
                                                                  {"", "Interruption", "00:20"},
                                                                  {"256", "Dip", "00:30"}});
    // The column is marked as flags for the summary table as well. Its numbers are still expected
    // unchanged, which shows that the mark counts in event tables only.
    table->flagsColumns = {0};
    QStringList legend;
    QCOMPARE(writtenTable(writer, table, &legend), lines);
    // A legend is expected only where letters were written and the format has room for text around
    // the table.
    const bool lettered = kind == ITableData::kEventTable && writer != QLatin1String("csv");
    QCOMPARE(legend, lettered ? kLegend : QStringList());
}

// The writer of HTML files asks the table for its columns with target 1, which leaves an event
// table's Waveform column out; the text and CSV writers and the PDF ask with target 0 and show it.
void TstReportsUserGenerator::columnCountOfEachWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("text") << "txt" << QStringList{"forgpe Type Waveform", "e      Dip  X"};
    QTest::newRow("csv") << "csv" << QStringList{"forgpe;Type;Waveform", "e;Dip;X"};
    QTest::newRow("html") << "html"
                          << QStringList{htmlRow("th", {"forgpe", "Type"}),
                                         htmlRow("td", {"e", "Dip"})};
    QTest::newRow("pdf") << "pdf"
                         << QStringList{pdfRow({"forgpe", "Type", "Waveform"}),
                                        pdfRow({"e", "Dip", "X"})};
}

void TstReportsUserGenerator::columnCountOfEachWriter()
{
    QFETCH(QString, writer);
    QFETCH(QStringList, lines);

    auto table = std::make_shared<FormTable>(ITableData::kEventTable, 1,
                                             QStringList{"Flags", "Type", "Waveform"},
                                             QVector<QStringList>{{"65", "Dip", "X"}});
    table->flagsColumns = {0};
    // Set after construction; from here on columnCount(1) is 2 and columnCount(0) is still 3.
    table->lastColumnOnlyForTarget0 = true;
    QCOMPARE(writtenTable(writer, table), lines);
}

// A harmonic's column as each form names it: the text forms by its plain name (the order after
// a blank), the HTML form by its HTML name (the order a subscript, the unit below a break), which
// the PDF prints with the unit on the header's second line.
void TstReportsUserGenerator::harmonicColumnNames_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("written");
    const QString plain = QStringLiteral("U H 1 L1 avg. S [V]");
    // The HTML writer must pass this name through with its tags, since the name is markup already
    // and would be spoiled by a second escaping.
    const QString html = QStringLiteral("U<sub>H</sub><sub>1</sub> L1 avg. S <br>[V]");
    QTest::newRow("text") << "txt" << plain << "Flags Date       Time (UTC)   U H 1 L1 avg. S [V]";
    QTest::newRow("csv") << "csv" << plain << "Flags;Date;Time (UTC);U H 1 L1 avg. S [V]";
    QTest::newRow("html") << "html" << html << htmlRow("th", {"Flags", "Date", "Time (UTC)", html});
    // The subscripts lose their tags and join the letter before them, so "U", "H" and "1" read
    // "UH1".
    QTest::newRow("pdf") << "pdf" << html
                         << pdfRow({"Flags", "Date", "Time (UTC)", "UH1 L1 avg. S [V]"});
}

void TstReportsUserGenerator::harmonicColumnNames()
{
    QFETCH(QString, writer);
    QFETCH(QString, header);
    QFETCH(QString, written);
    const QString time = QStringLiteral("2026-01-01 00:00:00.000");
    // The text form again has the flags in a cell of their own. The other writers share one form
    // here, in which the leading blank stands for an empty flag field.
    const auto table = writer == QLatin1String("txt")
        ? std::make_shared<FormTable>(ITableData::kAggregatedTable, 2,
                                      QStringList{"Flags", "Time (UTC)", header},
                                      QVector<QStringList>{{"", time, "1.5"}})
        : std::make_shared<FormTable>(ITableData::kAggregatedTable, 1,
                                      QStringList{"Flag &amp; time (UTC)", header},
                                      QVector<QStringList>{{QLatin1Char(' ') + time, "1.5"}});
    // Only the header line matters, so the rest is ignored; value(0) gives an empty text if
    // nothing was written.
    QString line = writtenTable(writer, table).value(0);
    // The PDF's header cell reads its two lines joined by a blank.
    if (writer == QLatin1String("pdf"))
        line = line.simplified();
    QCOMPARE(line, written);
}

void TstReportsUserGenerator::headOfEventTable()
{
    auto table =
        std::make_shared<FormTable>(ITableData::kEventTable, 1, QStringList{"Flags", "Type"},
                                    QVector<QStringList>{{"1", "Dip"}, {"2", "Swell"}});
    table->flagsColumns = {0};
    TxtReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    QString text;
    QTextStream stream(&text);
    QVERIFY(generator.writeText(stream));
    // The From and To times are the table's range of one hour. Start and stop are the times of the
    // first and last row, here 00:00 and 00:10, and the number of events is the row count.
    QCOMPARE(
        text.split(QLatin1Char('\n')).mid(0, 10),
        (QStringList{"Hall 2", "Analyzer:", "Type: R35", "Firmware: 1.2", "Serial number: 42",
                     "From: 2026-01-01 00:00:00.000 To: 2026-01-01 01:00:00.000",
                     "Recording start: 2026-01-01 00:00:00.000",
                     "Recording stop: 2026-01-01 00:10:00.000", "Number of events: 2", QString()}));
    // Ten lines of head, the empty one included, come before the legend, so its six lines start at
    // index 10.
    QCOMPARE(text.split(QLatin1Char('\n')).mid(10, 6), kLegend);

    // An empty table has no first and last row.
    auto empty = std::make_shared<FormTable>(ITableData::kEventTable, 1, QStringList{"Type"},
                                             QVector<QStringList>{});
    // This table still has a range but no rows; the writer must print "---" for start and stop
    // without asking for the time of a row that does not exist.
    TxtReportGenerator emptyGenerator(empty, user(), ReportAdditionalData(), QLocale::c());
    QString emptyText;
    QTextStream emptyStream(&emptyText);
    QVERIFY(emptyGenerator.writeText(emptyStream));
    QVERIFY(emptyText.contains(QStringLiteral("\nRecording start: ---\nRecording stop: ---\n"
                                              "Number of events: 0\n")));
}

void TstReportsUserGenerator::cancelledRunStopsAndFinishes()
{
    auto table = std::make_shared<VtlTest::FakeTableData>(50, 3);
    TxtReportGenerator text(table, user(), ReportAdditionalData(), QLocale::c());
    // The request is made before the run and has to hold until resetProgress(), so the writer must
    // not clear it when it starts.
    text.requestCancel();
    QString out;
    QTextStream stream(&out);
    QVERIFY(!text.writeText(stream));
    // A cancelled run also counts as finished; code waiting on isFinished() would otherwise never
    // see its end.
    QVERIFY(text.isFinished());
    // The cancel request is still set, so createMime() gives a null pointer and there is nothing
    // to delete.
    QVERIFY(!text.createMime());
    // The reset withdraws the cancel request, clears the finished state and sets the progress back
    // to 0, so the same generator can be used again.
    text.resetProgress();
    QVERIFY(!text.isFinished());
    QVERIFY(text.shouldContinue());
    QCOMPARE(text.progressValue(), 0.0);

    QTemporaryDir dir;
    CsvReportGenerator csv(table, user(), ReportAdditionalData(), QLocale::c());
    QFile previous(dir.filePath(QStringLiteral("r.csv")));
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    // Closed before the writer runs, so that the text is on disk and the file is not held open
    // while the writer deals with the same name.
    previous.close();
    csv.requestCancel();
    QVERIFY(!csv.writeCsv(QStringLiteral("r"), dir.path(), QStringLiteral("csv"), false, 0, false,
                          0, QStringLiteral("\""), QStringLiteral(";")));
    QVERIFY(csv.isFinished());
    // The earlier report survives a cancelled run: the target must not be emptied before the new
    // contents are complete.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("r.csv"))), QStringLiteral("previous"));
}

void TstReportsUserGenerator::csvFiles_data()
{
    QTest::addColumn<bool>("splitRows");
    QTest::addColumn<int>("rowsPerFile");
    QTest::addColumn<bool>("splitColumns");
    QTest::addColumn<int>("columnsPerFile");
    // The list alternates between a file name and the full contents of that file.
    QTest::addColumn<QStringList>("files");

    const QString header = QStringLiteral("Time;U L1 [V];Note\n");
    // Only "a;b" is quoted, because it contains the delimiter. The comma in 230,1 is an ordinary
    // character here.
    const QString row1 = QStringLiteral("2026-01-01 00:00:00;230,1;\"a;b\"\n");
    const QString row2 = QStringLiteral("2026-01-01 00:10:00;229;<x>\n");
    // The limits of 1 have no effect while both switches are off.
    QTest::newRow("one file") << false << 1 << false << 1
                              << QStringList{QStringLiteral("r.csv"), header + row1 + row2};
    // Splitting by columns is switched on with 0 columns per file. That counts as no splitting,
    // and the file has the plain name without a number.
    QTest::newRow("split off") << false << 1 << true << 0
                               << QStringList{QStringLiteral("r.csv"), header + row1 + row2};
    // The files are numbered from 1 and each repeats the header line, so every part can be read
    // alone.
    QTest::newRow("rows split") << true << 1 << false << 1
                                << QStringList{QStringLiteral("r_1.csv"), header + row1,
                                               QStringLiteral("r_2.csv"), header + row2};
    // The limit counts value columns only. The fixed Time column is repeated in front of each
    // part, so one column per file gives Time with U L1, then Time with Note.
    QTest::newRow("columns split")
        << false << 0 << true << 1
        << QStringList{QStringLiteral("r_1.csv"),
                       QStringLiteral("Time;U L1 [V]\n2026-01-01 00:00:00;230,1\n"
                                      "2026-01-01 00:10:00;229\n"),
                       QStringLiteral("r_2.csv"),
                       QStringLiteral("Time;Note\n2026-01-01 00:00:00;\"a;b\"\n"
                                      "2026-01-01 00:10:00;<x>\n")};
}

void TstReportsUserGenerator::csvFiles()
{
    QFETCH(bool, splitRows);
    QFETCH(int, rowsPerFile);
    QFETCH(bool, splitColumns);
    QFETCH(int, columnsPerFile);
    QFETCH(QStringList, files);

    QTemporaryDir dir;
    CsvReportGenerator generator(handTable(), user(), ReportAdditionalData(), QLocale::c());
    QVERIFY(generator.writeCsv(QStringLiteral("r"), dir.path(), QStringLiteral("csv"), splitRows,
                               rowsPerFile, splitColumns, columnsPerFile, QStringLiteral("\""),
                               QStringLiteral(";")));
    QVERIFY(generator.isFinished());
    QStringList names;
    // Steps by two over the pairs of name and contents, collecting the names for the folder check
    // below.
    for (int i = 0; i < files.size(); i += 2) {
        names << files.at(i);
        QCOMPARE(readAll(dir.filePath(files.at(i))), files.at(i + 1));
    }
    // The folder must hold exactly these files, so a leftover temporary file would fail the test.
    // entryList() sorts by name, as the expected lists are ordered.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), names);
}

void TstReportsUserGenerator::csvIsNotWrittenIntoMissingFolder()
{
    QTemporaryDir dir;
    CsvReportGenerator generator(handTable(), user(), ReportAdditionalData(), QLocale::c());
    // The folder is not created by the writer: it reports failure, and the run still ends as
    // finished.
    QVERIFY(!generator.writeCsv(QStringLiteral("r"), dir.filePath(QStringLiteral("missing")),
                                QStringLiteral("csv"), false, 0, false, 0, QStringLiteral("'"),
                                QStringLiteral(",")));
    QVERIFY(generator.isFinished());
    // The quote character inside a cell forces quoting and is doubled: it's becomes 'it''s'.
    QCOMPARE(CsvReportGenerator::quoted(QStringLiteral("it's"), QStringLiteral("'"),
                                        QStringLiteral(",")),
             QStringLiteral("'it''s'"));
    // A line break inside a cell also forces quoting, because without it the rest of the cell
    // would read as a new row.
    QCOMPARE(CsvReportGenerator::quoted(QStringLiteral("a\nb"), QStringLiteral("\""),
                                        QStringLiteral(";")),
             QStringLiteral("\"a\nb\""));
}

void TstReportsUserGenerator::htmlEscapesCellsAndShowsHeaderData()
{
    auto table = handTable();
    // Makes the table leave out its Note column for the HTML writer, which is why no header cell
    // for it is expected below.
    table->hiddenInHtml = true;
    ReportAdditionalData header;
    header.setPlace(QStringLiteral("Sub & station"));
    header.setPlaceState(true);
    header.setAuthor(QStringLiteral("hidden author"));
    // An item has both a text and a state. The author is filled in but switched off, so its text
    // must not reach the page.
    header.setAuthorState(false);
    HtmlReportGenerator generator(table, user(), header, QLocale::c());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.html"));
    QVERIFY(generator.writeHtml(path, generator.additionalData()));
    const QString html = readAll(path);
    QVERIFY(html.contains(QStringLiteral("Sub &amp; station")));
    QVERIFY(!html.contains(QStringLiteral("hidden author")));
    QVERIFY(html.contains(QStringLiteral("<th>U L1 [V]</th>")));
    QVERIFY(!html.contains(QStringLiteral("<th>Note</th>")));
    QVERIFY(html.contains(QStringLiteral("<td>230,1</td>")));
    // The closing tag at the end shows that the page was written completely.
    QVERIFY(html.trimmed().endsWith(QStringLiteral("</html>")));

    // The reset has to come before the request: the other way round it would withdraw the
    // cancellation, and the file would be written again.
    generator.resetProgress();
    generator.requestCancel();
    QVERIFY(!generator.writeHtml(path, header));
    QCOMPARE(readAll(path), html);
}

void TstReportsUserGenerator::accessorsReadTheTable()
{
    auto table = handTable();
    // The mark concerns the HTML writer; the text generator must still count all three columns.
    table->hiddenInHtml = true;
    ReportAdditionalData header;
    header.setReason(QStringLiteral("check"));
    TxtReportGenerator generator(table, user(), header, QLocale::c());
    QCOMPARE(generator.rowCount(), 2);
    QCOMPARE(generator.columnCount(), 3);
    QCOMPARE(generator.timeRange().begin().nanoseconds(), quint64(1000));
    QCOMPARE(generator.timeRange().end().nanoseconds(), quint64(2000));
    ReportAdditionalData copy = generator.additionalData();
    // A window may edit the data it was given. Changing the copy must leave the generator's own
    // reason as it was.
    copy.setReason(QStringLiteral("changed"));
    QCOMPARE(generator.additionalData().reason(), QStringLiteral("check"));
}

// The report's own texts ("Flags", "Date", "Time", the head's titles) read in the language of
// the screens' catalogue it translates in (German "Datum", "Zeit (UTC)"), in every format: they
// were collected into the report catalogue, which this code does not read, and stayed English.
void TstReportsUserGenerator::headersReadInTheReportsLanguage_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("text") << "txt";
    QTest::newRow("csv") << "csv";
    QTest::newRow("html") << "html";
}

void TstReportsUserGenerator::headersReadInTheReportsLanguage()
{
    QFETCH(QString, writer);
    QTranslator german;
    // The catalogue is looked for relative to the test program. If it has not been built the test
    // is skipped, because its absence says nothing about the writers.
    if (!german.load(QStringLiteral("Vantrel_de_DE"),
                     QCoreApplication::applicationDirPath()
                         + QStringLiteral("/../sources/application/agents/core/translations")))
        QSKIP("no built catalogue of the screens beside the tests");
    // Installed before the generator is created in writtenTable(), so the texts are translated
    // whenever the writer looks them up.
    QCoreApplication::installTranslator(&german);
    auto table = aggregatedForm(writer);
    const QStringList lines = writtenTable(writer, table, nullptr);
    // Removed before the checks, which leave the function on failure, so that only the writing
    // itself runs in German.
    QCoreApplication::removeTranslator(&german);
    // first() on an empty list is not allowed, so this has to be checked before the header line is
    // taken.
    QVERIFY(!lines.isEmpty());
    const QString head = lines.first();
    QVERIFY2(head.contains(QLatin1String("Datum")) && head.contains(QLatin1String("Zeit (UTC)")),
             qPrintable(head));
    // "Datum" does not contain "Date", so a match means that an English title is left in the
    // header.
    QVERIFY2(!head.contains(QLatin1String("Date")), qPrintable(head));
}

VTL_TEST_MAIN(TstReportsUserGenerator)
#include "tst_reportsusergenerator.moc"
