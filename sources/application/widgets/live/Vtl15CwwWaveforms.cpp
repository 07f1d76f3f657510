#include "Vtl15CwwWaveforms.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwvWaveforms.h"

#include <QtWidgets/QGridLayout>

namespace Vtl15 {

Vtl15CwwWaveforms::Vtl15CwwWaveforms(QWidget* parent)
    : Vtl15Iww(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwwWaveforms"));
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_view = new Vtl15CwvWaveforms(this);
    m_view->setObjectName(QStringLiteral("view"));
    grid->addWidget(m_view, 0, 0, 1, 1);

    const Vtl15CplWaveforms* model =
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    connect(model, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwWaveforms::slotUpdateWireVisibility);
    connect(model, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwWaveforms::slotUpdateWireVisibility);
    connect(model, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
    slotUpdateWireVisibility();
}

void Vtl15CwwWaveforms::updateView()
{
    if (isVisible())
        m_view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwWaveforms::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms());
}

void Vtl15CwwWaveforms::slotUpdateWireVisibility()
{
    m_view->setVisibleWires(Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms().wires());
    updateView();
}

void Vtl15CwwWaveforms::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
