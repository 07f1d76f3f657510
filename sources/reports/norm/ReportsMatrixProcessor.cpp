/*
 * Writes a table as padded text, row by row and line by line, with the column widths and row
 * heights that the current size mode selects. matrixText() stores that mode in a process-wide
 * variable, which rowText(), columnWidth() and rowHeight() then read, so a direct call of these
 * uses the mode of the last matrixText().
 */
#include "ReportsMatrixProcessor.h"

#include "ReportsModelMatrix.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

int g_lineWidth = ReportsMatrixProcessor::kDefaultLineWidth;
int g_matrixType = ReportsMatrixProcessor::MatrixType_Fitted;

} // namespace

int ReportsMatrixProcessor::lineWidth()
{
    return g_lineWidth;
}

void ReportsMatrixProcessor::setLineWidth(int width)
{
    g_lineWidth = width;
}

QString ReportsMatrixProcessor::matrixText(const ReportsModelMatrix& matrix, int matrixType)
{
    g_matrixType = matrixType;
    QString text;
    for (int row = 0; row < matrix.rowCount(); ++row)
        text += rowText(matrix, unsigned(row));
    return text;
}

QString ReportsMatrixProcessor::rowText(const ReportsModelMatrix& matrix, unsigned row)
{
    // A negative row passed as unsigned becomes very large and is caught here too.
    if (row >= unsigned(matrix.rowCount()))
        return QString();
    const int rowIndex = int(row);
    const int height = rowHeight(matrix, rowIndex);
    QString text;
    for (int line = 0; line < height; ++line) {
        for (int column = 0; column < matrix.columnCount(); ++column) {
            const ReportsModelCell* cell = matrix.cell(rowIndex, column);
            const QString part = cell ? cell->line(line) : QString();
            // The last argument forbids cutting: a text wider than a declared column stays whole
            // and pushes the rest of its line to the right.
            text += part.leftJustified(columnWidth(matrix, column), QLatin1Char(' '), false);
            text += QLatin1Char(' ');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

int ReportsMatrixProcessor::columnWidth(const ReportsModelMatrix& matrix, int column)
{
    switch (g_matrixType) {
    case MatrixType_Fitted: return matrix.fittedColumnWidth(column);
    case MatrixType_Declared: return matrix.columnWidth(column);
    default: qWarning("invalid matrix type"); return 0;
    }
}

int ReportsMatrixProcessor::rowHeight(const ReportsModelMatrix& matrix, int row)
{
    switch (g_matrixType) {
    case MatrixType_Fitted: return matrix.fittedRowHeight(row);
    case MatrixType_Declared: return matrix.rowHeight(row);
    default: qWarning("invalid matrix type"); return 0;
    }
}

} // namespace Reports
