#include "GprsAddressForm.h"

#include "Vtl15CevIp4Validator.h"
#include "Vtl15CevPortValidator.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kOctetCount = 4;
constexpr int kOctetWidthPx = 50;
constexpr int kOctetLength = 3;
constexpr int kPortWidthPx = 100;
constexpr int kPortLength = 5;
constexpr int kButtonWidthPx = 100;
constexpr int kButtonIconPx = 24;
constexpr int kEditableSpacingX = 9;
constexpr int kEditableSpacingY = 4;
constexpr int kReadOnlyMargin = 5;
constexpr int kButtonSpacing = 5;
constexpr int kFieldWeight = 50;

QLabel* addLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

QLineEdit* addField(QWidget* parent, const char* name, int width, int length)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        field->setFixedWidth(width);
    if (length > 0)
        field->setMaxLength(length);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

QToolButton* addButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(kButtonWidthPx);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

QString GprsAddressForm::ipAddress() const
{
    QStringList parts;
    for (QLineEdit* octet : octets)
        parts << octet->text();
    return parts.join(QLatin1Char('.'));
}

void GprsAddressForm::setIpAddress(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int index = 0; index < kOctetCount; ++index)
        octets[index]->setText(parts.size() == kOctetCount ? parts.at(index) : QString());
}

bool GprsAddressForm::isComplete() const
{
    for (QLineEdit* octet : octets) {
        if (octet->text().isEmpty())
            return false;
    }
    return !port->text().isEmpty();
}

GprsAddressForm setUpGprsAddressForm(QDialog* dialog, bool editable, const char* acceptName)
{
    GprsAddressForm form;
    auto* top = new QGridLayout(dialog);
    top->setObjectName(QStringLiteral("gridLayout"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    form.group = new QGroupBox(dialog);
    form.group->setObjectName(QStringLiteral("groupBox"));
    top->addWidget(form.group, 0, 0);

    auto* grid = new QGridLayout(form.group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    if (editable) {
        grid->setHorizontalSpacing(kEditableSpacingX);
        grid->setVerticalSpacing(kEditableSpacingY);
        grid->setContentsMargins(0, 0, 0, 0);
    } else {
        grid->setContentsMargins(kReadOnlyMargin, kReadOnlyMargin, kReadOnlyMargin,
                                 kReadOnlyMargin);
    }
    form.ipLabel = addLabel(form.group, "label");
    grid->addWidget(form.ipLabel, 0, 0);
    const char* const octetNames[kOctetCount] = {"lineEdit_1", "lineEdit_2", "lineEdit_3",
                                                 "lineEdit_4"};
    QFont fieldFont(QStringLiteral("Tahoma"));
    fieldFont.setWeight(kFieldWeight);
    for (int index = 0; index < kOctetCount; ++index) {
        form.octets[index] = addField(form.group, octetNames[index], kOctetWidthPx, kOctetLength);
        form.octets[index]->setFont(fieldFont);
        grid->addWidget(form.octets[index], 0, 1 + index);
    }
    form.portLabel = addLabel(form.group, "label_3");
    grid->addWidget(form.portLabel, 0, 5);
    form.port = addField(form.group, "lineEdit_5", kPortWidthPx, kPortLength);
    grid->addWidget(form.port, 0, 6);
    form.nameLabel = addLabel(form.group, "label_2");
    grid->addWidget(form.nameLabel, 1, 0);
    form.name = addField(form.group, "lineEdit", 0, 0);
    form.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(form.name, 1, 1, 1, 6);

    auto* line = new QFrame(form.group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 7);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(kButtonSpacing);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    form.accept =
        addButton(form.group, acceptName, ":/pixmaps/qssimages/general/icon_configm_action.png");
    form.cancel = addButton(form.group, "toolButton_Cancel",
                            ":/pixmaps/qssimages/general/icon_cancel_action.png");
    buttons->addWidget(form.accept);
    buttons->addWidget(form.cancel);
    grid->addLayout(buttons, 3, 0, 1, 7);

    for (int index = 1; index < kOctetCount; ++index)
        QWidget::setTabOrder(form.octets[index - 1], form.octets[index]);
    QWidget::setTabOrder(form.octets[kOctetCount - 1], form.port);
    QWidget::setTabOrder(form.port, form.name);
    QWidget::setTabOrder(form.name, form.accept);
    QWidget::setTabOrder(form.accept, form.cancel);

    for (QLineEdit* field :
         {form.octets[0], form.octets[1], form.octets[2], form.octets[3], form.port, form.name}) {
        field->setReadOnly(!editable);
    }
    if (editable) {
        for (QLineEdit* octet : form.octets)
            octet->setValidator(new Vtl15CevIp4Validator(octet));
        form.port->setValidator(new Vtl15CevPortValidator(form.port));
    }
    return form;
}

} // namespace Vtl15
