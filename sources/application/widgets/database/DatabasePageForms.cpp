#include "DatabasePageForms.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

const char kConfirmIcon[] = ":/pixmaps/qssimages/general/icon_configm_action.png";
const char kCancelIcon[] = ":/pixmaps/qssimages/general/icon_cancel_action.png";
const char kPinIcon[] = ":/pixmaps/dialogs/analyzerbase/icon_change_analyzer_PIN_code.png";
const char kGsmIcon[] = ":/pixmaps/dialogs/analyzerbase/icon_change_analyzer_GSM_settings.png";
const char kWifiIcon[] = ":/pixmaps/dialogs/analyzerbase/icon_change_analyzer_WiFi_settings.png";

namespace {

constexpr int kIconSizePx = 24;

} // namespace

QToolButton* pageButton(QWidget* parent, const QString& objectName, const QString& icon,
                        int minimumWidth)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(kIconSizePx, kIconSizePx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (minimumWidth > 0)
        button->setMinimumWidth(minimumWidth);
    return button;
}

ConfirmRow confirmRow(QWidget* page, const QString& layoutName, const QString& confirmName,
                      const QString& cancelName, int minimumWidth)
{
    ConfirmRow row;
    row.layout = new QHBoxLayout();
    row.layout->setObjectName(layoutName);
    row.layout->addStretch();
    row.confirm = pageButton(page, confirmName, QLatin1String(kConfirmIcon), minimumWidth);
    row.cancel = pageButton(page, cancelName, QLatin1String(kCancelIcon), minimumWidth);
    row.layout->addWidget(row.confirm);
    row.layout->addWidget(row.cancel);
    return row;
}

ChangeRow changeRow(QWidget* group)
{
    ChangeRow row;
    row.layout = new QHBoxLayout();
    row.layout->setObjectName(QStringLiteral("horizontalLayout"));
    row.pin = pageButton(group, QStringLiteral("toolButton_pin"), QLatin1String(kPinIcon), 0);
    row.gsm = pageButton(group, QStringLiteral("toolButton_gsm"), QLatin1String(kGsmIcon), 0);
    row.wifi = pageButton(group, QStringLiteral("toolButton_wifi"), QLatin1String(kWifiIcon), 0);
    row.layout->addWidget(row.pin);
    row.layout->addWidget(row.gsm);
    row.layout->addWidget(row.wifi);
    row.layout->addStretch();
    return row;
}

} // namespace Vtl15
