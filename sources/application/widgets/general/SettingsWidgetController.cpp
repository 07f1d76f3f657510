/*
 * Passes the list controller's handler and widget requests on to its adapter, which must not be
 * null.
 */
#include "SettingsWidgetController.h"

namespace Vtl {

ListSettingsWidgetController::ListSettingsWidgetController(std::unique_ptr<WidgetAdapter> adapter)
    : m_adapter(std::move(adapter))
{
}

ListSettingsWidgetController::~ListSettingsWidgetController() = default;

void ListSettingsWidgetController::setChangeHandler(const ChangeHandler& handler)
{
    // The handler is captured by copy, so the caller's object may go away; an empty one makes
    // changes do nothing.
    m_adapter->setChangeHandler([handler](int) {
        if (handler)
            handler();
    });
}

QWidget* ListSettingsWidgetController::widget() const
{
    return m_adapter->widget();
}

RawSettingsWidgetController::RawSettingsWidgetController(QWidget* widget)
    : m_widget(widget)
{
}

} // namespace Vtl
