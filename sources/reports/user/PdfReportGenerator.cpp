/*
 * Prints the user report to a paged device: logo, head lines and legend first, then a table that
 * may be wider and longer than a page. print() picks the device, and printPages() draws the head
 * and hands the rest of the page to PagedTable. The table must be laid out before it is painted:
 * the layout fixes column widths, header widths and row heights that painting relies on. Wide
 * tables are cut into groups of columns, and each block of rows is printed for all groups before
 * the next block starts. Rows are read once, in order, through a buffer that is emptied as pages
 * are done.
 */
#include "PdfReportGenerator.h"

#include "SaveFileCommit.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Reports {

namespace {

// Sizes in points; those not used as font sizes are turned into device units by dpi / 72, so 1 pt
// of padding at 720 dpi is 10 units.
constexpr qreal kTablePointSize = 8;
constexpr qreal kHeadPointSize = 9;
constexpr qreal kCellPaddingPt = 1;
constexpr qreal kGridLinePt = 0.5;
// Black text on it reads at far more than 4.5:1.
const QColor kHeaderBackground(0xe8, 0xe8, 0xe8);
constexpr qreal kHeadGapPt = 8;
// The paper's edge the report keeps away from, whatever margins the device has.
constexpr qreal kMinimumMarginMm = 10;
constexpr qreal kPointsPerInch = 72;
constexpr qreal kMillimetresPerInch = 25.4;
// A logo's pixels are printed at the size a screen shows them.
constexpr qreal kLogoPixelsPerInch = 96;
// The logo takes at most this share of the printed height, which leaves room for the head below
// it.
constexpr qreal kLogoPageShare = 0.25;
// The column widths come from the header and the first rows; a later wider cell wraps inside its
// column, so the table is read once.
constexpr int kWidthSampleRows = 200;
// Room for one more digit than the widest sampled cell.
const QChar kWidthSlackCharacter = QLatin1Char('0');
// A header's longest word widens its column up to this many digits; a longer word wraps.
constexpr int kHeaderWidthDigits = 10;

// One table row as printed: its cells, its height and the columns whose text wraps.
struct PrintedRow
{
    // The cells are filled on reading; the height and the wrapped columns follow from measure(),
    // which needs the final column widths.
    QStringList cells;
    qreal height = 0;
    std::vector<int> wrapped;
};

// Lays the table out once and paints it page by page (see PdfReportGenerator).
class PagedTable
{
public:
    using RowText = std::function<QStringList(int row)>;
    using Continue = std::function<bool(int rowsDone)>;

    // The device, the painter and whatever rowText refers to are used until painting ends, so they
    // must outlive the table.
    PagedTable(QPagedPaintDevice& device, QPainter& painter, const QRectF& area, int rows,
               int fixed, const QStringList& headers, int ownHeaders, RowText rowText)
        : m_device(device)
        , m_painter(painter)
        , m_area(area)
        , m_rows(rows)
        , m_fixed(fixed)
        , m_rowText(std::move(rowText))
        , m_metrics(QFont(), &device)
    {
        m_font.setPointSizeF(kTablePointSize);
        // Replaces the metrics of the default font from the initializer list. Measuring against
        // the device gives widths in its own units, the same ones the painter draws in.
        m_metrics = QFontMetricsF(m_font, &device);
        m_padding = kCellPaddingPt * device.logicalDpiX() / kPointsPerInch;
        m_gridLine = kGridLinePt * device.logicalDpiX() / kPointsPerInch;
        m_lineHeight = m_metrics.height();
        for (int column = 0; column < headers.size(); ++column) {
            auto header = std::make_unique<QTextDocument>();
            // Without the paint device the header would be laid out at another resolution than the
            // one it is painted at.
            header->documentLayout()->setPaintDevice(&device);
            header->setDefaultFont(m_font);
            // The table adds its own padding, so the document's default margin would shift the
            // text and widen the column.
            header->setDocumentMargin(0);
            if (column < ownHeaders)
                header->setPlainText(headers.at(column));
            else
                header->setHtml(headers.at(column));
            m_headers.push_back(std::move(header));
        }
    }

    // Measures the columns over the first rows and cuts them into pages of columns; false when
    // cancelled.
    bool layOut(const std::function<bool()>& shouldContinue)
    {
        const int columns = int(m_headers.size());
        std::vector<qreal> widths(size_t(columns), 0);
        const int sampled = std::min(m_rows, kWidthSampleRows);
        for (int row = 0; row < sampled; ++row) {
            if (!shouldContinue())
                return false;
            // The sampled rows stay in the buffer for paint(), so they are not read a second time.
            // Their heights have to wait until the widths are known.
            PrintedRow printed;
            printed.cells = m_rowText(row);
            for (int column = 0; column < columns && column < printed.cells.size(); ++column)
                widths[size_t(column)] = std::max(
                    widths[size_t(column)], m_metrics.horizontalAdvance(printed.cells.at(column)));
            m_buffer.push_back(std::move(printed));
        }
        const qreal slack = m_metrics.horizontalAdvance(kWidthSlackCharacter);
        const qreal headerLimit = slack * kHeaderWidthDigits;
        m_widths.resize(size_t(columns));
        for (int column = 0; column < columns; ++column) {
            // A column with no text in the sample gets no slack here; its header or the one-digit
            // minimum decides the width.
            const qreal cells = widths[size_t(column)] > 0 ? widths[size_t(column)] + slack : 0;
            // With a digit 10 units wide, a widest cell of 45 and a longest header word of 130:
            // the cells ask for 55, the header is held to 100, so the text width is 100 before
            // padding.
            const qreal text = std::max(
                {cells, std::min(longestWord(*m_headers[size_t(column)]), headerLimit), slack});
            m_widths[size_t(column)] = text + 2 * m_padding;
        }
        // Has to come before the headers and rows are measured, as it may narrow columns, and
        // narrower columns mean more wrapped lines and greater heights.
        cutIntoParts();
        for (int column = 0; column < columns; ++column)
            m_headers[size_t(column)]->setTextWidth(textWidth(column));
        for (PrintedRow& row : m_buffer)
            measure(row);
        return true;
    }

    // Paints the table from top on the current page; continues after every block of rows with
    // the number of rows done, and stops when it answers false.
    bool paint(qreal top, const Continue& goOn)
    {
        // The painter still carries the font of the head lines, while all widths were measured
        // with the table's font.
        m_painter.setFont(m_font);
        m_painter.setPen(Qt::black);
        qreal headerHeight = 0;
        // The highest header of all column groups is reserved, so one block of rows fits on the
        // page of every group, although each group paints its header at its own height.
        for (const Part& part : m_parts)
            headerHeight = std::max(headerHeight, this->headerHeight(part));
        int next = 0;
        bool firstBlock = true;
        // An empty table still shows its header row.
        while (firstBlock || next < m_rows) {
            // Later blocks each begin a new page. The first one does so just when something stands
            // above it and the header plus one row no longer fit: top 950, header 40 and row 20
            // pass a bottom of 1000. At the top of a page, moving on would gain nothing.
            if (!firstBlock
                || (top > m_area.top()
                    && top + headerHeight + rowHeightAt(next) > m_area.bottom())) {
                if (!m_device.newPage())
                    return false;
                top = m_area.top();
            }
            // As many rows as fit under the highest header; a row taller than a page goes alone.
            std::vector<const PrintedRow*> block;
            qreal height = 0;
            const qreal room = m_area.bottom() - top - headerHeight;
            while (next < m_rows) {
                // A negative count asks whether to continue without reporting any row as done.
                if (!goOn(-1))
                    return false;
                const qreal rowHeight = rowHeightAt(next);
                // With room for 100 and rows of 40 each, two are taken and the third waits for the
                // next block. An empty block accepts any row, so each pass moves forward and the
                // loop ends.
                if (!block.empty() && height + rowHeight > room)
                    break;
                // The pointers stay valid while further rows are read, because appending to a
                // deque does not move its elements; a vector could move them. Rows are dropped
                // from the front after the block is painted.
                block.push_back(&rowAt(next));
                height += rowHeight;
                ++next;
            }
            for (size_t part = 0; part < m_parts.size(); ++part) {
                if (part > 0) {
                    if (!m_device.newPage())
                        return false;
                }
                // Just the first group shares its page with the head; the others start at the top
                // of a page of their own.
                paintPart(m_parts[part], part == 0 ? top : m_area.top(), block);
            }
            // The rows are painted on every page of the block: their buffer is no longer needed.
            while (m_buffer.size() > 0 && m_bufferFirst < next) {
                m_buffer.pop_front();
                ++m_bufferFirst;
            }
            firstBlock = false;
            // Reported after all column groups of the block are on paper; for an empty table the
            // count is 0.
            if (!goOn(next))
                return false;
        }
        return true;
    }

private:
    // The columns of a page: the fixed ones, then the value columns first to end.
    struct Part
    {
        // A half-open range: end is the column after the last one, and first == end means no value
        // columns.
        int first = 0;
        int end = 0;
    };

    // The width of a header's longest word: its column is made that wide (up to a limit), and
    // the header wraps between its words.
    static qreal longestWord(QTextDocument& header)
    {
        // At a width of 1 with breaks between words alone, every word gets a line of its own, so
        // the ideal width is that of the longest word.
        QTextOption option = header.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        header.setDefaultTextOption(option);
        header.setTextWidth(1);
        const qreal width = header.idealWidth();
        // Breaking inside words is allowed again, as a word wider than the column limit has to
        // wrap. The text width of 1 stays until layOut() sets the real one.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        header.setDefaultTextOption(option);
        return width;
    }

    // The column width without padding, at least 1 so that wrapping has a positive width to work
    // with.
    qreal textWidth(int column) const
    {
        return std::max(m_widths[size_t(column)] - 2 * m_padding, qreal(1));
    }

    // Fills pages from left to right. With an area of 500 and two fixed columns of 50 each, 400
    // remain; five value columns of 150 then give the groups 2 to 3, 4 to 5, and 6 alone.
    void cutIntoParts()
    {
        const int columns = int(m_widths.size());
        qreal fixedWidth = 0;
        for (int column = 0; column < m_fixed && column < columns; ++column)
            fixedWidth += m_widths[size_t(column)];
        // Fixed columns that would take most of every page are printed once, as any other.
        if (fixedWidth > m_area.width() / 2) {
            // With no fixed columns left, the loops below start at column 0 and the former fixed
            // ones are cut up like the rest.
            m_fixed = 0;
            fixedWidth = 0;
        }
        m_fixed = std::min(m_fixed, columns);
        const qreal room = m_area.width() - fixedWidth;
        // A column wider than a page is narrowed to the room there is, so each one fits on some
        // page and its long cells wrap.
        for (int column = m_fixed; column < columns; ++column)
            m_widths[size_t(column)] = std::min(m_widths[size_t(column)], room);
        Part part{m_fixed, m_fixed};
        qreal used = 0;
        for (int column = m_fixed; column < columns; ++column) {
            if (part.end > part.first && used + m_widths[size_t(column)] > room) {
                m_parts.push_back(part);
                part = Part{column, column};
                used = 0;
            }
            used += m_widths[size_t(column)];
            part.end = column + 1;
        }
        // When all columns are fixed there is no value column to form a group, yet one empty group
        // is needed for the fixed columns to be printed.
        if (part.end > part.first || m_parts.empty())
            m_parts.push_back(part);
    }

    void measure(PrintedRow& row) const
    {
        // A row is at least one line high, even if all its cells are empty.
        qreal height = m_lineHeight;
        for (int column = 0; column < row.cells.size() && column < int(m_widths.size()); ++column) {
            const QString& cell = row.cells.at(column);
            const qreal width = textWidth(column);
            if (cell.isEmpty() || m_metrics.horizontalAdvance(cell) <= width)
                continue;
            row.wrapped.push_back(column);
            // The width and flags must match those of the wrapped drawing in paintPart(), or the
            // text would not fit the height reserved here.
            height = std::max(height,
                              m_metrics
                                  .boundingRect(QRectF(0, 0, width, m_area.height()),
                                                Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop,
                                                cell)
                                  .height());
        }
        row.height = height + 2 * m_padding;
    }

    // Reads on until the row is buffered: with first row 150 and 50 rows held, asking for row 200
    // reads one more. The row must lie below the row count and not before m_bufferFirst, as
    // dropped rows cannot be had again.
    const PrintedRow& rowAt(int row)
    {
        while (m_bufferFirst + int(m_buffer.size()) <= row) {
            PrintedRow printed;
            printed.cells = m_rowText(m_bufferFirst + int(m_buffer.size()));
            measure(printed);
            m_buffer.push_back(std::move(printed));
        }
        return m_buffer[size_t(row - m_bufferFirst)];
    }

    // Past the last row the height is 0, which lets paint() ask about row 0 of an empty table
    // without reading it.
    qreal rowHeightAt(int row) { return row < m_rows ? rowAt(row).height : 0; }

    qreal headerHeight(const Part& part) const
    {
        qreal height = 0;
        forEachColumn(part, [&](int column, qreal) {
            height = std::max(height, m_headers[size_t(column)]->size().height());
        });
        return height + 2 * m_padding;
    }

    // Gives each column of a page with its left edge, the fixed ones first. Background, headers,
    // cells and grid take their positions from here, which keeps them aligned.
    void forEachColumn(const Part& part, const std::function<void(int, qreal)>& body) const
    {
        qreal x = m_area.left();
        for (int column = 0; column < m_fixed; ++column) {
            body(column, x);
            x += m_widths[size_t(column)];
        }
        for (int column = part.first; column < part.end; ++column) {
            body(column, x);
            x += m_widths[size_t(column)];
        }
    }

    void paintPart(const Part& part, qreal top, const std::vector<const PrintedRow*>& block)
    {
        const qreal headerHeight = this->headerHeight(part);
        qreal right = m_area.left();
        // The last call leaves the right edge of the last column, where the background and the
        // grid lines end.
        forEachColumn(part, [&](int column, qreal x) { right = x + m_widths[size_t(column)]; });
        m_painter.fillRect(QRectF(m_area.left(), top, right - m_area.left(), headerHeight),
                           kHeaderBackground);
        forEachColumn(part, [&](int column, qreal x) {
            m_painter.save();
            // The document draws itself from the origin, so the painter is moved to the cell and
            // restored before the next one.
            m_painter.translate(x + m_padding, top + m_padding);
            m_headers[size_t(column)]->drawContents(&m_painter);
            m_painter.restore();
        });
        const qreal ascent = m_metrics.ascent();
        qreal y = top + headerHeight;
        std::vector<qreal> lines{top, y};
        for (const PrintedRow* row : block) {
            forEachColumn(part, [&](int column, qreal x) {
                const QString cell = row->cells.value(column);
                if (cell.isEmpty())
                    return;
                // Text on one line is drawn at a point, which is its baseline, hence the added
                // ascent; wrapped text is drawn into a rectangle that begins at the top.
                if (std::find(row->wrapped.begin(), row->wrapped.end(), column)
                    == row->wrapped.end())
                    m_painter.drawText(QPointF(x + m_padding, y + m_padding + ascent), cell);
                else
                    m_painter.drawText(QRectF(x + m_padding, y + m_padding, textWidth(column),
                                              row->height - 2 * m_padding),
                                       Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop, cell);
            });
            y += row->height;
            lines.push_back(y);
        }
        // The grid: a line under every row and between the columns.
        std::vector<QLineF> grid;
        forEachColumn(part, [&](int, qreal x) { grid.emplace_back(x, top, x, y); });
        grid.emplace_back(right, top, right, y);
        // The lines are the header's top and bottom and the bottom of each row, so 3 rows give 5
        // of them.
        for (qreal line : lines)
            grid.emplace_back(m_area.left(), line, right, line);
        m_painter.setPen(QPen(Qt::black, m_gridLine));
        m_painter.drawLines(grid.data(), int(grid.size()));
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    QRectF m_area;
    int m_rows = 0;
    int m_fixed = 0;
    RowText m_rowText;
    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_padding = 0;
    qreal m_gridLine = 0;
    qreal m_lineHeight = 0;
    std::vector<std::unique_ptr<QTextDocument>> m_headers;
    std::vector<qreal> m_widths;
    std::vector<Part> m_parts;
    std::deque<PrintedRow> m_buffer;
    // The table row held at the front of m_buffer; it must grow by one with every row dropped
    // there.
    int m_bufferFirst = 0;
};

// The device's page, kept at least kMinimumMarginMm from the paper's edges.
QRectF printedArea(const QPagedPaintDevice& device)
{
    // The device's width and height leave out its own margins, so just the missing part is taken
    // off. At 254 dpi, 10 dots per millimetre, a 4 mm margin lacks 6 mm or 60 dots, and a 15 mm
    // margin lacks nothing.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    const qreal dotsX = device.logicalDpiX() / kMillimetresPerInch;
    const qreal dotsY = device.logicalDpiY() / kMillimetresPerInch;
    const qreal left = std::max(kMinimumMarginMm - margins.left(), qreal(0)) * dotsX;
    const qreal top = std::max(kMinimumMarginMm - margins.top(), qreal(0)) * dotsY;
    const qreal right = std::max(kMinimumMarginMm - margins.right(), qreal(0)) * dotsX;
    const qreal bottom = std::max(kMinimumMarginMm - margins.bottom(), qreal(0)) * dotsY;
    return QRectF(left, top, device.width() - left - right, device.height() - top - bottom);
}

} // namespace

bool PdfReportGenerator::print(QPrinter& printer, const QString& logoPath,
                               const QString& temporaryPath,
                               const ReportAdditionalData& additionalData)
{
    Q_UNUSED(temporaryPath)
    bool printed = false;
    // A PDF file is written through a QSaveFile, so a cancelled or failed run leaves an existing
    // file in place. Any other output goes straight to the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QSaveFile file(printer.outputFileName());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            {
                // The inner block destroys the writer before the file it writes to is committed or
                // cancelled. Resolution and page layout are copied from the printer before
                // painting starts, as all measurements depend on them.
                QPdfWriter writer(&file);
                writer.setResolution(printer.resolution());
                writer.setPageLayout(printer.pageLayout());
                writer.setTitle(printer.docName().isEmpty() ? user().title() : printer.docName());
                writer.setCreator(printer.creator());
                printed = printPages(writer, logoPath, additionalData);
            }
            if (printed)
                printed = Vtl15::commitWhole(file);
            else
                file.cancelWriting();
        }
    } else {
        printed = printPages(printer, logoPath, additionalData);
    }
    setFinished();
    return printed;
}

bool PdfReportGenerator::printPages(QPagedPaintDevice& device, const QString& logoPath,
                                    const ReportAdditionalData& additionalData)
{
    const QRectF area = printedArea(device);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Common way out once painting has begun. A printer's job is aborted before the painter is
    // ended; for the PDF writer the cast gives null, and the caller discards the file.
    const auto stop = [&painter, &device] {
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        painter.end();
        return false;
    };

    const ITableData& data = table();
    // The HTML form gives an aggregated row's flags and time in its first column. Its columns are
    // asked with target 0: only the writer of HTML files leaves an event table's Waveform out.
    const WrittenColumns written = writtenColumns(data.columnCount(0), 1);
    qreal y = area.top();
    if (!logoPath.isEmpty() && QFileInfo(logoPath).isFile()) {
        const QImage logo(logoPath);
        if (!logo.isNull()) {
            // 192 x 96 pixels at 1200 dpi become 2400 x 1200 units. If a quarter of the area's
            // height is 900, the bound is 2400 x 900, and keeping the proportions gives 1800 x
            // 900.
            QSizeF size(logo.width() * device.logicalDpiX() / kLogoPixelsPerInch,
                        logo.height() * device.logicalDpiY() / kLogoPixelsPerInch);
            size = size.boundedTo(QSizeF(area.width(), area.height() * kLogoPageShare));
            const QSizeF shown = QSizeF(logo.size()).scaled(size, Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(area.left(), y), shown), logo);
            y += shown.height();
        }
    }
    QFont headFont;
    headFont.setPointSizeF(kHeadPointSize);
    painter.setFont(headFont);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& line :
         headerDataLines(additionalData) + headLines() + legendLines(written)) {
        const QRectF room(area.left(), y, area.width(), area.bottom() - y);
        // Measured against the whole area's height rather than the rest of the page, as the line
        // may move to the next page.
        const qreal height =
            painter
                .boundingRect(QRectF(room.topLeft(), QSizeF(area.width(), area.height())), line,
                              wrapping)
                .height();
        // A line already at the top stays there even if it is too high, since a new page would
        // offer no more room.
        if (y > area.top() && y + height > area.bottom()) {
            if (!device.newPage())
                return stop();
            y = area.top();
        }
        painter.drawText(QRectF(area.left(), y, area.width(), height), line, wrapping);
        y += height;
    }
    if (written.count() > 0) {
        // The gap separates the table from the head, so it is left out when nothing was printed
        // above.
        if (y > area.top())
            y += kHeadGapPt * device.logicalDpiY() / kPointsPerInch;
        QStringList headers;
        for (int column = 0; column < written.count(); ++column)
            headers << writtenHeader(written, column);
        PagedTable paged(device, painter, area, data.rowCount(), written.fixed, headers,
                         written.own,
                         [this, &written](int row) { return writtenRow(written, row); });
        if (!paged.layOut([this] { return shouldContinue(); }))
            return stop();
        const bool painted = paged.paint(y, [this](int rowsDone) {
            // The count becomes the index of the last finished row for rowDone(); 0 and -1 have no
            // such row and just ask about a cancel.
            return rowsDone > 0 ? rowDone(rowsDone - 1) : shouldContinue();
        });
        if (!painted)
            return stop();
    }
    // Ending the painter can still fail, and then the report does not count as printed.
    return painter.end();
}

} // namespace Reports
