/*
 * Gives composite widgets their styling, language updates and help page lookup. A widget without a
 * page asks the nearest program widget or dialog above it, whose own helpPage may in turn look
 * further up.
 */
#include "Vtl15CwgWidget.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwgDialog.h"

#include <QtCore/QEvent>

namespace Vtl15 {

Vtl15CwgWidget::Vtl15CwgWidget(QWidget* parent)
    : QWidget(parent)
{
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwgWidget::setHelpPage(const QString& page)
{
    m_helpPage = page;
}

QString Vtl15CwgWidget::helpPage() const
{
    return m_helpPage.isEmpty() ? inheritedHelpPage(this) : m_helpPage;
}

QString Vtl15CwgWidget::inheritedHelpPage(const QObject* object)
{
    // Starts at the parent, so the lookup from helpPage cannot return to the same widget; plain Qt
    // containers are passed over.
    for (QObject* up = object ? object->parent() : nullptr; up; up = up->parent()) {
        if (auto* widget = qobject_cast<Vtl15CwgWidget*>(up))
            return widget->helpPage();
        if (auto* dialog = qobject_cast<Vtl15CwgDialog*>(up))
            return dialog->helpPage();
    }
    return QString();
}

void Vtl15CwgWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Vtl15
