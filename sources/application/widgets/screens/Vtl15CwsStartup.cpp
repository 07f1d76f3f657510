#include "Vtl15CwsStartup.h"

#include "HeuristicMask.h"
#include "ScreenPictures.h"
#include "StartupPictures.h"

#include <QtGui/QBitmap>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kBarStretch = 15;

} // namespace

QString Vtl15CwsStartup::picturePath(QLocale::Country country)
{
    return QStringLiteral(":/pixmaps/application/splash/%1.png")
        .arg(country == QLocale::Poland ? QStringLiteral("Vantrelka") : QStringLiteral("Vantrel"));
}

Vtl15CwsStartup::Vtl15CwsStartup()
    : QSplashScreen(QPixmap(), Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Vtl15CwsStartup"));
    setWindowTitle(QStringLiteral("Startup splash screen"));
    resize(kWidthPx, kHeightPx);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("vboxLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setVerticalStretch(kBarStretch);
    m_bar->setSizePolicy(policy);
    m_bar->setValue(0);
    m_bar->setAlignment(Qt::AlignHCenter);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(kBarHeightPx);
    column->addWidget(m_bar);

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
