#include "SimCardCodeForm.h"

#include "DatabasePageForms.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtGui/QValidator>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFieldWidthPx = 250;

} // namespace

SimCardCodeForm buildSimCardCodeForm(QWidget* dialog)
{
    SimCardCodeForm form;
    auto* outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    form.group = new QGroupBox(dialog);
    form.group->setObjectName(QStringLiteral("groupBox_7"));
    outer->addWidget(form.group);
    auto* groupLayout = new QHBoxLayout(form.group);
    groupLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* icon = new QLabel(form.group);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graphs/graph_change_GSM_PIN_code.png")));
    icon->setText(QString());
    groupLayout->addWidget(icon);
    form.rows = new QGridLayout();
    form.rows->setObjectName(QStringLiteral("gridLayout"));
    groupLayout->addLayout(form.rows);
    auto* line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line_8"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    auto* frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame_4"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    form.ok = pageButton(frame, QStringLiteral("toolButton_Ok"), QLatin1String(kConfirmIcon),
                         kWideButtonPx);
    form.cancel = pageButton(frame, QStringLiteral("toolButton_Cancel"), QLatin1String(kCancelIcon),
                             kWideButtonPx);
    buttons->addWidget(form.ok);
    buttons->addWidget(form.cancel);
    outer->addWidget(frame);
    return form;
}

QLineEdit* addSimCardCodeRow(const SimCardCodeForm& form, const char* labelName,
                             const char* fieldName, QLabel** label)
{
    const int row = form.rows->rowCount();
    *label = new QLabel(form.group);
    (*label)->setObjectName(QLatin1String(labelName));
    form.rows->addWidget(*label, row, 0);
    auto* field = new QLineEdit(form.group);
    field->setObjectName(QLatin1String(fieldName));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(kFieldWidthPx);
    form.rows->addWidget(field, row, 1);
    return field;
}

bool isCodeAcceptable(const QLineEdit* field)
{
    const QValidator* validator = field->validator();
    if (!validator)
        return false;
    QString text = field->text();
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

} // namespace Vtl15
