/*
 * Shows what the progress manager pushes in through update() and sends Cancel clicks straight on
 * as the manager's own signal. The form is set up before registration, so its widgets exist from
 * the first push on.
 */
#include "Vtl15CwgProgress.h"

#include "Vtl15CegProgressManager.h"

#include <climits>

namespace Vtl15 {

Vtl15CwgProgress::Vtl15CwgProgress(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
    manager->addDisplay(this);
    connect(m_ui.pushButton, &QPushButton::clicked, manager,
            &Vtl15CegProgressManager::signalActionCanceled);
    connect(manager, &Vtl15CegProgressManager::signalShowButton, this,
            &Vtl15CwgProgress::slotShowButton);
}

void Vtl15CwgProgress::update(const QPair<QString, QColor>& description, bool active, uint value,
                              uint displayMaximum)
{
    // A bar whose maximum is 0 shows the busy animation.
    m_ui.progressBar->setMaximum(value != 0 ? static_cast<int>(qMin<uint>(displayMaximum, INT_MAX))
                                            : 0);
    // The maximum has to be set first: QProgressBar ignores a value outside its current range. The
    // cap keeps a uint such as 3000000000 from turning negative as an int.
    m_ui.progressBar->setValue(static_cast<int>(qMin<uint>(value, INT_MAX)));
    m_ui.progressBar->setVisible(active);
    m_ui.message->setVisible(active);
    m_ui.message->setText(description.first);
    QPalette palette = m_ui.message->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(description.second));
    m_ui.message->setPalette(palette);
    // Qualified because the four-argument update() hides QWidget's repaint request.
    QWidget::update();
}

void Vtl15CwgProgress::slotShowButton(bool bShow)
{
    m_ui.pushButton->setText(tr("Cancel"));
    m_ui.pushButton->setVisible(bShow);
}

} // namespace Vtl15
