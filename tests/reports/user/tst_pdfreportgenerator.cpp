// The user report's PDF: a table longer and wider than a page cut into pages of rows and of
// columns, every cell printed once (the leading fixed column and the header row on every page),
// all inside the printed area; a cell wider than the columns measured from the first rows wraps
// in its column; the head, the header data and the logo on the first page; the saved file, and
// a cancelled run that leaves an earlier file as it was.
#include "FakeTableData.h"
#include "PdfReportGenerator.h"
#include "RecordedPdfPages.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

ReportsDataUser user()
{
    return ReportsDataUser(QStringLiteral("Hall 2"), QStringLiteral("R35"), QStringLiteral("1.2"),
                           QStringLiteral("42"));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

int pdfPageCount(const QByteArray& pdf)
{
    // Latin-1 text stops at the first zero byte: the binary streams' zeros become blanks.
    return QString::fromLatin1(QByteArray(pdf).replace('\0', ' '))
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

} // namespace

class TstPdfReportGenerator : public QObject
{
    Q_OBJECT

private slots:
    void largeTableIsPagedByRowsAndColumns_data();
    void largeTableIsPagedByRowsAndColumns();
    void laterWiderCellWrapsInItsColumn();
    void headHeaderDataAndLogoOnTheFirstPage();
    void savedFileAndCancelledRun();
};

void TstPdfReportGenerator::largeTableIsPagedByRowsAndColumns_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("a week of 10-minute rows, many columns") << 1008 << 120;
    QTest::newRow("one row, wide") << 1 << 80;
    QTest::newRow("long, one value column") << 300 << 2;
    QTest::newRow("no rows") << 0 << 30;
}

void TstPdfReportGenerator::largeTableIsPagedByRowsAndColumns()
{
    QFETCH(int, rows);
    QFETCH(int, columns);

    auto table = std::make_shared<VtlTest::FakeTableData>(rows, columns);
    PdfReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    VtlTest::RecordedPdfPages pages;
    QVERIFY(generator.printPages(pages, QString(), ReportAdditionalData()));
    QCOMPARE(generator.progressValue(), rows > 0 ? 1.0 : 0.0);

    const QRectF area(QPointF(0, 0), QSizeF(pages.width(), pages.height()));
    QHash<QString, int> seen;
    QSet<QString> headers;
    QVector<int> rowsOfPage;
    int lastRow = -1;
    for (int page = 0; page < pages.pages().size(); ++page) {
        for (const VtlTest::RecordedPdfPages::Text& text : pages.pages().at(page).texts)
            QVERIFY2(area.contains(text.at), qPrintable(text.text));
        for (const QLineF& line : pages.pages().at(page).lines)
            QVERIFY(area.contains(line.p1()) && area.contains(line.p2()));
        const QVector<QStringList> cells = pages.cells(page);
        QVERIFY2(!cells.isEmpty(), qPrintable(QString::number(page)));
        // The header row, the fixed column first.
        QCOMPARE(cells.first().first(), QStringLiteral("H0"));
        for (int column = 1; column < cells.first().size(); ++column) {
            const int shown = cells.first().at(column).mid(1).toInt();
            QVERIFY(shown >= 1 && shown < columns);
            headers.insert(cells.first().at(column));
        }
        for (int row = 1; row < cells.size(); ++row) {
            const QStringList& line = cells.at(row);
            const int tableRow = line.first().section(QLatin1Char('.'), 0, 0).toInt();
            QCOMPARE(line.first(), QStringLiteral("%1.0").arg(tableRow));
            for (int column = 1; column < line.size(); ++column) {
                const QString header = cells.first().at(column);
                QCOMPARE(line.at(column), QStringLiteral("%1.%2").arg(tableRow).arg(header.mid(1)));
                ++seen[line.at(column)];
            }
            lastRow = std::max(lastRow, tableRow);
        }
        rowsOfPage << cells.size() - 1;
    }
    // Every value column's header on the pages of its rows, every cell once, the fixed column
    // beside each of them.
    QCOMPARE(headers.size(), columns - 1);
    QCOMPARE(seen.size(), (columns - 1) * rows);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QCOMPARE(lastRow, rows - 1);
    // Pages of rows, not a page per row: all but the last rows' pages are full.
    if (rows > 100)
        QVERIFY2(*std::max_element(rowsOfPage.begin(), rowsOfPage.end()) >= 40,
                 qPrintable(QString::number(pages.pages().size())));
}

void TstPdfReportGenerator::laterWiderCellWrapsInItsColumn()
{
    // The first 300 rows have short cells; a longer one comes after the rows the columns are
    // measured from.
    const QString wide = QStringLiteral("a-much-longer-value-than-any-before-it-0123456789");
    QVector<QStringList> content;
    for (int row = 0; row < 300; ++row)
        content << QStringList{QString::number(row), QStringLiteral("1.5"), QStringLiteral("x")};
    content[250][1] = wide;
    auto table = std::make_shared<VtlTest::FakeTableData>(
        QStringList{QStringLiteral("Time"), QStringLiteral("U"), QStringLiteral("Note")}, content);
    PdfReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    VtlTest::RecordedPdfPages pages;
    QVERIFY(generator.printPages(pages, QString(), ReportAdditionalData()));
    bool found = false;
    for (int page = 0; page < pages.pages().size(); ++page) {
        for (const QStringList& line : pages.cells(page)) {
            if (line.first() == QLatin1String("250")) {
                QCOMPARE(line.join(QLatin1Char('|')).remove(QLatin1Char('\n')),
                         QStringLiteral("250|%1|x").arg(wide));
                QVERIFY(line.at(1).contains(QLatin1Char('\n')));
                found = true;
            }
        }
    }
    QVERIFY(found);
}

void TstPdfReportGenerator::headHeaderDataAndLogoOnTheFirstPage()
{
    QTemporaryDir dir;
    const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(logoPath));
    auto table = std::make_shared<VtlTest::FakeTableData>(200, 3);
    ReportAdditionalData header;
    header.setPlace(QStringLiteral("Sub & station"));
    header.setPlaceState(true);
    header.setAuthor(QStringLiteral("hidden author"));
    header.setAuthorState(false);
    PdfReportGenerator generator(table, user(), header, QLocale::c());
    VtlTest::RecordedPdfPages pages;
    QVERIFY(generator.printPages(pages, logoPath, header));

    QCOMPARE(pages.pages().first().images.size(), 1);
    const QRectF image = pages.pages().first().images.first();
    // Shown at screen size: 120 pixels at 96 dpi on a 150-dpi page.
    QCOMPARE(image.width(), 120 * 150 / 96.0);
    const QStringList head = pages.outsideTable(0);
    QCOMPARE(head.value(0), QStringLiteral("Measurement place: Sub & station"));
    // The header data items shown, then the head lines.
    const int first = head.indexOf(QStringLiteral("Hall 2"));
    QVERIFY(first > 0);
    QCOMPARE(
        head.mid(first, 5),
        (QStringList{"Hall 2", "Analyzer:", "Type: R35", "Firmware: 1.2", "Serial number: 42"}));
    QVERIFY(!head.join(QLatin1Char('\n')).contains(QStringLiteral("hidden author")));
    QVERIFY(image.bottom() < pages.pages().first().texts.first().at.y());
    // Later pages hold the table alone, its header row on top.
    QVERIFY(pages.pages().size() > 1);
    for (int page = 1; page < pages.pages().size(); ++page) {
        QCOMPARE(pages.outsideTable(page), QStringList());
        QCOMPARE(pages.cells(page).first(), (QStringList{"H0", "H1", "H2"}));
        QVERIFY(pages.pages().at(page).images.isEmpty());
    }
}

void TstPdfReportGenerator::savedFileAndCancelledRun()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    auto table = std::make_shared<VtlTest::FakeTableData>(500, 40);
    PdfReportGenerator generator(table, user(), ReportAdditionalData(), QLocale::c());
    VtlTest::RecordedPdfPages recorded;
    QVERIFY(generator.printPages(recorded, QString(), ReportAdditionalData()));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(VtlTest::RecordedPdfPages::kResolutionDpi);
    printer.setOutputFileName(path);
    generator.resetProgress();
    QVERIFY(generator.print(printer, QString(), dir.path(), ReportAdditionalData()));
    QVERIFY(generator.isFinished());
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(pdfPageCount(pdf), recorded.pages().size());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.pdf")});

    // A cancelled run keeps the earlier file and leaves no other behind.
    generator.resetProgress();
    generator.requestCancel();
    QVERIFY(!generator.print(printer, QString(), dir.path(), ReportAdditionalData()));
    QVERIFY(generator.isFinished());
    QCOMPARE(readAll(path), pdf);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.pdf")});
}

VTL_TEST_MAIN(TstPdfReportGenerator)
#include "tst_pdfreportgenerator.moc"
