// The user-report writers over a hand-filled table: the exact text, CSV (delimiters, split
// files) and HTML output, cancelling, and the accessors the windows read.
#include "CsvReportGenerator.h"
#include "FakeTableData.h"
#include "HtmlReportGenerator.h"
#include "TxtReportGenerator.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

std::shared_ptr<VtlTest::FakeTableData> handTable()
{
    auto table = std::make_shared<VtlTest::FakeTableData>(
        QStringList{QStringLiteral("Time"), QStringLiteral("U L1 [V]"), QStringLiteral("Note")},
        QVector<QStringList>{
            {QStringLiteral("2026-01-01 00:00:00"), QStringLiteral("230,1"), QStringLiteral("a;b")},
            {QStringLiteral("2026-01-01 00:10:00"), QStringLiteral("229"), QStringLiteral("<x>")}});
    table->setRange(
        Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime(1000), Vtl15::Vtl15CmtDateTime(2000)));
    return table;
}

ReportsDataUser user()
{
    return ReportsDataUser(QStringLiteral("Hall 2"), QStringLiteral("R35"), QStringLiteral("1.2"),
                           QStringLiteral("42"));
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TstReportsUserGenerator : public QObject
{
    Q_OBJECT

private slots:
    void textIsLaidOutInColumns();
    void cancelledRunStopsAndFinishes();
    void csvFiles_data();
    void csvFiles();
    void csvIsNotWrittenIntoMissingFolder();
    void htmlEscapesCellsAndShowsHeaderData();
    void accessorsReadTheTable();
};

void TstReportsUserGenerator::textIsLaidOutInColumns()
{
    auto table = handTable();
    TxtReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    QString text;
    QTextStream stream(&text);
    QVERIFY(generator.writeText(stream));
    QVERIFY(generator.isFinished());
    QCOMPARE(generator.progressValue(), 1.0);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Hall 2"));
    QCOMPARE(lines.at(1), QStringLiteral("Type: R35"));
    QCOMPARE(lines.at(2), QStringLiteral("Firmware: 1.2"));
    QCOMPARE(lines.at(3), QStringLiteral("Serial number: 42"));
    QVERIFY(lines.at(4).startsWith(QStringLiteral("From: ")));
    QCOMPARE(lines.at(5), QString());
    QCOMPARE(lines.mid(6),
             (QStringList{QStringLiteral("Time                U L1 [V] Note"),
                          QStringLiteral("2026-01-01 00:00:00 230,1    a;b"),
                          QStringLiteral("2026-01-01 00:10:00 229      <x>"), QString()}));

    std::unique_ptr<QMimeData> mime(generator.createMime());
    QVERIFY(mime);
    QCOMPARE(mime->text(), text);
}

void TstReportsUserGenerator::cancelledRunStopsAndFinishes()
{
    auto table = std::make_shared<VtlTest::FakeTableData>(50, 3);
    TxtReportGenerator text(table, user(), ReportAdditionalData(), QLocale::c());
    text.requestCancel();
    QString out;
    QTextStream stream(&out);
    QVERIFY(!text.writeText(stream));
    QVERIFY(text.isFinished());
    QVERIFY(!text.createMime());
    text.resetProgress();
    QVERIFY(!text.isFinished());
    QVERIFY(text.shouldContinue());
    QCOMPARE(text.progressValue(), 0.0);

    QTemporaryDir dir;
    CsvReportGenerator csv(table, user(), ReportAdditionalData(), QLocale::c());
    QFile previous(dir.filePath(QStringLiteral("r.csv")));
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    previous.close();
    csv.requestCancel();
    QVERIFY(!csv.writeCsv(QStringLiteral("r"), dir.path(), QStringLiteral("csv"), false, 0, false,
                          0, QStringLiteral("\""), QStringLiteral(";")));
    QVERIFY(csv.isFinished());
    QCOMPARE(readAll(dir.filePath(QStringLiteral("r.csv"))), QStringLiteral("previous"));
}

void TstReportsUserGenerator::csvFiles_data()
{
    QTest::addColumn<bool>("splitRows");
    QTest::addColumn<int>("rowsPerFile");
    QTest::addColumn<bool>("splitColumns");
    QTest::addColumn<int>("columnsPerFile");
    QTest::addColumn<QStringList>("files");

    const QString header = QStringLiteral("Time;U L1 [V];Note\n");
    const QString row1 = QStringLiteral("2026-01-01 00:00:00;230,1;\"a;b\"\n");
    const QString row2 = QStringLiteral("2026-01-01 00:10:00;229;<x>\n");
    QTest::newRow("one file") << false << 1 << false << 1
                              << QStringList{QStringLiteral("r.csv"), header + row1 + row2};
    QTest::newRow("split off") << false << 1 << true << 0
                               << QStringList{QStringLiteral("r.csv"), header + row1 + row2};
    QTest::newRow("rows split") << true << 1 << false << 1
                                << QStringList{QStringLiteral("r_1.csv"), header + row1,
                                               QStringLiteral("r_2.csv"), header + row2};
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
    for (int i = 0; i < files.size(); i += 2) {
        names << files.at(i);
        QCOMPARE(readAll(dir.filePath(files.at(i))), files.at(i + 1));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), names);
}

void TstReportsUserGenerator::csvIsNotWrittenIntoMissingFolder()
{
    QTemporaryDir dir;
    CsvReportGenerator generator(handTable(), user(), ReportAdditionalData(), QLocale::c());
    QVERIFY(!generator.writeCsv(QStringLiteral("r"), dir.filePath(QStringLiteral("missing")),
                                QStringLiteral("csv"), false, 0, false, 0, QStringLiteral("'"),
                                QStringLiteral(",")));
    QVERIFY(generator.isFinished());
    QCOMPARE(CsvReportGenerator::quoted(QStringLiteral("it's"), QStringLiteral("'"),
                                        QStringLiteral(",")),
             QStringLiteral("'it''s'"));
    QCOMPARE(CsvReportGenerator::quoted(QStringLiteral("a\nb"), QStringLiteral("\""),
                                        QStringLiteral(";")),
             QStringLiteral("\"a\nb\""));
}

void TstReportsUserGenerator::htmlEscapesCellsAndShowsHeaderData()
{
    auto table = handTable();
    table->hiddenInHtml = true;
    ReportAdditionalData header;
    header.setPlace(QStringLiteral("Sub & station"));
    header.setPlaceState(true);
    header.setAuthor(QStringLiteral("hidden author"));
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
    QVERIFY(html.trimmed().endsWith(QStringLiteral("</html>")));

    generator.resetProgress();
    generator.requestCancel();
    QVERIFY(!generator.writeHtml(path, header));
    QCOMPARE(readAll(path), html);
}

void TstReportsUserGenerator::accessorsReadTheTable()
{
    auto table = handTable();
    table->hiddenInHtml = true;
    ReportAdditionalData header;
    header.setReason(QStringLiteral("check"));
    TxtReportGenerator generator(table, user(), header, QLocale::c());
    QCOMPARE(generator.rowCount(), 2);
    QCOMPARE(generator.columnCount(), 3);
    QCOMPARE(generator.timeRange().begin().nanoseconds(), quint64(1000));
    QCOMPARE(generator.timeRange().end().nanoseconds(), quint64(2000));
    ReportAdditionalData copy = generator.additionalData();
    copy.setReason(QStringLiteral("changed"));
    QCOMPARE(generator.additionalData().reason(), QStringLiteral("check"));
}

VTL_TEST_MAIN(TstReportsUserGenerator)
#include "tst_reportsusergenerator.moc"
