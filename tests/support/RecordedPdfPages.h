#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QPageSize>
#include <QtGui/QPaintEngine>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextItem>
#include <QtGui/QTransform>

#include <algorithm>
#include <map>
#include <set>

namespace VtlTest {

// A PDF writer (A4, 150 dpi, as the user report saves) whose painting is recorded instead of
// written: per page the texts drawn (where their baseline starts, in device pixels), the lines
// and the images. Reads a page's grid back as a table of cells. Header-only.
class RecordedPdfPages final : public QPdfWriter
{
public:
    struct Text
    {
        QPointF at;
        QString text;
    };
    struct Page
    {
        QVector<Text> texts;
        QVector<QLineF> lines;
        QVector<QRectF> images;
    };

    RecordedPdfPages()
        : QPdfWriter(QString())
        , m_engine(this)
    {
        setResolution(kResolutionDpi);
        setPageSize(QPageSize(QPageSize::A4));
        m_pages.append(Page());
    }

    bool newPage() override
    {
        m_pages.append(Page());
        return true;
    }

    const QVector<Page>& pages() const { return m_pages; }

    // The cells of a page's table: the texts between the grid's lines row by row, the texts of
    // one cell joined from left to right and its lines by "\n". Empty when the page has no grid.
    QVector<QStringList> cells(int page) const
    {
        const Grid grid(m_pages.at(page));
        const int rowCount = std::max(int(grid.ys.size()) - 1, 0);
        const int columnCount = std::max(int(grid.xs.size()) - 1, 0);
        std::map<std::pair<int, int>, QVector<Text>> inCells;
        for (const Text& text : sortedTexts(page)) {
            const int row = grid.row(text.at.y());
            const int column = grid.column(text.at.x());
            if (row >= 0 && row < rowCount && column >= 0 && column < columnCount)
                inCells[{row, column}] << text;
        }
        QStringList empty;
        for (int column = 0; column < columnCount; ++column)
            empty << QString();
        QVector<QStringList> rows(rowCount, empty);
        for (auto& cell : inCells) {
            // The lines of a cell from top to bottom; a raised or lowered text (a subscript)
            // belongs to the line it stands in.
            QVector<Text>& texts = cell.second;
            QString joined;
            for (int first = 0; first < texts.size();) {
                if (first > 0)
                    joined += QLatin1Char('\n');
                int end = first + 1;
                while (end < texts.size()
                       && texts.at(end).at.y() - texts.at(first).at.y() < kLineTolerance)
                    ++end;
                std::sort(texts.begin() + first, texts.begin() + end,
                          [](const Text& a, const Text& b) { return a.at.x() < b.at.x(); });
                for (int i = first; i < end; ++i)
                    joined += texts.at(i).text;
                first = end;
            }
            rows[cell.first.first][cell.first.second] = joined;
        }
        return rows;
    }

    // The texts of a page drawn outside its table (above it: the head), in reading order.
    QStringList outsideTable(int page) const
    {
        const Grid grid(m_pages.at(page));
        QStringList texts;
        for (const Text& text : sortedTexts(page)) {
            const int row = grid.row(text.at.y());
            if (row < 0 || row >= int(grid.ys.size()) - 1)
                texts << text.text;
        }
        return texts;
    }

    static constexpr int kResolutionDpi = 150;
    // Less than a line of the report's table text apart, in device pixels.
    static constexpr qreal kLineTolerance = 8;

protected:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    // The vertical and horizontal lines of a page's grid.
    struct Grid
    {
        explicit Grid(const Page& page)
        {
            std::set<qreal> columns;
            std::set<qreal> rows;
            for (const QLineF& line : page.lines) {
                if (qFuzzyCompare(line.x1(), line.x2()))
                    columns.insert(line.x1());
                else if (qFuzzyCompare(line.y1(), line.y2()))
                    rows.insert(line.y1());
            }
            xs.assign(columns.begin(), columns.end());
            ys.assign(rows.begin(), rows.end());
        }
        // -1 before the first line; lines count - 1 and more after the last.
        int column(qreal x) const { return index(xs, x); }
        int row(qreal y) const { return index(ys, y); }
        static int index(const std::vector<qreal>& lines, qreal at)
        {
            return int(std::upper_bound(lines.begin(), lines.end(), at + kTolerance)
                       - lines.begin())
                - 1;
        }
        static constexpr qreal kTolerance = 0.01;
        std::vector<qreal> xs;
        std::vector<qreal> ys;
    };

    QVector<Text> sortedTexts(int page) const
    {
        QVector<Text> texts = m_pages.at(page).texts;
        std::stable_sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) {
            if (!qFuzzyCompare(a.at.y() + 1, b.at.y() + 1))
                return a.at.y() < b.at.y();
            return a.at.x() < b.at.x();
        });
        return texts;
    }

    class Engine final : public QPaintEngine
    {
    public:
        explicit Engine(RecordedPdfPages* pages)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_pages(pages)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override
        {
            page().images << m_transform.mapRect(rect);
        }
        void drawImage(const QRectF& rect, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
            page().images << m_transform.mapRect(rect);
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            page().texts << Text{m_transform.map(at), item.text()};
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                page().lines << m_transform.map(lines[i]);
        }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        Type type() const override { return QPaintEngine::User; }

    private:
        Page& page() { return m_pages->m_pages.last(); }

        RecordedPdfPages* m_pages;
        QTransform m_transform;
    };

    mutable Engine m_engine;
    QVector<Page> m_pages;
};

} // namespace VtlTest
