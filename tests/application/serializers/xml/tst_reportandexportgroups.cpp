// ctest-variants: de_DE
// The "ReportAdditionalData" and "Export" groups of the program configuration file: the state and
// title rules of the report header, the CSV options with their unknown names, and the counts they
// refuse without changing anything.

#include "VtlTest.h"

#include "Vtl15CsxmrAdditionalData.h"
#include "Vtl15CsxmrSettingsCsv.h"
#include "Vtl15CsxpeMain.h"

#include "Vtl15Cpe.h"

#include "ReportAdditionalData.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;
using Csv = Reports::ReportsModelSettingsCsv;

// The serializers here take the model's address and a parent element; with nullptr as parent they
// work on a text of their own. Several tests first set the model to values the text must
// overwrite, so that a skipped option cannot pass as a read one.
class TstReportAndExportGroups : public QObject
{
    Q_OBJECT

private slots:
    void additionalDataWritten();
    void additionalDataStates_data();
    void additionalDataStates();
    void additionalDataTitlesAndAbsentTexts();
    void csvRoundTrip();
    void csvUnknownNames();
    void csvUnreadableCountsReadAsZero_data();
    void csvUnreadableCountsReadAsZero();
    void exportNeedsOneSettingsCsv();
};

void TstReportAndExportGroups::additionalDataWritten()
{
    // Only three values are set. The checks on objectState and placeTitle therefore look at the
    // defaults of the model, which are written out too.
    Reports::ReportAdditionalData data;
    data.setReportNumber(QStringLiteral("12/2026"));
    data.setPlaceState(false);
    // XML attribute normalization turns raw line breaks into spaces, so the CR LF pair comes back
    // only if the writer puts it down as character references.
    data.setGpsCoordinate(QStringLiteral("52N\r\n21E"));
    const QByteArray text = Vtl15CsxmrAdditionalData(&data, nullptr).serialize();
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement e = document.documentElement();
    QCOMPARE(e.tagName(), QStringLiteral("ReportAdditionalData"));
    // The count pins the whole attribute set: adding or dropping an attribute means changing this
    // number as well.
    QCOMPARE(e.attributes().count(), 20);
    QCOMPARE(e.attribute("reportnumber"), QStringLiteral("12/2026"));
    // The states are written in lower case, unlike the "TRUE" and "FALSE" of the CSV options, so
    // the two groups need different text conversions.
    QCOMPARE(e.attribute("placeState"), QStringLiteral("false"));
    QCOMPARE(e.attribute("objectState"), QStringLiteral("true"));
    QCOMPARE(e.attribute("placeTitle"), QStringLiteral("Measurement place:"));
    QCOMPARE(e.attribute("GPSCoordinate"), QStringLiteral("52N\r\n21E"));
    QVERIFY(e.hasAttribute("logo"));
    QVERIFY(!e.hasAttribute("analyzerClass"));
}

// The rows follow the rule by which QVariant turns a string into a bool: empty, "0" and "false" in
// any case are false, other texts are true. Hence "yes" is true. An absent attribute counts as
// empty and reads as false.
void TstReportAndExportGroups::additionalDataStates_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<bool>("place");
    QTest::addColumn<bool>("note");
    QTest::newRow("TRUE and absent") << QByteArray("placeState=\"TRUE\"") << true << false;
    QTest::newRow("1 and False") << QByteArray("placeState=\"1\" noteState=\"False\"") << true
                                 << false;
    QTest::newRow("0 and yes") << QByteArray("placeState=\"0\" noteState=\"yes\"") << false << true;
    QTest::newRow("empty") << QByteArray("placeState=\"\" noteState=\"true\"") << false << true;
}

void TstReportAndExportGroups::additionalDataStates()
{
    QFETCH(QByteArray, attributes);
    QFETCH(bool, place);
    QFETCH(bool, note);

    Reports::ReportAdditionalData data;
    // Both states start as the opposite of the expected result, so a state the reader leaves alone
    // fails the row, including the row where noteState is absent.
    data.setPlaceState(!place);
    data.setNoteState(!note);
    QCOMPARE(Vtl15CsxmrAdditionalData(&data, nullptr)
                 .deserialize("<ReportAdditionalData " + attributes + "/>"),
             Status_Ok);
    QCOMPARE(data.placeState(), place);
    QCOMPARE(data.noteState(), note);
}

// Three kinds of value behave differently here. Titles keep the model's own text whatever the file
// says, stored texts become empty when their attribute is absent, and the application number stays
// as it was.
void TstReportAndExportGroups::additionalDataTitlesAndAbsentTexts()
{
    Reports::ReportAdditionalData data;
    data.setLogo(QStringLiteral("/old.png"));
    data.setAuthor(QStringLiteral("old"));
    data.setApplicationNumber(QStringLiteral("not stored"));
    QCOMPARE(Vtl15CsxmrAdditionalData(&data, nullptr)
                 .deserialize("<ReportAdditionalData placeTitle=\"Miejsce:\" place=\"Hall\" "
                              "noteTitle=\"\"/>"),
             Status_Ok);
    QCOMPARE(data.place(), QStringLiteral("Hall"));
    // The file holds "Miejsce:", but the title in the model wins. The empty noteTitle likewise
    // does not clear "Notes:".
    QCOMPARE(data.placeTitle(), QStringLiteral("Measurement place:"));
    QCOMPARE(data.noteTitle(), QStringLiteral("Notes:"));
    QCOMPARE(data.logo(), QString());
    QCOMPARE(data.author(), QString());
    QCOMPARE(data.applicationNumber(), QStringLiteral("not stored"));
}

void TstReportAndExportGroups::csvRoundTrip()
{
    Csv written;
    written.setSeparatorType(Csv::Other);
    written.setOtherSeparator(QStringLiteral("#"));
    written.setTextDelimiterType(Csv::QuotationMark);
    written.setSplitRows(true);
    // This is the largest value a 32-bit int holds and must survive the trip. One more,
    // 2147483648, reads as 0 in csvUnreadableCountsReadAsZero.
    written.setRowsPerFile(2147483647);
    written.setSplitColumns(true);
    written.setColumnsPerFile(12);
    const QByteArray text = Vtl15CsxmrSettingsCsv(&written, nullptr).serialize();
    QVERIFY(text.contains("separator=\"Other\""));
    QVERIFY(text.contains("delimiter=\"QuotationMark\""));
    // The attribute spelling "spliting" is part of the file format: the writer and the texts read
    // in these tests use it, so correcting it on one side would lose the option.
    QVERIFY(text.contains("spliting=\"TRUE\""));
    QVERIFY(text.contains("splitrows=\"2147483647\""));

    Csv read;
    QCOMPARE(Vtl15CsxmrSettingsCsv(&read, nullptr).deserialize(text), Status_Ok);
    QCOMPARE(read.separatorType(), Csv::Other);
    QCOMPARE(read.otherSeparator(), QStringLiteral("#"));
    QCOMPARE(read.textDelimiterType(), Csv::QuotationMark);
    QVERIFY(read.splitRows() && read.splitColumns());
    QCOMPARE(read.rowsPerFile(), 2147483647);
    QCOMPARE(read.columnsPerFile(), 12);
}

// The delimiter attribute is absent, which the reader treats like an unknown empty name, hence the
// second warning with "" in it. Each unknown name falls back to a fixed choice, and reading goes
// on to splitrows.
void TstReportAndExportGroups::csvUnknownNames()
{
    Csv read;
    QTest::ignoreMessage(QtWarningMsg, "Unknown field separator \"Pipe\"");
    QTest::ignoreMessage(QtWarningMsg, "Unknown text delimiter \"\"");
    QCOMPARE(Vtl15CsxmrSettingsCsv(&read, nullptr)
                 .deserialize("<SettingsCsv separator=\"Pipe\" splitrows=\"5\"/>"),
             Status_Ok);
    QCOMPARE(read.separatorType(), Csv::Other);
    QCOMPARE(read.textDelimiterType(), Csv::QuotationMark);
    QCOMPARE(read.rowsPerFile(), 5);
}

// A count that does not read (beyond what the options hold, beyond 32 or 64 bits) reads as 0; the
// element is read with the rest of its options.
void TstReportAndExportGroups::csvUnreadableCountsReadAsZero_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // 2147483648 is one above the int range, and a plain cast would typically give a negative
    // count. The valid 12 beside it shows that one bad count does not affect the other.
    QTest::newRow("rows beyond int")
        << QByteArray("splitrows=\"2147483648\" splitcolumns=\"12\"") << 0 << 12;
    QTest::newRow("columns beyond 32 bits")
        << QByteArray("splitrows=\"5\" splitcolumns=\"4294967296\"") << 5 << 0;
    QTest::newRow("columns beyond 64 bits")
        << QByteArray("splitrows=\"5\" splitcolumns=\"99999999999999999999999\"") << 5 << 0;
}

void TstReportAndExportGroups::csvUnreadableCountsReadAsZero()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, rows);
    QFETCH(int, columns);

    Csv read;
    // Tab differs from the "Comma" in the text, so the separator check proves that the options
    // next to an unreadable count were taken over.
    read.setSeparatorType(Csv::Tab);
    QCOMPARE(
        Vtl15CsxmrSettingsCsv(&read, nullptr)
            .deserialize("<SettingsCsv separator=\"Comma\" spliting=\"TRUE\" " + attributes + "/>"),
        Status_Ok);
    QCOMPARE(read.separatorType(), Csv::Comma);
    QVERIFY(read.splitRows());
    QCOMPARE(read.rowsPerFile(), rows);
    QCOMPARE(read.columnsPerFile(), columns);
}

// A "SettingsCsv" element is used only if it is the single one. With two of them the call still
// returns Status_Ok, and the settings stay as they were.
void TstReportAndExportGroups::exportNeedsOneSettingsCsv()
{
    Vtl15Cpe model;
    const QByteArray two = "<Export><SettingsCsv separator=\"Comma\"/>"
                           "<SettingsCsv separator=\"Space\"/></Export>";
    QCOMPARE(Vtl15CsxpeMain(&model, nullptr).deserialize(two), Status_Ok);
    // Semicolon is what a new model starts with. Neither element names it, so reading either of
    // them would show here.
    QCOMPARE(model.reportSettings().separatorType(), Csv::Semicolon);

    // reportSettings() gives access to the settings inside the model, so this change is what
    // serialize writes. Space differs from the default Semicolon, so the second model can only get
    // it from the text.
    model.reportSettings().setSeparatorType(Csv::Space);
    const QByteArray text = Vtl15CsxpeMain(&model, nullptr).serialize();
    Vtl15Cpe read;
    QCOMPARE(Vtl15CsxpeMain(&read, nullptr).deserialize(text), Status_Ok);
    QCOMPARE(read.reportSettings().separatorType(), Csv::Space);
}

VTL_TEST_MAIN_CORE(TstReportAndExportGroups)
#include "tst_reportandexportgroups.moc"
