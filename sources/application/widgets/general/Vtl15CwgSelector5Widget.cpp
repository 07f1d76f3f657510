/*
 * Draws five shares as a pie, with labels on the sectors that are wide enough. setPercentages
 * turns the shares into whole degrees that add up to a full turn, resizeEvent prepares the
 * gradient brushes for the current size, and paintEvent combines both. Qt delivers a resize event
 * before a widget is first shown, so the brushes are ready for the first paint.
 */
#include "Vtl15CwgSelector5Widget.h"

#include "Vtl15CegColorModifier.h"

#include <QtCore/QLineF>
#include <QtCore/QLocale>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <QtCore/QVector>

#include <algorithm>

namespace Vtl15 {

namespace {

struct Sector
{
    // Only marked for translation here; labelText() translates it at each call.
    const char* label;
    // Colours without an alpha byte: QColor's QRgb constructor ignores alpha and makes them
    // opaque.
    QRgb first;
    QRgb second;
};

constexpr std::array<Sector, Vtl15CwgSelector5Widget::kSectorCount> kSectors = {{
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgSelector5Widget", "P1"), 0x428d8d, 0x6caaab},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgSelector5Widget", "P2"), 0xaa753c, 0xba835f},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgSelector5Widget", "P3"), 0x347894, 0x35528c},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgSelector5Widget", "P4"), 0xa5353b, 0x76363c},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgSelector5Widget", "Free"), 0x9095a3, 0x7a808d},
}};

// Below this the memory counts as fully shared out.
constexpr double kNothingFreePercent = 0.05;
constexpr int kFullTurn = 360;
constexpr int kShadeAlpha = 106;
const QColor kOutlineColor(233, 233, 237);
constexpr int kOutlineWidth = 2;
constexpr int kLabelInset = 25;
const QRect kLabelBox(-60, -30, 120, 60);

// The colour a brush paints at a pixel over the background: the shade fades the face into
// what lies behind the pie.
QColor paintedAt(const QBrush& brush, const QPoint& pixel, const QColor& background)
{
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(background);
    QPainter painter(&dot);
    // Moves the wanted widget pixel onto the image's only pixel, so the gradient is sampled in
    // widget coordinates.
    painter.translate(-pixel);
    painter.fillRect(QRect(pixel, QSize(1, 1)), brush);
    painter.end();
    return dot.pixelColor(0, 0);
}

// White or black, whichever reads better where it reads worst among the faces.
QColor readableOn(const QVector<QColor>& faces)
{
    double white = 21.0;
    double black = 21.0;
    for (const QColor& face : faces) {
        white = std::min(white, Vtl15CegColorModifier::contrastRatio(Qt::white, face));
        black = std::min(black, Vtl15CegColorModifier::contrastRatio(Qt::black, face));
    }
    // A worst ratio of 4 for white and 5 for black picks black; a tie, as for an empty list, goes
    // to white.
    return white >= black ? QColor(Qt::white) : QColor(Qt::black);
}

int spanOf(double percent)
{
    // Cuts off the fraction: 33.3 percent is 119.88 degrees and becomes 119.
    return int(percent * kFullTurn / 100.0);
}

} // namespace

Vtl15CwgSelector5Widget::Vtl15CwgSelector5Widget(QWidget* parent)
    : QWidget(parent)
{
    setPercentages(20.0, 20.0, 20.0, 20.0);
}

Vtl15CwgSelector5Widget::~Vtl15CwgSelector5Widget() = default;

void Vtl15CwgSelector5Widget::setPercentages(double p1, double p2, double p3, double p4)
{
    m_percentages = {p1, p2, p3, p4, 100.0 - p1 - p2 - p3 - p4};
    m_spans[0] = spanOf(p1);
    m_spans[1] = spanOf(p2);
    m_spans[2] = spanOf(p3);
    const int taken = m_spans[0] + m_spans[1] + m_spans[2];
    // One sector takes the degrees lost to truncation so that the pie closes. Shares of 33.3,
    // 33.3, 33.3 and 0.1 leave nothing free, so the fourth gets 360 - 357 = 3 degrees; with 33.3,
    // 33.3, 0 and 0 the free sector gets 360 - 238 = 122. Shares above 100 in sum make the
    // remainder negative and count as nothing free.
    if (m_percentages[kFree] < kNothingFreePercent) {
        m_spans[kFree] = 0;
        m_spans[3] = kFullTurn - taken;
        m_percentages[kFree] = 0.0;
    } else {
        m_spans[3] = spanOf(p4);
        m_spans[kFree] = kFullTurn - taken - m_spans[3];
    }
    update();
}

QString Vtl15CwgSelector5Widget::labelText(int sector) const
{
    return tr(kSectors.at(size_t(sector)).label)
        + QStringLiteral("\n%1%").arg(QLocale().toString(percentage(sector), 'f', 1));
}

void Vtl15CwgSelector5Widget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuildBrushes();
}

void Vtl15CwgSelector5Widget::rebuildBrushes()
{
    const int w = width();
    const int h = height();
    const QPointF centre(w / 2, h / 2);
    QPointF focal(w / 3, h / 3);
    const int radius = std::min(w, h) / 4;
    const QLineF toFocal(centre, focal);
    const bool apart =
        !qFuzzyCompare(focal.x(), centre.x()) || !qFuzzyCompare(focal.y(), centre.y());
    // A focal point far from the centre is pulled back along the same line. At 600 x 200 it starts
    // at (200, 66), about 106 from the centre, and ends 50 from it.
    if (toFocal.length() > radius && apart) {
        QLineF moved = toFocal;
        moved.setLength(radius);
        focal = moved.p2();
    }
    for (size_t i = 0; i < kSectors.size(); ++i) {
        QRadialGradient gradient(centre, std::min(w, h), focal);
        gradient.setColorAt(0.0, QColor(kSectors[i].first));
        gradient.setColorAt(1.0, QColor(kSectors[i].second));
        gradient.setColorAt(1.0, QColor(0, 0, 0, kShadeAlpha));
        gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
        m_gradients[i] = gradient;
        m_brushes[i] = QBrush(m_gradients[i]);
    }
}

void Vtl15CwgSelector5Widget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(8);
    font.setWeight(QFont::Bold);
    painter.setFont(font);

    const int w = width();
    const int h = height();
    const int diameter = int(std::min(w, h) / 1.3);
    const QRectF square((w - diameter) / 2, (h - diameter) / 2, diameter, diameter);
    const QPointF centre(w / 2, h / 2);
    const QColor background = palette().color(backgroundRole());
    int start = 0;
    for (int i = 0; i < kSectorCount; ++i) {
        const int sweep = m_spans.at(size_t(i));
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(square, start, sweep);
        painter.fillPath(wedge, m_brushes.at(size_t(i)));
        painter.save();
        painter.setPen(
            QPen(kOutlineColor, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(wedge);
        painter.restore();

        painter.save();
        const int middle = sweep / 2 + start;
        painter.translate(centre);
        // QPainter rotates clockwise while arcTo counts counter-clockwise, hence the minus. The
        // second rotation turns the axes back so that the text stays upright.
        painter.rotate(-middle);
        // At 300 x 300 the label's centre lies 125 from the pie's centre, outside its radius of
        // 115, so part of the text can stand on the background.
        painter.translate(std::min(w, h) / 2 - kLabelInset, 0);
        painter.rotate(middle);
        if (sweep > kLabelledSpanDegrees) {
            // The text's centre and corners, where they lie on the sector.
            const QString text = labelText(i);
            const QRectF bounds = painter.boundingRect(kLabelBox, Qt::AlignCenter, text);
            QVector<QColor> faces;
            for (const QPointF& point : {bounds.center(), bounds.topLeft(), bounds.topRight(),
                                         bounds.bottomLeft(), bounds.bottomRight()}) {
                // The text bounds are in the shifted label coordinates, the wedge in widget
                // coordinates.
                const QPointF onWidget = painter.transform().map(point);
                if (wedge.contains(onWidget))
                    faces << paintedAt(m_brushes.at(size_t(i)), onWidget.toPoint(), background);
            }
            // No sampled point is on the sector, so the text is judged against the widget's
            // background.
            if (faces.isEmpty())
                faces << background;
            painter.setPen(readableOn(faces));
            painter.drawText(kLabelBox, Qt::AlignCenter, text);
        }
        painter.restore();
        start += sweep;
    }
}

} // namespace Vtl15
