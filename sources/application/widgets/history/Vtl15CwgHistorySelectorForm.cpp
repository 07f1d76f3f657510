/*
 * Builds a column of four checkable tool buttons inside a titled group box and puts it on a widget
 * passed in by the caller. setupUi creates everything once, in display order, then calls
 * retranslateUi for the texts and finally connects slots by object name. The widgets are children
 * of the passed widget or of its group box, so Qt deletes them with it and the pointers kept here
 * must not be used afterwards. retranslateUi needs the widgets from setupUi and can be repeated
 * after a change of language.
 */
#include "Vtl15CwgHistorySelectorForm.h"

#include <QtCore/QMetaObject>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 158;
constexpr int kFormHeightPx = 423;
constexpr int kOuterSpacingPx = 2;
constexpr int kGroupSpacingPx = 5;
constexpr int kSpacerWidthPx = 20;

// Appends to the layout, so the order of the calls in setupUi is the order of the buttons from top
// to bottom.
QToolButton* newButton(QGroupBox* group, QVBoxLayout* layout, const char* name, const char* icon)
{
    auto* button = new QToolButton(group);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(Vtl15CwgHistorySelectorForm::kButtonMinimumWidthPx,
                           Vtl15CwgHistorySelectorForm::kButtonHeightPx);
    // Minimum and maximum height are equal, which fixes the height while the width may still grow
    // with the text.
    button->setMaximumHeight(Vtl15CwgHistorySelectorForm::kButtonHeightPx);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(
        QSize(Vtl15CwgHistorySelectorForm::kIconSizePx, Vtl15CwgHistorySelectorForm::kIconSizePx));
    button->setCheckable(true);
    // Auto-exclusion works among buttons with the same parent, so all four must be children of the
    // same group box.
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(button);
    return button;
}

} // namespace

void Vtl15CwgHistorySelectorForm::setupUi(QWidget* selector)
{
    selector->setObjectName(QStringLiteral("Vtl15CwgHistorySelector"));
    selector->resize(kFormWidthPx, kFormHeightPx);
    selector->setStyleSheet(QString());

    verticalLayout = new QVBoxLayout(selector);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(kOuterSpacingPx);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    groupBox = new QGroupBox(selector);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout_2 = new QVBoxLayout(groupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(kGroupSpacingPx);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    toolButton_General = newButton(groupBox, verticalLayout_2, "toolButton_General",
                                   ":/pixmaps/dialogs/generals/icon_analysis_general_view.png");
    // Checked from the start, so the group never shows without a choice.
    toolButton_General->setChecked(true);
    toolButton_Measurements =
        newButton(groupBox, verticalLayout_2, "toolButton_Measurements",
                  ":/pixmaps/dialogs/generals/icon_analysis_measurements_view.png");
    toolButton_Events = newButton(groupBox, verticalLayout_2, "toolButton_Events",
                                  ":/pixmaps/dialogs/generals/icon_analysis_events_view.png");
    toolButton_Settings =
        newButton(groupBox, verticalLayout_2, "toolButton_Settings",
                  ":/pixmaps/dialogs/generals/icon_analysis_configuration_view.png");

    verticalLayout->addWidget(groupBox);
    // The spacer takes the height left over and keeps the group at the top.
    verticalLayout->addItem(
        new QSpacerItem(kSpacerWidthPx, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(selector);
    // Matches slots by object name, so it has to follow the naming of the widgets.
    QMetaObject::connectSlotsByName(selector);
}

void Vtl15CwgHistorySelectorForm::retranslateUi(QWidget* selector)
{
    Q_UNUSED(selector)
    groupBox->setTitle(tr("Analysis results"));
    toolButton_General->setText(tr("General"));
    // setText replaces a button's shortcut with the mnemonic of the new text, or clears it when
    // there is none, so each setShortcut has to follow its setText.
    toolButton_General->setShortcut(QKeySequence(tr("Alt+G")));
    toolButton_Measurements->setText(tr("Measurements"));
    toolButton_Measurements->setShortcut(QKeySequence(tr("Alt+M")));
    toolButton_Events->setText(tr("Events"));
    toolButton_Events->setShortcut(QKeySequence(tr("Alt+E")));
    toolButton_Settings->setText(tr("Configuration"));
    toolButton_Settings->setShortcut(QKeySequence(tr("Alt+C")));
}

} // namespace Vtl15
