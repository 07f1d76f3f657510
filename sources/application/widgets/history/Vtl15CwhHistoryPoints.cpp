/*
 * Draws each history line as rows of tinted pictures, one row per plane, with an optional title
 * and a label for the hovered line. The base class calls drawData while it rebuilds its buffer;
 * drawData asks the projection for the times of each line and plane, takes the picture from
 * pointPixmap and merges times that fall on the same or the next pixel. markSize and
 * minimumLineHeight feed the base's hit test and row layout, so picture size and title height also
 * decide where clicks land. Tool tips bypass the buffer and are shown directly on mouse moves.
 */
#include "Vtl15CwhHistoryPoints.h"

#include "CommonRepresentationsClamps.h"
#include "HistoryLogging.h"
#include "Vtl15CegDateTimeFormater.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vtl15 {

namespace {

// The same picture as plane 0, so the clickable size given by markSize matches the drawn dot.
const QString kDotFile = QStringLiteral(":pixmaps/modules/analysis/dot/dot.png");

// One plane's picture: its file, its tint (the line's own colour when useLineColor is set) and
// its offset from the mark's pixel and the line's centre.
struct PlaneRow
{
    const char* file;
    bool useLineColor;
    QRgb tint;
    int dx;
    int dy;
};

// The row index is the plane number given to pointPixmap and lineDots, and also the drawing order,
// with later planes over earlier ones. An offset of -5, -5 puts the picture for pixel 100 on a
// line at y 50 at 95, 45.
constexpr std::array<PlaneRow, Vtl15CwhHistoryPoints::kPlaneCount> kPlanes = {{
    {":pixmaps/modules/analysis/dot/dot.png", true, 0, -5, -5},
    {":pixmaps/modules/analysis/dot/arrow.png", false, 0xff0000ff, 0, -15},
    {":pixmaps/modules/analysis/dot/selector.png", false, 0xffff8a00, -12, -12},
    {":pixmaps/modules/analysis/dot/selector.png", false, 0xffffffff, -12, -12},
    {":pixmaps/modules/analysis/dot/marker.png", false, 0xffffffff, -5, -5},
}};

// The space between a line's title and its marks.
constexpr int kTitleMarginPx = 5;
// The plane whose picture carries the hover label.
constexpr int kLabelPlane = 2;
// The hover label keeps clear of the titles at the left and of the right border.
constexpr int kLabelLeftLimitPx = 110;
constexpr int kLabelRightMarginPx = 5;
constexpr int kLabelPaddingPx = 10;
constexpr int kLightenPercent = 150;

const QColor kLabelPen(QStringLiteral("#5c5d63"));
const QColor kLabelBrush(QStringLiteral("#e4e7ed"));

} // namespace

Vtl15CwhHistoryPoints::Vtl15CwhHistoryPoints(int lineStacking, QObject* parent,
                                             QAbstractSlider* verticalSlider)
    : Vtl15CwhHistory(lineStacking, parent, verticalSlider)
{
}

Vtl15CwhHistoryPoints::~Vtl15CwhHistoryPoints() = default;

double Vtl15CwhHistoryPoints::markSize() const
{
    // Read once and kept for the whole process; the base constructor has registered the resources
    // by then. A picture that fails to load has width 0, and then no line can be hit.
    static const int width = QImage(kDotFile).width();
    return width;
}

QPixmap Vtl15CwhHistoryPoints::tintPixmap(const QString& file, const QColor& tint)
{
    QImage image(file);
    if (image.isNull()) {
        // The null pixmap returned here makes drawData skip the plane.
        qCWarning(lcWidgetsHistory) << "picture not found:" << file;
        return QPixmap();
    }
    // With an indexed image only the colour table has to be tinted, not each pixel.
    if (image.format() != QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_Indexed8);
    QVector<QRgb> table = image.colorTable();
    for (QRgb& entry : table) {
        if (entry == 0)
            continue;
        // Each channel is scaled by the tint, then brightened: 100 with a tint of 128 gives 50,
        // and about 75 after lighter. Transparency comes from the picture; the tint's alpha is not
        // used.
        const QColor tinted(qRed(entry) * tint.red() / 256, qGreen(entry) * tint.green() / 256,
                            qBlue(entry) * tint.blue() / 256, qAlpha(entry));
        entry = tinted.lighter(kLightenPercent).rgba();
    }
    image.setColorTable(table);
    return QPixmap::fromImage(image);
}

QPixmap Vtl15CwhHistoryPoints::widenPixmap(const QPixmap& source)
{
    QPixmap wide(source.width() + 1, source.height());
    // A new pixmap has undefined content, so it is cleared before the two copies, one pixel apart,
    // are drawn.
    wide.fill(Qt::transparent);
    QPainter painter(&wide);
    painter.drawPixmap(0, 0, source);
    painter.drawPixmap(1, 0, source);
    return wide;
}

Vtl15CwhHistoryPoints::PlanePicture Vtl15CwhHistoryPoints::pointPixmap(uint line, int plane) const
{
    // Checked before the plane is used as an index into kPlanes.
    if (plane < 0 || plane >= kPlaneCount) {
        qCWarning(lcWidgetsHistory) << "Unknown plane";
        return PlanePicture();
    }
    if (!projection())
        return PlanePicture();
    const PlaneRow& row = kPlanes[static_cast<size_t>(plane)];
    const QColor tint =
        row.useLineColor ? projection()->lineColor(line) : QColor::fromRgba(row.tint);
    return PlanePicture{tintPixmap(QLatin1String(row.file), tint), QPoint(row.dx, row.dy)};
}

int Vtl15CwhHistoryPoints::titleHeight()
{
    QTextDocument document;
    document.setDocumentMargin(0);
    // Measures a sample text, so the height is the same for every line, whatever its name.
    document.setHtml(QStringLiteral("XX"));
    return static_cast<int>(kTitleMarginPx + document.size().height());
}

double Vtl15CwhHistoryPoints::minimumLineHeight() const
{
    // A title ends kTitleMarginPx above its line's marks (half a mark above the line) and starts
    // titleHeight() + kTitleMarginPx above the line; the marks of the line above end half a mark
    // below that line.
    return std::max(kMinimumLineHeightPx, titleHeight() + markSize());
}

void Vtl15CwhHistoryPoints::drawData(QPainter& painter, const Vtl15CmtDateTimeRange& visible)
{
    Vtl15ImaHistoryProjection* lines = projection();
    if (!lines)
        return;
    QTextDocument document;
    document.setDocumentMargin(0);
    const int titleHeight = Vtl15CwhHistoryPoints::titleHeight();

    painter.setWorldMatrixEnabled(false);
    // Pixels are counted from time 0 and the left edge is subtracted afterwards, so panning does
    // not change which times share a pixel. At scale 0.01 the times 12345 and 12399 are both pixel
    // 123; with begin 10000 and an offset of -5 they are drawn at 123 - 5 - 100 = 18.
    const qint64 beginPixel = static_cast<qint64>(toUnsigned(visibleBegin() * timeScale()));
    const int width = viewportRect().width();
    const uint count = lines->lineCount();
    const bool titled = showsLineTitles();
    for (uint i = 0; i < count; ++i) {
        const double y = lineY(static_cast<int>(i));
        if (titled) {
            document.setHtml(QStringLiteral(" ") + lines->lineName(i));
            painter.translate(0, y - titleHeight - kTitleMarginPx);
            document.drawContents(&painter);
            // Undoes the title's translation; otherwise the marks and the following titles would
            // be shifted.
            painter.resetTransform();
        }

        for (int p = 0; p < kPlaneCount; ++p) {
            const PlanePicture picture = pointPixmap(i, p);
            const QVector<Vtl15CmtDateTime> times = lines->lineDots(visible, i, p, width);
            if (times.isEmpty() || picture.pixmap.isNull())
                continue;
            QPixmap widened;
            const int markY = static_cast<int>(y + picture.offset.y());
            auto pixelOf = [this](const Vtl15CmtDateTime& t) {
                return static_cast<qint64>(
                    toUnsigned(static_cast<double>(t.nanoseconds()) * timeScale()));
            };
            bool drawn = false;
            qint64 lastDrawn = 0;
            qint64 firstDrawn = 0;
            // Only neighbouring entries are compared, so merging relies on times in ascending
            // order. Pixels 10, 10, 11, 11, 12 give one widened picture at 10 and a plain one at
            // 12.
            for (int k = 0; k < times.size(); ++k) {
                const qint64 pixel = pixelOf(times[k]);
                // Skips the remaining times on the second pixel of a widened picture.
                if (drawn && pixel == lastDrawn)
                    continue;
                int next = k + 1;
                while (next < times.size() && pixelOf(times[next]) == pixel)
                    ++next;
                const int x = static_cast<int>(pixel + picture.offset.x() - beginPixel);
                if (!drawn)
                    firstDrawn = pixel;
                drawn = true;
                if (next < times.size() && pixelOf(times[next]) == pixel + 1) {
                    // Two neighbouring pixels take one picture one pixel wider.
                    if (widened.isNull())
                        widened = widenPixmap(picture.pixmap);
                    painter.drawPixmap(x, markY, widened);
                    lastDrawn = pixel + 1;
                    // The entry at next is already covered by the widened picture, so the loop
                    // goes on after it; the plain case steps back by one so that the loop
                    // continues with next.
                    k = next;
                } else {
                    painter.drawPixmap(x, markY, picture.pixmap);
                    lastDrawn = pixel;
                    k = next - 1;
                }
            }
            // The label needs at least one mark drawn in this plane; a hovered line without any
            // gets none.
            if (p == kLabelPlane && drawn && static_cast<int>(i) == hoveredLine()) {
                // Midpoint of the first and last mark. Halving before adding keeps the sum of two
                // large pixel counts from overflowing: 100 and 200 give 50 + 100 = 150.
                const double x = firstDrawn / 2 + lastDrawn / 2 + picture.offset.x() - beginPixel;
                drawHoverLabel(painter, i, x, y - titleHeight - 10);
            }
        }
    }
}

void Vtl15CwhHistoryPoints::drawHoverLabel(QPainter& painter, uint line, double x, double y)
{
    // The projection is not checked here because drawData, the caller, has already done so.
    const QString text = projection()->lineSummary(line);
    // Saved and restored so that the label's font, pen and brush do not stay on the painter shared
    // with the marks.
    painter.save();
    QFont font(QStringLiteral("Arial"), 8);
    font.setWeight(0);
    painter.setFont(font);
    painter.setPen(kLabelPen);
    painter.setBrush(QBrush(kLabelBrush, Qt::SolidPattern));
    // Measured with the painter's font, so the font has to be set before this call.
    const QRectF bounds = painter.boundingRect(
        QRectF(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    QRectF box(QPointF(x, y), bounds.size() + QSizeF(kLabelPaddingPx, kLabelPaddingPx));
    const int width = viewportRect().width();
    // The left limit goes first, and a box moved by it is not tested against the right border. In
    // a width of 600 px, an 80 px box at 560 moves to 600 - 80 - 5 = 515.
    if (box.left() < kLabelLeftLimitPx)
        box.moveLeft(kLabelLeftLimitPx);
    else if (box.right() + kLabelRightMarginPx > width)
        box.moveLeft(width - box.width() - kLabelRightMarginPx);
    painter.drawRoundedRect(box, 0, 0);
    painter.drawText(QPoint(static_cast<int>(box.x() + 5), static_cast<int>(box.y() + 17)), text);
    painter.restore();
}

QString Vtl15CwhHistoryPoints::toolTipText(double time, quint8 clampType) const
{
    // The sum is unsigned and wraps, so a negative integer shift still subtracts: 1000 with a
    // shift of -200 gives 800.
    const quint64 shifted =
        toUnsigned(time) + static_cast<quint64>(currentSelection()->timeShift());
    QString text = Vtl15CegDateTimeFormater::formatAs(Vtl15CmtDateTime(shifted), 0);
    if (clampType != 0) {
        text += QStringLiteral(" (%1)").arg(
            QString::fromStdString(CommonRepresentations::clampDisplayName(clampType)));
    }
    return text;
}

void Vtl15CwhHistoryPoints::showToolTip(const QPoint& globalPos, double time, quint8 clampType)
{
    if (!viewport())
        return;
    // Called from the base's mouseMove, so the text follows the cursor without a new picture.
    QToolTip::showText(globalPos, toolTipText(time, clampType), viewport());
}

} // namespace Vtl15
