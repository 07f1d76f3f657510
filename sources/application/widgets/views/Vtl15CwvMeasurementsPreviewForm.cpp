/*
 * Builds the widgets of the measurements page and gives them their texts. setupUi is the way in:
 * it creates a splitter, fills its left side with reports, plots and the list of measure types and
 * its right side with the option groups above the table, then sets margins, texts and default
 * prefixes. The setup steps hand over to each other through the form's pointer fields, so a
 * container has to be created before the step that puts children into it. Widgets and layouts
 * belong to the Qt object tree below the widget passed in. retranslateUi can run again later on
 * its own, because it changes texts only.
 */
#include "Vtl15CwvMeasurementsPreviewForm.h"

#include "FormWidgets.h"

#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgWireSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// The start size of the page; the widget can be resized afterwards, unlike the option column and
// the TDD groups, which get fixed widths.
constexpr int kPreviewWidthPx = 1144;
constexpr int kPreviewHeightPx = 493;
constexpr int kOptionColumnWidthPx = 250;
constexpr int kOptionGroupMarginPx = 2;
constexpr int kSpacingPx = 5;
constexpr int kOptionSpacingPx = 2;
constexpr int kButtonHeightPx = 30;
constexpr int kToolIconPx = 24;
constexpr int kTreeIconPx = 16;
constexpr int kShowValuesMinimumWidthPx = 130;
constexpr int kWireSelectorWidthPx = 360;
constexpr int kTddGroupWidthPx = 138;
constexpr int kTddUserButtonMaximumWidthPx = 20;
// An index into the prefix boxes, not a factor: item 0 is "---", 1 kilo, 2 mega, 3 giga. It has to
// follow the item order of setPrefixItems.
constexpr int kPrefixKilo = 1;
// The limits and decimals of a load current typed by the user, in amperes. With two decimals the
// smallest entry is 0.10 and the next one 0.11; zero can't be entered.
constexpr double kTddUserMinimumA = 0.1;
constexpr double kTddUserMaximumA = 100.0;
constexpr int kTddDecimals = 2;

// The caller still has to put the line into a layout; the parent only owns it.
QFrame* sunkenLine(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Equal minimum and maximum heights fix the height and leave the width to the text and the layout.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kToolIconPx, kToolIconPx));
    button->setMinimumHeight(kButtonHeightPx);
    button->setMaximumHeight(kButtonHeightPx);
    button->setCheckable(false);
    button->setAutoExclusive(true);
    // With InstantPopup a press opens the button's menu at once and the button's own action isn't
    // triggered. The menu itself is not set here.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QPushButton* treeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = named(new QPushButton(parent), name);
    button->setMinimumHeight(kButtonHeightPx);
    button->setMaximumHeight(kButtonHeightPx);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kTreeIconPx, kTreeIconPx));
    button->setAutoExclusive(false);
    // Inside a QDialog a push button is an auto-default button, and Enter could then expand or
    // collapse the tree; this rules it out.
    button->setAutoDefault(false);
    return button;
}

// The box is checked before setupUi connects slots by name, so such a slot isn't called for this
// first state.
QCheckBox* checkedBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->setChecked(true);
    return box;
}

// Overwrites the texts of items 1 to 3 in place, so the current index survives a change of
// language. The box must already hold four items, since QComboBox ignores setItemText for an index
// it doesn't have. QT_TRANSLATE_NOOP only marks the words for the translation tools; the lookup
// happens below under kContext, so the context written in the macros has to be the same as
// kContext.
void setPrefixItems(QComboBox* box)
{
    // Item 0 ("---") is the form's own and stays untranslated.
    const char* const prefixes[] = {QT_TRANSLATE_NOOP("Vtl15CwvMeasurementsPreview", "kilo"),
                                    QT_TRANSLATE_NOOP("Vtl15CwvMeasurementsPreview", "mega"),
                                    QT_TRANSLATE_NOOP("Vtl15CwvMeasurementsPreview", "giga")};
    // The shift by one skips "---": i = 0 writes kilo to item 1 and i = 2 writes giga to item 3.
    for (int i = 0; i < 3; ++i)
        box->setItemText(
            i + 1,
            QCoreApplication::translate(Vtl15CwvMeasurementsPreviewForm::kContext, prefixes[i]));
}

} // namespace

// Builds one of the two IL groups. The members of TddGroup refer to the form's own pointer fields,
// so assigning group.box also sets TDD_groupBox_left or TDD_groupBox_right, which setupTableSide
// uses right after the call. The side completes the object names, "left" giving
// "TDD_groupBox_left"; the grid's name follows no such pattern and is passed separately.
void Vtl15CwvMeasurementsPreviewForm::setupTddGroup(QWidget* parent, const char* side,
                                                    const char* gridName, const TddGroup& group)
{
    const QString suffix = QLatin1String(side);
    group.box = new QGroupBox(parent);
    group.box->setObjectName(QStringLiteral("TDD_groupBox_") + suffix);
    group.box->setFixedWidth(kTddGroupWidthPx);
    // Keeps the order of button, value and unit from left to right under a right-to-left language
    // too.
    group.box->setLayoutDirection(Qt::LeftToRight);
    group.grid = named(new QGridLayout(group.box), gridName);
    group.grid->setSpacing(kOptionSpacingPx);
    group.automatic = new QRadioButton(group.box);
    group.automatic->setObjectName(QStringLiteral("TDD_autoRadiobutton_") + suffix);
    // Auto is the start choice. Both radio buttons have the group box as parent, which alone makes
    // them exclude each other; with different parents both could be checked.
    group.automatic->setChecked(true);
    group.grid->addWidget(group.automatic, 0, 0, 1, 2);
    group.user = new QRadioButton(group.box);
    group.user->setObjectName(QStringLiteral("TDD_userRadioButton_") + suffix);
    // Just wide enough for the round indicator: this button gets no text in retranslateUi, and the
    // value field beside it serves as its label.
    group.user->setMaximumWidth(kTddUserButtonMaximumWidthPx);
    group.user->setLayoutDirection(Qt::LeftToRight);
    group.grid->addWidget(group.user, 1, 0);
    group.value = new Vtl15CwgDoubleSpinBox(group.box);
    group.value->setObjectName(QStringLiteral("TDD_userValue_") + suffix);
    // The decimals come before the limits because QDoubleSpinBox rounds a limit to the decimals in
    // force when it is set.
    group.value->setDecimals(kTddDecimals);
    group.value->setMinimum(kTddUserMinimumA);
    group.value->setMaximum(kTddUserMaximumA);
    group.value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    group.value->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    group.value->setLayoutDirection(Qt::LeftToRight);
    group.grid->addWidget(group.value, 1, 1);
    group.unit = new QLabel(group.box);
    group.unit->setObjectName(QStringLiteral("TDD_unit_") + suffix);
    group.unit->setMargin(2);
    group.grid->addWidget(group.unit, 1, 2);
}

// Meant to run once on a widget that has no layout yet. The order matters: margins need all
// layouts, the texts need all controls, and the slots are connected last so that the filling
// before doesn't reach them.
void Vtl15CwvMeasurementsPreviewForm::setupUi(QWidget* preview)
{
    // A name the caller has already given is kept; kContext is only the fallback.
    if (preview->objectName().isEmpty())
        preview->setObjectName(QLatin1String(kContext));
    preview->resize(kPreviewWidthPx, kPreviewHeightPx);
    preview->setStyleSheet(QString());
    verticalLayout = named(new QVBoxLayout(preview), "verticalLayout");
    verticalLayout->setSpacing(kSpacingPx);
    splitter = named(new QSplitter(Qt::Horizontal, preview), "splitter");
    splitter->setHandleWidth(kSpacingPx);
    verticalLayout->addWidget(splitter);

    setupOptionColumn();
    setupTableSide(preview);
    setLayoutMargins(preview);

    retranslateUi(preview);
    // Without these two calls the boxes would stand at item 0, "---". They are made here and not
    // in retranslateUi, so a change of language keeps the prefixes the user has chosen.
    comboBox_prefix_energy->setCurrentIndex(kPrefixKilo);
    comboBox_prefix_power->setCurrentIndex(kPrefixKilo);
    // Connects signals of the named children to slots of the page called on_<object
    // name>_<signal>. It finds only children that exist and have their names by now, and renaming
    // a control silently breaks such a connection.
    QMetaObject::connectSlotsByName(preview);
}

// The layouts sit flush, except inside the option groups above the table.
void Vtl15CwvMeasurementsPreviewForm::setLayoutMargins(QWidget* preview)
{
    // findChildren searches all levels, so nested layouts are included, but only those present at
    // this moment: a layout added later keeps the margins of the style.
    for (QLayout* layout : preview->findChildren<QLayout*>()) {
        const QWidget* owner = layout->parentWidget();
        // True for a group box placed directly in widget_21. The grid of groupBox gets 2 px;
        // horizontalLayout_2 belongs to widget_21 itself and gets 0, as does verticalLayout_5,
        // whose group box sits in widget_11. A nested layout reports the widget of its outermost
        // layout as its parent widget.
        const bool optionGroup =
            owner && owner->parentWidget() == widget_21 && qobject_cast<const QGroupBox*>(owner);
        const int margin = optionGroup ? kOptionGroupMarginPx : 0;
        layout->setContentsMargins(margin, margin, margin, margin);
    }
}

void Vtl15CwvMeasurementsPreviewForm::setupOptionColumn()
{
    // QSplitter takes in a widget created with it as parent, so no addWidget call is needed. The
    // order of creation decides the side: widget_1 comes first and is on the left.
    widget_1 = named(new QWidget(splitter), "widget_1");
    // With a fixed width the splitter's handle can't resize this side.
    widget_1->setFixedWidth(kOptionColumnWidthPx);
    verticalLayout_2 = named(new QVBoxLayout(widget_1), "verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    widget_11 = named(new QWidget(widget_1), "widget_11");
    verticalLayout_2->addWidget(widget_11);
    gridLayout_3 = named(new QGridLayout(widget_11), "gridLayout_3");
    gridLayout_3->setSpacing(kSpacingPx);
    setupReportsGroup();
    setupMeasureTypesGroup();
}

// Reports, Plot and whether they open in a new window.
void Vtl15CwvMeasurementsPreviewForm::setupReportsGroup()
{
    groupBox_4 = named(new QGroupBox(widget_11), "groupBox_4");
    gridLayout_3->addWidget(groupBox_4, 0, 0);
    gridLayout_4 = named(new QGridLayout(groupBox_4), "gridLayout_4");
    gridLayout_4->setSpacing(kSpacingPx);
    toolButton_Report = toolButton(groupBox_4, "toolButton_Report",
                                   ":/pixmaps/dialogs/generals/icon_generate_report.png");
    gridLayout_4->addWidget(toolButton_Report, 1, 1);
    toolButton_Plot = toolButton(groupBox_4, "toolButton_Plot",
                                 ":/pixmaps/dialogs/generals/icon_generate_plot.png");
    gridLayout_4->addWidget(toolButton_Plot, 1, 2);
    line = sunkenLine(groupBox_4, "line");
    // The line and the check box below span both button columns.
    gridLayout_4->addWidget(line, 2, 1, 1, 2);
    checkBox_newWindow = named(new QCheckBox(groupBox_4), "checkBox_newWindow");
    gridLayout_4->addWidget(checkBox_newWindow, 3, 1, 1, 2);
}

// Select all, expand and collapse all, and the scrolled list of measure types.
void Vtl15CwvMeasurementsPreviewForm::setupMeasureTypesGroup()
{
    groupBox_3 = named(new QGroupBox(widget_11), "groupBox_3");
    gridLayout_3->addWidget(groupBox_3, 1, 0);
    verticalLayout_5 = named(new QVBoxLayout(groupBox_3), "verticalLayout_5");
    verticalLayout_5->setSpacing(kSpacingPx);
    checkBox_selectAll = named(new QCheckBox(groupBox_3), "checkBox_selectAll");
    checkBox_selectAll->setAutoFillBackground(false);
    verticalLayout_5->addWidget(checkBox_selectAll);
    line_2 = sunkenLine(groupBox_3, "line_2");
    verticalLayout_5->addWidget(line_2);
    // Created without a parent; addLayout makes it a child of verticalLayout_5, which also lets
    // setLayoutMargins find it.
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    verticalLayout_5->addLayout(horizontalLayout);
    expandAllButton = treeButton(groupBox_3, "expandAllButton",
                                 ":/pixmaps/qssimages/treeview/tree_view_arrow_open.png");
    horizontalLayout->addWidget(expandAllButton);
    collapseAllButton = treeButton(groupBox_3, "collapseAllButton",
                                   ":/pixmaps/qssimages/treeview/tree_view_arrow_close.png");
    horizontalLayout->addWidget(collapseAllButton);
    scrollArea_11 = named(new QScrollArea(groupBox_3), "scrollArea_11");
    // The contents widget follows the size of the viewport and scrolls only when its layout needs
    // more room. Otherwise it would keep its own size whatever the width of the panel.
    scrollArea_11->setWidgetResizable(true);
    verticalLayout_5->addWidget(scrollArea_11);
    scrollAreaWidgetContents_3 = named(new QWidget(), "scrollAreaWidgetContents_3");
    verticalLayout_3 = named(new QVBoxLayout(scrollAreaWidgetContents_3), "verticalLayout_3");
    verticalLayout_3->setSpacing(kOptionSpacingPx);
    widget_measurementsTypes =
        named(new QWidget(scrollAreaWidgetContents_3), "widget_measurementsTypes");
    verticalLayout_3->addWidget(widget_measurementsTypes);
    // This layout stays empty here; it is the place for the list of measure types.
    verticalLayoutEvents = named(new QVBoxLayout(widget_measurementsTypes), "verticalLayoutEvents");
    verticalLayoutEvents->setSpacing(kOptionSpacingPx);
    // The scroll area takes ownership here. This comes after the contents have their layout,
    // because QScrollArea doesn't show a widget that gets its layout only after setWidget.
    scrollArea_11->setWidget(scrollAreaWidgetContents_3);
}

// The option groups appear from left to right in the order they are added to horizontalLayout_2,
// so moving a call moves its group. The widget passed in serves only as the owner of the button
// group.
void Vtl15CwvMeasurementsPreviewForm::setupTableSide(QWidget* preview)
{
    widget_2 = named(new QWidget(splitter), "widget_2");
    verticalLayout_4 = named(new QVBoxLayout(widget_2), "verticalLayout_4");
    verticalLayout_4->setSpacing(kSpacingPx);
    widget_21 = named(new QWidget(widget_2), "widget_21");
    verticalLayout_4->addWidget(widget_21);
    horizontalLayout_2 = named(new QHBoxLayout(widget_21), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(kOptionSpacingPx);
    setupAggregationGroup(preview);
    setupShowValuesGroup();
    wireSelector = named(new Vtl15CwgWireSelector(widget_21), "wireSelector");
    // Changes only the width and keeps the present height; it is a start size that the layout may
    // replace.
    wireSelector->resize(kWireSelectorWidthPx, wireSelector->height());
    horizontalLayout_2->addWidget(wireSelector);
    setupHarmonicsGroup();
    setupPrefixGroup();
    // The braces bind the form's left-hand fields to the members of TddGroup by position, so their
    // order has to match the struct: box, grid, automatic, user, value, unit.
    setupTddGroup(widget_21, "left", "gridLayout_5",
                  {TDD_groupBox_left, gridLayout_5, TDD_autoRadiobutton_left,
                   TDD_userRadioButton_left, TDD_userValue_left, TDD_unit_left});
    horizontalLayout_2->addWidget(TDD_groupBox_left);
    setupTddGroup(widget_21, "right", "gridLayout_9",
                  {TDD_groupBox_right, gridLayout_9, TDD_autoRadiobutton_right,
                   TDD_userRadioButton_right, TDD_userValue_right, TDD_unit_right});
    horizontalLayout_2->addWidget(TDD_groupBox_right);
    // An expanding spacer of width 0 takes up the spare room and keeps the groups together at the
    // left.
    horizontalLayout_2->addItem(
        new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    line_3 = sunkenLine(widget_2, "line_3");
    verticalLayout_4->addWidget(line_3);
    m_measurementsTableView =
        named(new Vtl15CwgMeasurementsTableView(widget_2), "m_measurementsTableView");
    // The table takes the height left over by the option groups and the line.
    m_measurementsTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_4->addWidget(m_measurementsTableView);
}

// All, standard or user aggregation data.
void Vtl15CwvMeasurementsPreviewForm::setupAggregationGroup(QWidget* preview)
{
    groupBox = named(new QGroupBox(widget_21), "groupBox");
    horizontalLayout_2->addWidget(groupBox);
    gridLayout = named(new QGridLayout(groupBox), "gridLayout");
    gridLayout->setSpacing(kOptionSpacingPx);
    // A QButtonGroup is no widget and doesn't show in any layout. As a child of the page it is
    // deleted with it and can be found by name.
    buttonGroup_aggregationData = named(new QButtonGroup(preview), "buttonGroup_aggregationData");
    radioButton_aggregationData_all =
        named(new QRadioButton(groupBox), "radioButton_aggregationData_all");
    radioButton_aggregationData_standard =
        named(new QRadioButton(groupBox), "radioButton_aggregationData_standard");
    radioButton_aggregationData_user =
        named(new QRadioButton(groupBox), "radioButton_aggregationData_user");
    gridLayout->addWidget(radioButton_aggregationData_all, 0, 0);
    gridLayout->addWidget(radioButton_aggregationData_standard, 0, 1);
    gridLayout->addWidget(radioButton_aggregationData_user, 1, 1);
    // Added without ids, the buttons get -2, -3 and -4 in this order, so code that tells them
    // apart does better with the button pointers. None is checked here; the first choice is left
    // to the page.
    buttonGroup_aggregationData->addButton(radioButton_aggregationData_all);
    buttonGroup_aggregationData->addButton(radioButton_aggregationData_standard);
    buttonGroup_aggregationData->addButton(radioButton_aggregationData_user);
}

// Average, minimum, instantaneous and maximum values.
void Vtl15CwvMeasurementsPreviewForm::setupShowValuesGroup()
{
    groupBoxShowValues = named(new QGroupBox(widget_21), "groupBoxShowValues");
    groupBoxShowValues->setEnabled(true);
    groupBoxShowValues->setMinimumWidth(kShowValuesMinimumWidthPx);
    horizontalLayout_2->addWidget(groupBoxShowValues);
    gridLayout_6 = named(new QGridLayout(groupBoxShowValues), "gridLayout_6");
    gridLayout_6->setSpacing(kOptionSpacingPx);
    // All four kinds of value start out checked.
    checkBox_avg = checkedBox(groupBoxShowValues, "checkBox_avg");
    checkBox_min = checkedBox(groupBoxShowValues, "checkBox_min");
    checkBox_inst = checkedBox(groupBoxShowValues, "checkBox_inst");
    checkBox_max = checkedBox(groupBoxShowValues, "checkBox_max");
    gridLayout_6->addWidget(checkBox_avg, 0, 0);
    gridLayout_6->addWidget(checkBox_min, 0, 1);
    gridLayout_6->addWidget(checkBox_inst, 1, 0);
    gridLayout_6->addWidget(checkBox_max, 1, 1);
}

// How the harmonics are shown.
void Vtl15CwvMeasurementsPreviewForm::setupHarmonicsGroup()
{
    groupBox_2 = named(new QGroupBox(widget_21), "groupBox_2");
    horizontalLayout_2->addWidget(groupBox_2);
    gridLayout_2 = named(new QGridLayout(groupBox_2), "gridLayout_2");
    gridLayout_2->setSpacing(kOptionSpacingPx);
    comboBox_harmonics = named(new Vtl15CwgComboBox(groupBox_2), "comboBox_harmonics");
    // Three empty items only reserve the places; retranslateUi writes the texts by index. The
    // position carries the meaning: 0 absolute, 1 relative to h01, 2 relative to RMS.
    comboBox_harmonics->addItems({QString(), QString(), QString()});
    // The width is taken from the contents at the first show, by which time setupUi has filled in
    // the texts.
    comboBox_harmonics->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    gridLayout_2->addWidget(comboBox_harmonics, 0, 0);
}

// The unit prefixes of power and energy.
void Vtl15CwvMeasurementsPreviewForm::setupPrefixGroup()
{
    groupBox_prefix = named(new QGroupBox(widget_21), "groupBox_prefix");
    horizontalLayout_2->addWidget(groupBox_prefix);
    gridLayout_7 = named(new QGridLayout(groupBox_prefix), "gridLayout_7");
    gridLayout_7->setSpacing(kOptionSpacingPx);
    label_power = named(new QLabel(groupBox_prefix), "label_power");
    gridLayout_7->addWidget(label_power, 0, 0);
    comboBox_prefix_power = named(new QComboBox(groupBox_prefix), "comboBox_prefix_power");
    comboBox_prefix_power->setFrame(true);
    gridLayout_7->addWidget(comboBox_prefix_power, 0, 1);
    label_energy = named(new QLabel(groupBox_prefix), "label_energy");
    gridLayout_7->addWidget(label_energy, 1, 0);
    comboBox_prefix_energy = named(new QComboBox(groupBox_prefix), "comboBox_prefix_energy");
    gridLayout_7->addWidget(comboBox_prefix_energy, 1, 1);
    // Both boxes get the same four places, as setPrefixItems expects. The first item added becomes
    // the current one until setupUi selects kilo.
    for (QComboBox* box : {comboBox_prefix_power, comboBox_prefix_energy})
        box->addItems({QStringLiteral("---"), QString(), QString(), QString()});
}

// Needs every control to exist, and can be called again after a change of language: checks,
// current items and entered values stay as they are. The argument is not used.
void Vtl15CwvMeasurementsPreviewForm::retranslateUi(QWidget*)
{
    groupBox_4->setTitle(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Reports and plots"));
    toolButton_Report->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Reports"));
    toolButton_Plot->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Plots"));
    checkBox_newWindow->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Open in a new window"));
    groupBox_3->setTitle(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Show data"));
    checkBox_selectAll->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Select all"));
    expandAllButton->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Expand All"));
    collapseAllButton->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Collapse All"));
    groupBox->setTitle(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Show data"));
    radioButton_aggregationData_all->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "All"));
    radioButton_aggregationData_standard->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Standard"));
    radioButton_aggregationData_user->setText(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "User"));
    groupBoxShowValues->setTitle(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Show values"));
    checkBox_avg->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Avg"));
    checkBox_min->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Min"));
    checkBox_inst->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Inst"));
    checkBox_max->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Max"));
    groupBox_2->setTitle(
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Show harmonics"));
    comboBox_harmonics->setItemText(
        0, QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Absolute"));
    comboBox_harmonics->setItemText(
        1, QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Relative to h01"));
    comboBox_harmonics->setItemText(
        2, QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Relative to RMS"));
    groupBox_prefix->setTitle(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Prefix"));
    label_power->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Power"));
    setPrefixItems(comboBox_prefix_power);
    label_energy->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Energy"));
    setPrefixItems(comboBox_prefix_energy);
    // The %1 stays in the title as written. Whatever fills it in has to do so again after each
    // call, because this puts the raw pattern back.
    for (QGroupBox* box : {TDD_groupBox_left, TDD_groupBox_right})
        box->setTitle(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "IL for TDD %1"));
    // Only the automatic buttons get a text; the user buttons stay bare beside their value fields.
    for (QRadioButton* button : {TDD_autoRadiobutton_left, TDD_autoRadiobutton_right})
        button->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "Auto"));
    for (QLabel* unit : {TDD_unit_left, TDD_unit_right})
        unit->setText(QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "A"));
}

} // namespace Vtl15
