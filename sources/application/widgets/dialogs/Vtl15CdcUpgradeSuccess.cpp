#include "Vtl15CdcUpgradeSuccess.h"

#include "UpgradePageForms.h"

#include <QtCore/QSize>
#include <QtGui/QKeySequence>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcUpgradeSuccess::Vtl15CdcUpgradeSuccess(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeSuccess"));
    const UpgradeResultForm form = buildUpgradeResultPage(
        this, QSize(654, 454),
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_upgrade_succesfull.png"),
        QStringLiteral("toolButton_ok"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png"));
    m_text = form.text;
    m_button = form.button;
    m_template = form.headingTemplate;
    retranslate();

    connect(m_button, &QToolButton::clicked, this, &Vtl15CdcUpgradeSuccess::signalOk);
    m_button->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeSuccess::updateText()
{
    m_text->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Analyzer firmware upgraded successfully.")));
}

void Vtl15CdcUpgradeSuccess::retranslate()
{
    m_button->setText(tr("Ok"));
    updateText();
}

void Vtl15CdcUpgradeSuccess::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
