#include "ActionChoiceDialog.h"

#include "DescriptiveButton.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl {

namespace {

constexpr int kActionTitlePoints = 15;

QFrame* sunkenLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ActionChoiceDialog::ActionChoiceDialog(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ActionChoiceDialog"));
    setModal(true);
    resize(827, 419);
    setWindowTitle(QStringLiteral("Startup window"));
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_application.png")));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));

    auto* header = new QHBoxLayout();
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("m_iconLabel"));
    icon->setMaximumSize(90, 150);
    icon->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png")));
    icon->setScaledContents(true);
    header->addWidget(icon);
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("m_instructionLabel"));
    m_instruction->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255);\nfont: bold;\nfont-size: 20pt;"));
    header->addWidget(m_instruction);
    header->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(header);
    outer->addWidget(sunkenLine(this, QStringLiteral("line")));

    auto* middle = new QHBoxLayout();
    middle->setObjectName(QStringLiteral("horizontalLayout_3"));
    middle->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* buttonsArea = new QWidget(this);
    buttonsArea->setObjectName(QStringLiteral("buttonsArea"));
    m_actionLayout = new QVBoxLayout(buttonsArea);
    m_actionLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    middle->addWidget(buttonsArea);
    middle->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    outer->addLayout(middle);
    outer->addWidget(sunkenLine(this, QStringLiteral("line_2")));

    auto* bottom = new QGridLayout();
    bottom->setObjectName(QStringLiteral("gridLayout"));
    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("m_showCheckBox"));
    bottom->addWidget(m_check, 0, 0, Qt::AlignLeft);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("m_closeButton"));
    m_close->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png")));
    m_close->setIconSize(QSize(24, 24));
    m_close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bottom->addWidget(m_close, 0, 1, Qt::AlignRight);
    outer->addLayout(bottom);

    retranslate();
    connect(m_close, &QToolButton::released, this, &ActionChoiceDialog::reject);
}

DescriptiveButton* ActionChoiceDialog::addAction(const QString& title, const QString& description,
                                                 const QIcon& icon,
                                                 const std::function<void()>& callback)
{
    auto* button = new DescriptiveButton(m_actionLayout->parentWidget());
    button->setTitle(title);
    button->setDescription(description);
    button->setIcon(icon);
    button->setMinimumSize(660, 30);
    button->setIconSize(QSize(32, 32));
    QFont font;
    font.setPointSize(kActionTitlePoints);
    button->setTextFont(font);
    connect(button, &DescriptiveButton::clicked, this, [callback](bool) {
        if (callback)
            callback();
    });
    m_actionLayout->addWidget(button);
    return button;
}

bool ActionChoiceDialog::isCheckBoxChecked() const
{
    return m_check->isChecked();
}

void ActionChoiceDialog::setCheckBoxChecked(bool checked)
{
    m_check->setChecked(checked);
}

void ActionChoiceDialog::setCheckBoxText(const QString& text)
{
    m_check->setText(text);
}

void ActionChoiceDialog::setInstructionText(const QString& text)
{
    m_instruction->setText(text);
}

void ActionChoiceDialog::retranslate()
{
    m_instruction->setText(QCoreApplication::translate("ActionChoiceDialog", "Select an action:"));
    m_close->setText(QCoreApplication::translate("ActionChoiceDialog", "Close"));
    m_check->setText(
        QCoreApplication::translate("ActionChoiceDialog", "Show this window during startup"));
}

} // namespace Vtl
