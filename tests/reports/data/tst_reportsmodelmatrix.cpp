// The text-report table: cells by position with their lines, declared sizes, and the fitted
// sizes that grow to the texts.

#include "VtlTest.h"

#include "ReportsModelCell.h"
#include "ReportsModelMatrix.h"

#include <QtTest/QtTest>

using namespace Reports;

// Checks the cell on its own and then the matrix that stores cells. A cell splits its text at line
// breaks and answers for a line, the number of lines and the widest line. The matrix reads those
// figures when it fits a column or a row. The cases of cellLines are independent rows, while
// cellsAndSizes builds up one matrix, so its size checks rest on the cells stored before them.
class TestReportsModelMatrix : public QObject
{
    Q_OBJECT

private slots:
    void cellLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::newRow("one line") << QStringLiteral("abc") << 0 << QStringLiteral("abc") << 1 << 3;
        QTest::newRow("second line")
            << QStringLiteral("a\nbcd") << 1 << QStringLiteral("bcd") << 2 << 3;
        // An empty line between two breaks still counts: three lines, with width 1 from the
        // longest of them.
        QTest::newRow("empty middle line") << QStringLiteral("a\n\nb") << 1 << QString() << 3 << 1;
        // An index past the end gives an empty string, not an error.
        QTest::newRow("beyond the last") << QStringLiteral("a") << 3 << QString() << 1 << 1;
        QTest::newRow("empty text") << QString() << 0 << QString() << 1 << 0;
    }

    void cellLines()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(int, width);
        const ReportsModelCell cell(text);
        QCOMPARE(cell.line(index), line);
        QCOMPARE(cell.lineCount(), count);
        QCOMPARE(cell.width(), width);
    }

    void cellsAndSizes()
    {
        ReportsModelMatrix matrix(2, 3);
        QCOMPARE(matrix.rowCount(), 2);
        QCOMPARE(matrix.columnCount(), 3);
        // Without rows the matrix also reports no columns, whatever column count was asked for.
        QCOMPARE(ReportsModelMatrix(0, 3).columnCount(), 0);
        matrix.setCell(0, 1, ReportsModelCell(QStringLiteral("wide text\nx")));
        matrix.setCell(1, 1, ReportsModelCell(QStringLiteral("a\nb\nc")));
        // Row 5 does not exist in a matrix of two rows. The call must leave the stored cells alone
        // and must not enlarge the matrix.
        matrix.setCell(5, 1, ReportsModelCell(QStringLiteral("outside")));
        QVERIFY(!matrix.cell(0, 0));
        QVERIFY(!matrix.cell(-1, 0));
        QVERIFY(!matrix.cell(0, 3));
        QCOMPARE(matrix.cell(0, 1)->text(), QStringLiteral("wide text\nx"));

        matrix.setColumnWidth(0, 4);
        matrix.setColumnWidth(1, 2);
        matrix.setRowHeight(0, 5);
        QCOMPARE(matrix.columnWidth(0), 4);
        QCOMPARE(matrix.columnWidth(7), 0);
        QCOMPARE(matrix.rowHeight(9), 0);
        // Fitted: the larger of the declared size and the texts.
        QCOMPARE(matrix.fittedColumnWidth(0), 4);
        // "wide text" has 9 characters, more than the declared 2.
        QCOMPARE(matrix.fittedColumnWidth(1), 9);
        QCOMPARE(matrix.fittedColumnWidth(2), 0);
        QCOMPARE(matrix.fittedRowHeight(0), 5);
        // Row 1 has no declared height, so the three lines of "a\nb\nc" decide. Row 0 keeps its
        // declared 5 over the two lines of its text.
        QCOMPARE(matrix.fittedRowHeight(1), 3);
    }
};

VTL_TEST_MAIN_CORE(TestReportsModelMatrix)
#include "tst_reportsmodelmatrix.moc"
