#include "Vtl15CdrReportAdditionalData.h"

#include "Vtl15CdrForm.h"

#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

QToolButton* actionButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumSize(100, 31);
    return button;
}

} // namespace

Vtl15CdrReportAdditionalData::Vtl15CdrReportAdditionalData(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    setObjectName(QStringLiteral("Vtl15CdrReportAdditionalData"));
    resize(1000, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    m_form = new Vtl15CdrForm(this);
    m_form->setObjectName(QStringLiteral("widget"));
    m_form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_form->setReportNumberVisible(false);
    layout->addWidget(m_form);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(9, 4, 9, 4);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok =
        actionButton(this, "toolButton_ok", ":/pixmaps/qssimages/general/icon_configm_action.png");
    buttons->addWidget(m_ok);
    m_cancel = actionButton(this, "toolButton_cancel",
                            ":/pixmaps/qssimages/general/icon_cancel_action.png");
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    retranslate();
    connect(m_ok, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QToolButton::clicked, this, &QDialog::reject);
}

Reports::ReportAdditionalData& Vtl15CdrReportAdditionalData::additionalData()
{
    return *m_form->data();
}

void Vtl15CdrReportAdditionalData::setAdditionalData(const Reports::ReportAdditionalData& data)
{
    m_form->setData(data);
}

int Vtl15CdrReportAdditionalData::exec()
{
    const Reports::ReportAdditionalData before = additionalData();
    const int result = Vtl15CwgDialog::exec();
    if (result != Accepted)
        setAdditionalData(before);
    return result;
}

void Vtl15CdrReportAdditionalData::retranslate()
{
    setWindowTitle(tr("Additional report data"));
    m_ok->setText(tr("OK"));
    m_ok->setShortcut(QKeySequence(tr("Ctrl+Enter")));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setShortcut(QKeySequence(tr("Ctrl+W")));
}

} // namespace Vtl15
