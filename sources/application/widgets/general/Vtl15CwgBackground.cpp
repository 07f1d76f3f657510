/*
 * Paints the work area from two pictures loaded once in the constructor. Each paint touches the
 * damaged rectangle alone: first the grey, then the picture, then the logo on top.
 */
#include "Vtl15CwgBackground.h"

#include "StartupPictures.h"

#include <QtGui/QPaintEvent>

// The pictures live in this static library; they are registered once, before the first
// background loads them.
static void initWorkAreaResources()
{
    // The macro declares an outside function, so it must be used outside any namespace.
    Q_INIT_RESOURCE(workarea);
}

namespace Vtl15 {

namespace {

const char* const kPicture = ":/pixmaps/application/background/background.png";
const char* const kLogo = ":/pixmaps/application/background/bg_logo.png";

} // namespace

QStringList Vtl15CwgBackground::picturePaths()
{
    // The static's initialiser runs on the first call only, before a path is handed out.
    static const bool registered = (initWorkAreaResources(), true);
    Q_UNUSED(registered)
    return {QString::fromLatin1(kPicture), QString::fromLatin1(kLogo)};
}

Vtl15CwgBackground::Vtl15CwgBackground(QWidget* parent)
    : QWidget(parent)
{
    const QStringList paths = picturePaths();
    m_picture = StartupPictures::takePixmap(paths.at(0));
    m_logo = StartupPictures::takePixmap(paths.at(1));
    // Qt no longer erases the background, so paintEvent must fill every damaged pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Vtl15CwgBackground::drawAnchored(const QPixmap& picture, const QPoint& corner,
                                      const QRect& damaged)
{
    const QRect area = QRect(corner, picture.size()).intersected(damaged);
    if (area.isEmpty())
        return;
    // The offset picks the matching part of the picture: corner (100, 50) and an area from (120,
    // 60) give (20, 10).
    m_painter.drawTiledPixmap(area, picture, area.topLeft() - corner);
}

void Vtl15CwgBackground::paintEvent(QPaintEvent* event)
{
    const QRect damaged = event->rect();
    // Negative in a widget smaller than the picture, whose left or top part is then cut off.
    const QPoint pictureCorner(width() - m_picture.width(), height() - m_picture.height());
    m_painter.begin(this);
    // The grey everywhere, under the picture too: its transparent parts show the field.
    m_painter.fillRect(damaged, QColor(kFieldColour));
    drawAnchored(m_picture, pictureCorner, damaged);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawAnchored(m_logo, QPoint(width() - m_logo.width(), height() - m_logo.height()), damaged);
    m_painter.end();
}

} // namespace Vtl15
