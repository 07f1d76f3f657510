#include "Vtl15CdfApplication.h"

#include "Vtl15CagPresenterConfiguration.h"

namespace Vtl15 {

Vtl15CdfApplication::Vtl15CdfApplication(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfApplication::retranslate()
{
    if (!hasChildObjects())
        return;
    m_ui.retranslateUi(this);
}

void Vtl15CdfApplication::refresh()
{
    if (!hasChildObjects())
        return;
    m_ui.widget_1->refresh();
    m_ui.widget_2->refresh();
    m_ui.widget_3->refresh();
    m_ui.widget_4->refresh();
}

void Vtl15CdfApplication::reloadFromPresenter()
{
    m_configuration = *Vtl15CagPresenterConfiguration::instance()->configuration();
    refresh();
}

void Vtl15CdfApplication::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects()) {
        // The form has no size of its own: set up on the first show, it keeps the page's size.
        m_ui.setupUi(this);
        reloadFromPresenter();
    }
    m_ui.widget_2->setFocus(Qt::OtherFocusReason);
    refresh();
}

} // namespace Vtl15
