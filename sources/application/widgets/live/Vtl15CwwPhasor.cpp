#include "Vtl15CwwPhasor.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CwvPhasor.h"

#include <QtWidgets/QGridLayout>

namespace Vtl15 {

namespace {

constexpr int kMinimumHeight = 660;

} // namespace

Vtl15CwwPhasor::Vtl15CwwPhasor(QWidget* parent)
    : Vtl15Iww(parent)
{
}

void Vtl15CwwPhasor::setupControls()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwwPhasor"));
    setMinimumSize(0, kMinimumHeight);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_view = new Vtl15CwvPhasor(this);
    m_view->setObjectName(QStringLiteral("view"));
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(m_view->sizePolicy().hasHeightForWidth());
    m_view->setSizePolicy(policy);
    m_view->setFocusPolicy(Qt::TabFocus);
    m_view->setStyleSheet(QString());
    grid->addWidget(m_view, 0, 0);
    connect(&Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor(),
            SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
}

void Vtl15CwwPhasor::updateView()
{
    if (m_view && isVisible())
        m_view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwPhasor::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor());
}

void Vtl15CwwPhasor::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    if (!hasChildObjects())
        setupControls();
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
