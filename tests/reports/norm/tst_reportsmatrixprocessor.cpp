// The fixed-width layout of text-report tables: fitted and declared column widths and row
// heights, cells with fewer lines than their row, missing cells, an invalid size mode, and the
// line width of the text reports.

#include "VtlTest.h"

#include "ReportsMatrixProcessor.h"
#include "ReportsModelCell.h"
#include "ReportsModelMatrix.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

// A matrix of one-line or multi-line cells, row by row.
ReportsModelMatrix matrixOf(const QList<QStringList>& rows)
{
    // The column count is taken from the first row, so the tests pass rows of equal length. The
    // check keeps first() from being called on an empty list, which Qt does not allow; an empty
    // list gives a 0 x 0 matrix.
    ReportsModelMatrix matrix(rows.size(), rows.isEmpty() ? 0 : rows.first().size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column)
            matrix.setCell(row, column, ReportsModelCell(rows.at(row).at(column)));
    }
    return matrix;
}

QStringList g_warnings;

// qInstallMessageHandler takes a plain function, which cannot carry a target list with it, so the
// texts go to a file-level list that the test clears first.
void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

class TestReportsMatrixProcessor : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const QList<QStringList> square = {{QStringLiteral("a"), QStringLiteral("bb")},
                                           {QStringLiteral("ccc"), QStringLiteral("d")}};
        // Each column is as wide as its longest text, here 3 and 2, and each cell is followed by
        // one space. "a" therefore gets two blanks of padding and the separator before "bb".
        QTest::newRow("fitted") << square << QList<int>{0, 0} << QList<int>{0, 0} << 0
                                << QStringLiteral("a   bb \nccc d  \n");
        // Width 4 beats the fitted 3, and height 2 beats the single line of row 0. The added line
        // is blank over both columns: 4 + 1 + 2 + 1 = 8 spaces.
        QTest::newRow("fitted grows to the declared sizes")
            << square << QList<int>{4, 0} << QList<int>{2, 0} << 0
            << QStringLiteral("a    bb \n        \nccc  d  \n");
        // In mode 1 the declared width 1 decides the padding, but longer texts are written whole,
        // so the columns no longer line up.
        QTest::newRow("declared sizes never cut") << square << QList<int>{1, 1} << QList<int>{1, 1}
                                                  << 1 << QStringLiteral("a bb \nccc d \n");
        QTest::newRow("declared height 0 writes no line")
            << square << QList<int>{1, 1} << QList<int>{0, 1} << 1 << QStringLiteral("ccc d \n");
        // "long" sets the second width to 4, so lines two and three hold one character, a
        // separator, four blanks and a separator.
        QTest::newRow("fewer lines than the row")
            << QList<QStringList>{{QStringLiteral("x\ny\nz"), QStringLiteral("long")}}
            << QList<int>{0, 0} << QList<int>{0} << 0
            << QStringLiteral("x long \ny      \nz      \n");
    }

    void layout()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, heights);
        QFETCH(int, mode);
        QFETCH(QString, text);
        ReportsModelMatrix matrix = matrixOf(rows);
        for (int column = 0; column < widths.size(); ++column)
            matrix.setColumnWidth(column, widths.at(column));
        for (int row = 0; row < heights.size(); ++row)
            matrix.setRowHeight(row, heights.at(row));
        QCOMPARE(ReportsMatrixProcessor::matrixText(matrix, mode), text);
    }

    void missingCellsAndRows()
    {
        ReportsModelMatrix matrix(2, 2);
        // Column 0 stays without a cell and so fits to width 0; what is left of it in the row text
        // is its separator, the leading space of " ab ".
        matrix.setCell(0, 1, ReportsModelCell(QStringLiteral("ab")));
        ReportsMatrixProcessor::matrixText(matrix, ReportsMatrixProcessor::MatrixType_Fitted);
        // A row without cells has no lines; a missing cell is blank.
        QCOMPARE(ReportsMatrixProcessor::rowText(matrix, 0), QStringLiteral(" ab \n"));
        QCOMPARE(ReportsMatrixProcessor::rowText(matrix, 1), QString());
        QCOMPARE(ReportsMatrixProcessor::rowText(matrix, 2), QString());
        QCOMPARE(ReportsMatrixProcessor::matrixText(ReportsModelMatrix(), 0), QString());
    }

    void invalidModeWarnsOncePerRow()
    {
        const ReportsModelMatrix matrix = matrixOf({{QStringLiteral("a")}, {QStringLiteral("b")}});
        g_warnings.clear();
        // The former handler goes back in before the comparisons, because a failing QCOMPARE
        // leaves the function at once and would keep the collector installed.
        const QtMessageHandler previous = qInstallMessageHandler(&collectWarning);
        const QString text = ReportsMatrixProcessor::matrixText(matrix, 2);
        qInstallMessageHandler(previous);
        QCOMPARE(text, QString());
        QCOMPARE(g_warnings,
                 (QStringList{QStringLiteral("invalid matrix type"),
                              QStringLiteral("invalid matrix type")}));
        // ignoreMessage has to come before the call that warns, and the test fails if the warning
        // does not appear. The width answered along with it is 0.
        QTest::ignoreMessage(QtWarningMsg, "invalid matrix type");
        QCOMPARE(ReportsMatrixProcessor::columnWidth(matrix, 0), 0);
    }

    void lineWidth()
    {
        QCOMPARE(ReportsMatrixProcessor::lineWidth(), 80);
        ReportsMatrixProcessor::setLineWidth(120);
        QCOMPARE(ReportsMatrixProcessor::lineWidth(), 120);
        // The width is set through a static call and outlives this test, so the default is put
        // back for whatever runs later in the process.
        ReportsMatrixProcessor::setLineWidth(ReportsMatrixProcessor::kDefaultLineWidth);
    }
};

VTL_TEST_MAIN_CORE(TestReportsMatrixProcessor)
#include "tst_reportsmatrixprocessor.moc"
