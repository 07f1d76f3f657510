/*
 * Fills the parts of the form on request and passes the marker box's toggles on as
 * signalMarkerToggled. The viewport works with a bare pointer while m_scene holds the shared one,
 * so the order of the steps matters in setScene and in the destructor.
 */
#include "Vtl15CwgAnalysisGeneralTab.h"

#include "Vtl15CwgeViewport.h"
#include "Vtl15IegeScene.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>

namespace Vtl15 {

Vtl15CwgAnalysisGeneralTab::Vtl15CwgAnalysisGeneralTab(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.checkBoxMarker, &QCheckBox::toggled, this,
            &Vtl15CwgAnalysisGeneralTab::signalMarkerToggled);
}

Vtl15CwgAnalysisGeneralTab::~Vtl15CwgAnalysisGeneralTab()
{
    // The viewport must not paint a scene that is released before it.
    if (m_ui.viewport)
        m_ui.viewport->setScene(nullptr);
}

void Vtl15CwgAnalysisGeneralTab::retranslateUi()
{
    // The base may ask before the form is built.
    if (m_ui.groupInfo == nullptr)
        return;
    m_ui.retranslateUi(this);
}

void Vtl15CwgAnalysisGeneralTab::setEventHtml(const QString& html)
{
    m_ui.textEdit_Event->setHtml(html);
}

void Vtl15CwgAnalysisGeneralTab::setInfoTitle(const QString& title)
{
    m_ui.groupInfo->setTitle(title);
}

void Vtl15CwgAnalysisGeneralTab::setMarker(bool visible, bool checked)
{
    // The earlier blocking state is kept and put back, so a block set by a caller outlasts this
    // call.
    const bool blocked = m_ui.checkBoxMarker->blockSignals(true);
    m_ui.checkBoxMarker->setChecked(checked);
    m_ui.checkBoxMarker->setVisible(visible);
    m_ui.checkBoxMarker->blockSignals(blocked);
    m_ui.lineMarker->setVisible(visible);
}

void Vtl15CwgAnalysisGeneralTab::showViewport(bool hasData)
{
    m_ui.stackedWidget->setCurrentIndex(hasData ? kPageViewport : kPageNoData);
}

void Vtl15CwgAnalysisGeneralTab::setScene(const QSharedPointer<Vtl15IegeScene>& scene)
{
    // The viewport changes over first: assigning m_scene may drop the last reference to the old
    // scene, which the viewport would otherwise still point at.
    m_ui.viewport->setScene(scene.data(), PlotType(0));
    m_scene = scene;
}

} // namespace Vtl15
