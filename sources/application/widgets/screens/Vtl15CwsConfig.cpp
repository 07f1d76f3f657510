#include "Vtl15CwsConfig.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwiConfiguration.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 1190;
constexpr int kHeightPx = 683;
constexpr int kMinimumWidthPx = 1180;
constexpr int kMinimumHeightPx = 683;

} // namespace

Vtl15CwsConfig::Vtl15CwsConfig(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsConfig"));
    resize(kWidthPx, kHeightPx);
    setMinimumSize(kMinimumWidthPx, kMinimumHeightPx);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_app_settings.png")));
    setStyleSheet(QString());
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_configuration = new Vtl15CwiConfiguration(this);
    m_configuration->setObjectName(QStringLiteral("widget"));
    layout->addWidget(m_configuration, 0, 0);
    setWindowTitle(tr("Program settings"));
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsConfig::retranslate()
{
    setWindowTitle(tr("Program settings"));
    if (m_configuration)
        m_configuration->retranslate();
}

void Vtl15CwsConfig::closeEvent(QCloseEvent* event)
{
    // The controller closes the screen's sub-window on this signal.
    emit destroyed(this);
    event->accept();
}

} // namespace Vtl15
