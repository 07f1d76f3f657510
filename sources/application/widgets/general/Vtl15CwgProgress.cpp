#include "Vtl15CwgProgress.h"

#include "Vtl15CegProgressManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <climits>

namespace Vtl15 {

Vtl15CwgProgress::Vtl15CwgProgress(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgProgress"));
    resize(405, 31);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setMinimumSize(200, 20);
    setStyleSheet(QString());
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(2);
    row->setContentsMargins(0, 0, 0, 0);
    m_message = new QLabel(QStringLiteral("#text#"), this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(m_message);
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setMaximumSize(16777215, 16);
    row->addWidget(m_bar);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("pushButton"));
    row->addWidget(m_button);

    m_bar->setVisible(false);
    m_message->setVisible(false);
    m_button->setVisible(false);
    m_button->setText(tr("Cancel"));
    Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
    manager->addDisplay(this);
    connect(m_button, &QPushButton::clicked, manager,
            &Vtl15CegProgressManager::signalActionCanceled);
    connect(manager, &Vtl15CegProgressManager::signalShowButton, this,
            &Vtl15CwgProgress::slotShowButton);
}

void Vtl15CwgProgress::update(const QPair<QString, QColor>& description, bool active, uint value,
                              uint displayMaximum)
{
    // A bar whose maximum is 0 shows the busy animation.
    m_bar->setMaximum(value != 0 ? static_cast<int>(qMin<uint>(displayMaximum, INT_MAX)) : 0);
    m_bar->setValue(static_cast<int>(qMin<uint>(value, INT_MAX)));
    m_bar->setVisible(active);
    m_message->setVisible(active);
    m_message->setText(description.first);
    QPalette palette = m_message->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(description.second));
    m_message->setPalette(palette);
    QWidget::update();
}

void Vtl15CwgProgress::slotShowButton(bool bShow)
{
    m_button->setText(tr("Cancel"));
    m_button->setVisible(bShow);
}

} // namespace Vtl15
