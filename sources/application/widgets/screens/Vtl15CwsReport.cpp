#include "Vtl15CwsReport.h"

#include "Vtl15IwiReport.h"

#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwsReport::Vtl15CwsReport(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsReport"));
    setWindowTitle(tr("Report"));
    // Closed, the screen goes and takes its sub-window with it: a screen merely hidden would stay
    // the front report screen and take the next report out of sight.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumWidthPx, kMinimumHeightPx);
}

Vtl15CwsReport::~Vtl15CwsReport()
{
    emit windowClosed();
}

void Vtl15CwsReport::updateTitle(const QString& title)
{
    if (title == windowTitle())
        return;
    setWindowTitle(title);
    emit signalTitleChanged();
}

void Vtl15CwsReport::setReport(Vtl15IwiReport* window)
{
    if (!window || window == m_window)
        return;
    if (m_window) {
        // The replaced report goes at once from sight and from the screen's signals: until its
        // deletion comes it could still close the screen that now shows the new one.
        disconnect(m_window, nullptr, this, nullptr);
        if (QLayout* box = layout())
            box->removeWidget(m_window);
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = window;
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
    }
    window->setParent(this);
    window->setWindowFlags(Qt::Widget);
    box->addWidget(window);
    connect(window, &Vtl15IwiReport::signalClose, this, &QWidget::close);
    updateTitle(window->title());
    window->show();
    // The report the user asked for takes the focus of its main window: the window that held it
    // before (the replaced report, hidden and going) gives none back, and when the main window
    // is active again after the report's dialog, the focus, and with it the front, would go to
    // the first screen that takes focus (an analysis in front of this one).
    window->setFocus(Qt::OtherFocusReason);
}

void Vtl15CwsReport::retranslate()
{
    if (!m_window)
        return;
    updateTitle(m_window->title());
    m_window->retranslate();
}

} // namespace Vtl15
