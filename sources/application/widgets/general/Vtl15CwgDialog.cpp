#include "Vtl15CwgDialog.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwgWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace Vtl15 {

Vtl15CwgDialog::Vtl15CwgDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    // The derived dialog is not built yet: its texts come with this event.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LanguageChange));
}

void Vtl15CwgDialog::setHelpPage(const QString& page)
{
    m_helpPage = page;
}

QString Vtl15CwgDialog::helpPage() const
{
    return m_helpPage.isEmpty() ? Vtl15CwgWidget::inheritedHelpPage(this) : m_helpPage;
}

void Vtl15CwgDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Vtl15CwgDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handling would reject on Escape and press the default button on Return.
    QWidget::keyPressEvent(event);
}

} // namespace Vtl15
