#include "Vtl15CwsStartup.h"

#include "VersionTexts.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 480;
constexpr int kHeightPx = 240;

QPixmap splashPicture()
{
    QPixmap picture(kWidthPx, kHeightPx);
    picture.fill(QColor(0x20, 0x2a, 0x3a));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(20);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, applicationTitle());
    return picture;
}

} // namespace

Vtl15CwsStartup::Vtl15CwsStartup()
    : QSplashScreen(splashPicture())
{
}

} // namespace Vtl15
