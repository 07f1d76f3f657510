#include "Vtl15CdcUpgradeFailure.h"

#include "UpgradePageForms.h"

#include <QtCore/QSize>
#include <QtGui/QKeySequence>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcUpgradeFailure::Vtl15CdcUpgradeFailure(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeFailure"));
    const UpgradeResultForm form = buildUpgradeResultPage(
        this, QSize(523, 504),
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_upgrade_failed.png"),
        QStringLiteral("toolButton_close"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png"));
    m_text = form.text;
    m_button = form.button;
    m_template = form.headingTemplate;
    retranslate();

    connect(m_button, &QToolButton::clicked, this, &Vtl15CdcUpgradeFailure::signalClose);
    m_button->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeFailure::updateText()
{
    m_text->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Failure to upgrade analyzer firmware.")));
}

void Vtl15CdcUpgradeFailure::retranslate()
{
    m_button->setText(tr("Close"));
    updateText();
}

void Vtl15CdcUpgradeFailure::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
