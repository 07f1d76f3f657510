#include "Vtl15CwwMeasurements.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CwvMeasurements.h"

#include <QtWidgets/QGridLayout>

namespace Vtl15 {

Vtl15CwwMeasurements::Vtl15CwwMeasurements(QWidget* parent)
    : Vtl15Iww(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwwMeasurements"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    m_view = new Vtl15CwvMeasurements(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(m_view, 0, 0, 1, 1);
    connect(&Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements(),
            SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
}

void Vtl15CwwMeasurements::updateView()
{
    if (isVisible())
        m_view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwMeasurements::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements());
}

void Vtl15CwwMeasurements::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
