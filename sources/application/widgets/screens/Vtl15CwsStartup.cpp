#include "Vtl15CwsStartup.h"

#include "HeuristicMask.h"
#include "ScreenPictures.h"
#include "StartupPictures.h"

#include <QtGui/QBitmap>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace Vtl15 {

QString Vtl15CwsStartup::picturePath(QLocale::Country country)
{
    return QStringLiteral(":/pixmaps/application/splash/%1.png")
        .arg(country == QLocale::Poland ? QStringLiteral("Vantrelka") : QStringLiteral("Vantrel"));
}

Vtl15CwsStartup::Vtl15CwsStartup()
    : QSplashScreen(QPixmap(), Qt::FramelessWindowHint)
{
    m_ui.setupUi(this);

    registerScreenPictures();
    const QString path = picturePath(QLocale::system().country());
    const QPixmap picture = StartupPictures::takePixmap(path);
    if (picture.isNull())
        return;
    setPixmap(picture);
    // The picture's heuristic mask (clipped tight), as QPixmap::createHeuristicMask(true) gives;
    // found on the start-up picture worker when it decoded the picture the pixmap holds.
    const QImage image = picture.toImage();
    QImage mask = StartupPictures::takeMask(path, image.format());
    if (mask.isNull())
        mask = heuristicMask(image);
    setMask(QBitmap::fromImage(mask));
}

} // namespace Vtl15
