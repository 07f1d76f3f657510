#pragma once

#include <QtCore/QString>

namespace Reports {

class ReportsModelMatrix;

// Lays out a text-report table as fixed-width text (each cell left-justified in its column,
// columns separated by one blank, one text line per line of a row) and keeps the line width of
// the plain-text reports. The line width and the size mode are process-wide and unguarded: use
// them on the thread that writes the text reports.
class ReportsMatrixProcessor
{
public:
    // How columns and rows are sized: fitted to their texts (at least the declared size) or the
    // declared sizes only.
    enum MatrixType : int {
        MatrixType_Fitted = 0,
        MatrixType_Declared = 1
    };
    static constexpr int kDefaultLineWidth = 80;

    virtual ~ReportsMatrixProcessor() = default;

    static int lineWidth();
    static void setLineWidth(int width);

    // The whole table; another size mode than 0 and 1 gives the warning "invalid matrix type"
    // (once per row) and no lines.
    static QString matrixText(const ReportsModelMatrix& matrix, int matrixType);
    // The lines of one row, each ended by a line feed; empty for a row outside the table.
    static QString rowText(const ReportsModelMatrix& matrix, unsigned row);
    // Sizes by the size mode of the last layout; 0 for an invalid mode.
    static int columnWidth(const ReportsModelMatrix& matrix, int column);
    static int rowHeight(const ReportsModelMatrix& matrix, int row);
};

} // namespace Reports
