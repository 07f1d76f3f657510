/*
 * Fits the estimate display into the settings-controller interface: load ignores its arguments and
 * has the widget refresh from the presenter, while storing and populating leave the document
 * untouched.
 */
#include "EstimatedRecordingTimeWidgetController.h"

#include "EstimatedRecordingTimeWidget.h"

namespace Vtl {

EstimatedRecordingTimeWidgetController::EstimatedRecordingTimeWidgetController(
    EstimatedRecordingTimeWidget* widget)
    : m_widget(widget)
{
}

EstimatedRecordingTimeWidgetController::~EstimatedRecordingTimeWidgetController()
{
    // The QPointer is null once a parent has deleted the widget, so it is not deleted twice.
    delete m_widget.data();
}

void EstimatedRecordingTimeWidgetController::load(int, Vtl15::Vtl15Cps&)
{
    if (m_widget)
        m_widget->refresh();
}

void EstimatedRecordingTimeWidgetController::store(Vtl15::Vtl15Cps&) { }

void EstimatedRecordingTimeWidgetController::populate(Vtl15::Vtl15Cps&) { }

QString EstimatedRecordingTimeWidgetController::summary() const
{
    return QString();
}

void EstimatedRecordingTimeWidgetController::setChangeHandler(const ChangeHandler&) { }

QWidget* EstimatedRecordingTimeWidgetController::widget() const
{
    return m_widget;
}

} // namespace Vtl
