/*
 * Builds the whole widget tree of a status and control window in code, then fills in its
 * translatable texts. setupUi creates the outer grid first, and the build steps hang their parts
 * into it: the two info groups in row 0, the point selector and the recording buttons in row 1, a
 * line in row 2 and Close in row 3. Captions and buttons are created without text and get it from
 * retranslateUi, which therefore has to follow the build steps. Value labels start with a
 * placeholder that retranslateUi leaves alone, so translating again keeps the values on display.
 */
#include "Vtl15CwiStatusForm.h"

#include "Vtl15CwgComboBox.h"

#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Column counts of the two info grids, used as the span of their separator lines. A column added
// to a grid needs its count raised too, or the lines stop short of it.
constexpr int kInfoColumns = 2;
constexpr int kRecordingColumns = 4;
// Serves both as the icon size of the tool buttons and as the size limit of the icon labels in the
// recording group, so a change affects both.
constexpr int kIconCellPx = 24;
constexpr int kRecordingButtonWidthPx = 120;
constexpr int kCloseButtonWidthPx = 100;

const char kNoValue[] = "---";

// The label is owned by parent and deleted with it. Without a text it starts empty, which is how
// captions are made: retranslateUi fills them later.
QLabel* newLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    return label;
}

// The placeholder does not pass through tr, and retranslateUi skips these labels, so it stands
// until the window sets a value.
QLabel* newValue(QWidget* parent, const char* name)
{
    return newLabel(parent, name, QLatin1String(kNoValue));
}

// A horizontal sunken line across the columns of a group's grid.
QFrame* addLine(QGridLayout* grid, QWidget* parent, const char* name, int row, int columns)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Row span 1, column span columns: with columns = 2 the line covers columns 0 and 1, so it
    // needs a row of its own.
    grid->addWidget(line, row, 0, 1, columns);
    return line;
}

// The button has no text until retranslateUi sets it. minimumWidth is only a lower limit, so a
// longer translation can still widen the button.
QToolButton* newButton(QWidget* parent, const char* name, const QIcon& icon, int minimumWidth)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(minimumWidth);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconCellPx, kIconCellPx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// Qt shows the second picture while the widget is disabled; with a Normal file alone it would
// derive a greyed version of that one.
QIcon iconPair(const QString& normal, const QString& disabled)
{
    QIcon icon;
    icon.addFile(normal, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(disabled, QSize(), QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace

// Meant to run once for a window, since a widget takes a single layout. The order matters: the
// build steps add to gridLayout, retranslateUi dereferences the labels and buttons they create,
// and connecting by name needs the finished children.
void Vtl15CwiStatusForm::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Vtl15CwiStatus"));
    window->setEnabled(true);
    window->resize(600, 495);
    window->setMinimumSize(QSize(600, 0));
    window->setWindowIcon(
        QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_analyzer_control.png")));
    window->setStyleSheet(QString());

    gridLayout = new QGridLayout(window);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(2);
    gridLayout->setVerticalSpacing(9);
    gridLayout->setContentsMargins(2, 2, 2, 2);

    buildAnalyzerInfo(window);
    buildRecordingInfo(window);
    buildPointSelector(window);
    buildRecordingButtons(window);
    buildCloseRow(window);

    retranslateUi(window);
    // Looks for slots of window whose names combine a child's object name and a signal, such as
    // on_toolButton_stop_clicked. Changing an object name therefore drops such a connection
    // without a compile error.
    QMetaObject::connectSlotsByName(window);
}

// Analyzer info: caption in column 0, value in column 1.
void Vtl15CwiStatusForm::buildAnalyzerInfo(QWidget* window)
{
    groupBox_2 = new QGroupBox(window);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    gridLayout_3 = new QGridLayout(groupBox_2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setHorizontalSpacing(15);
    gridLayout_3->setVerticalSpacing(9);
    gridLayout_3->setContentsMargins(5, 5, 5, 5);
    // Caption and value are references to pointers, so each call fills the two members named in
    // it. groupBox_2 and gridLayout_3 are read through this and must be set before the first call.
    const auto infoRow = [this](int row, QLabel*& caption, const char* captionName, QLabel*& value,
                                const char* valueName) {
        caption = newLabel(groupBox_2, captionName);
        value = newValue(groupBox_2, valueName);
        gridLayout_3->addWidget(caption, row, 0);
        gridLayout_3->addWidget(value, row, 1);
    };
    infoRow(0, label_3, "label_3", label_9, "label_9");
    line = addLine(gridLayout_3, groupBox_2, "line", 1, kInfoColumns);
    infoRow(2, label_4, "label_4", label_10, "label_10");
    line_2 = addLine(gridLayout_3, groupBox_2, "line_2", 3, kInfoColumns);
    // Two rows with no line between them share one caption: the coordinates take the values in
    // rows 4 and 5, and retranslateUi keeps label_13 beside the second one empty.
    infoRow(4, label_5, "label_5", label_11, "label_11");
    infoRow(5, label_13, "label_13", label_12, "label_12");
    line_3 = addLine(gridLayout_3, groupBox_2, "line_3", 6, kInfoColumns);
    infoRow(7, label_6, "label_6", label_14, "label_14");
    line_4 = addLine(gridLayout_3, groupBox_2, "line_4", 8, kInfoColumns);
    infoRow(9, label_7, "label_7", label_chargingState, "label_chargingState");
    line_5 = addLine(gridLayout_3, groupBox_2, "line_5", 10, kInfoColumns);
    infoRow(11, label_8, "label_8", label_16, "label_16");
    line_14 = addLine(gridLayout_3, groupBox_2, "line_14", 12, kInfoColumns);
    infoRow(13, label_33, "label_33", label_softwareVersion, "label_softwareVersion");
    line_15 = addLine(gridLayout_3, groupBox_2, "line_15", 14, kInfoColumns);
    infoRow(15, label_35, "label_35", label_36, "label_36");
    // Takes up the spare height below the last row, so that the rows stay together at the top when
    // the group grows. A row added at the end has to push this item further down.
    gridLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 16,
                          0);
    gridLayout->addWidget(groupBox_2, 0, 0);
}

// Recording info: caption in column 0, icon cell in column 2, value in column 3.
void Vtl15CwiStatusForm::buildRecordingInfo(QWidget* window)
{
    groupBox = new QGroupBox(window);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setHorizontalSpacing(5);
    gridLayout_2->setVerticalSpacing(9);
    gridLayout_2->setContentsMargins(5, 5, 5, 5);
    // Leaves column 2 free; only rows 0 and 3 put an icon there.
    const auto recordingRow = [this](int row, QLabel*& caption, const char* captionName,
                                     QLabel*& value, const char* valueName) {
        caption = newLabel(groupBox, captionName);
        value = newValue(groupBox, valueName);
        gridLayout_2->addWidget(caption, row, 0);
        gridLayout_2->addWidget(value, row, 3);
    };
    label = newLabel(groupBox, "label");
    // Unlike the captions made by recordingRow, this one spans columns 0 and 1, up to the icon
    // cell.
    gridLayout_2->addWidget(label, 0, 0, 1, 2);
    label_17 = newLabel(groupBox, "label_17");
    label_17->setMaximumSize(QSize(kIconCellPx, kIconCellPx));
    label_17->setPixmap(QPixmap(
        QStringLiteral(":/pixmaps/qssimages/general/icon_registration_status_inprogres.png")));
    gridLayout_2->addWidget(label_17, 0, 2);
    label_18 = newValue(groupBox, "label_18");
    gridLayout_2->addWidget(label_18, 0, 3);
    line_6 = addLine(gridLayout_2, groupBox, "line_6", 1, kRecordingColumns);
    recordingRow(3, label_2, "label_2", label_30, "label_30");
    label_19 = newLabel(groupBox, "label_19");
    label_19->setMaximumSize(QSize(kIconCellPx, kIconCellPx));
    label_19->setPixmap(QPixmap(QStringLiteral(
        ":/pixmaps/modules/configuration/defaults/configure_registration_point_gray_0.png")));
    gridLayout_2->addWidget(label_19, 3, 2);
    line_7 = addLine(gridLayout_2, groupBox, "line_7", 4, kRecordingColumns);
    recordingRow(5, label_20, "label_20", label_memoryAvailableForMeasurementPoint,
                 "label_memoryAvailableForMeasurementPoint");
    line_8 = addLine(gridLayout_2, groupBox, "line_8", 6, kRecordingColumns);
    recordingRow(7, label_31, "label_31", label_32, "label_32");
    line_13 = addLine(gridLayout_2, groupBox, "line_13", 8, kRecordingColumns);
    recordingRow(9, label_22, "label_22", label_23, "label_23");
    line_9 = addLine(gridLayout_2, groupBox, "line_9", 10, kRecordingColumns);
    recordingRow(11, label_24, "label_24", label_25, "label_25");
    line_11 = addLine(gridLayout_2, groupBox, "line_11", 12, kRecordingColumns);
    recordingRow(13, label_26, "label_26", label_27, "label_27");
    line_12 = addLine(gridLayout_2, groupBox, "line_12", 14, kRecordingColumns);
    recordingRow(15, label_28, "label_28", label_29, "label_29");
    // Never seen: it takes no height and nothing uses it.
    lineEdit = new QLineEdit(groupBox);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setReadOnly(true);
    lineEdit->setFocusPolicy(Qt::NoFocus);
    lineEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(QFont::Normal);
    lineEdit->setFont(font);
    // The height limit of 0 is what keeps the field out of sight. retranslateUi still writes to
    // it, so the member has to stay valid as long as that call is there.
    lineEdit->setMaximumSize(QSize(16777215, 0));
    gridLayout_2->addWidget(lineEdit, 18, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 19,
                          0);
    gridLayout->addWidget(groupBox, 0, 1, 1, 2);
}

// The point selector; the window replaces these four items by the point list.
void Vtl15CwiStatusForm::buildPointSelector(QWidget* window)
{
    groupBox_3 = new QGroupBox(window);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    verticalLayout = new QVBoxLayout(groupBox_3);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    comboBox = new Vtl15CwgComboBox(groupBox_3);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumSize(QSize(107, 29));
    // The number only picks the picture: 1 loads memory_config_dark_point_1.png and 4 loads
    // memory_config_dark_point_4.png. The texts are empty, so the items differ by icon alone.
    for (int number = 1; number <= 4; ++number) {
        comboBox->addItem(
            QIcon(QStringLiteral(":/pixmaps/qssimages/general/memory_config_dark_point_%1.png")
                      .arg(number)),
            QString());
    }
    verticalLayout->addWidget(comboBox);
    gridLayout->addWidget(groupBox_3, 1, 0);
}

// Stop and Start of the recording.
void Vtl15CwiStatusForm::buildRecordingButtons(QWidget* window)
{
    groupBox_4 = new QGroupBox(window);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    horizontalLayout_2 = new QHBoxLayout(groupBox_4);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(9);
    toolButton_stop = newButton(
        groupBox_4, "toolButton_stop",
        iconPair(QStringLiteral(":/pixmaps/qssimages/general/icon_control_stop_registration.png"),
                 QStringLiteral(
                     ":/pixmaps/qssimages/general/icon_control_stop_registration_disabled.png")),
        kRecordingButtonWidthPx);
    horizontalLayout_2->addWidget(toolButton_stop);
    toolButton_start = newButton(
        groupBox_4, "toolButton_start",
        iconPair(QStringLiteral(":/pixmaps/qssimages/general/icon_control_start_registration.png"),
                 QStringLiteral(
                     ":/pixmaps/qssimages/general/icon_control_start_registration_disabled.png")),
        kRecordingButtonWidthPx);
    horizontalLayout_2->addWidget(toolButton_start);
    gridLayout->addWidget(groupBox_4, 1, 2);
}

// A line across the window and Close at the right below it.
void Vtl15CwiStatusForm::buildCloseRow(QWidget* window)
{
    line_10 = new QFrame(window);
    line_10->setObjectName(QStringLiteral("line_10"));
    line_10->setFrameShape(QFrame::HLine);
    line_10->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line_10, 2, 0, 1, 3);

    // Created without a parent; addLayout below makes it a child of the outer grid. A layout
    // cannot be the parent of a widget, so toolButton_close is built on window itself.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(9);
    horizontalLayout->setContentsMargins(5, 0, 5, 5);
    horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton_close =
        newButton(window, "toolButton_close",
                  QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png")),
                  kCloseButtonWidthPx);
    horizontalLayout->addWidget(toolButton_close);
    gridLayout->addLayout(horizontalLayout, 3, 0, 1, 3);
}

// Can be called again after a change of language, but only once setupUi has run, as the members
// are null before. The source texts are lookup keys, including their line breaks and the space
// before the break in the configuration number caption: an edited text no longer finds its
// translation.
void Vtl15CwiStatusForm::retranslateUi(QWidget* window)
{
    window->setWindowTitle(tr("Control"));
    groupBox_2->setTitle(tr("Analyzer info"));
    label_3->setText(tr("Analyzer type"));
    label_4->setText(tr("Serial number"));
    label_5->setText(tr("Location\ncoordinates"));
    label_13->setText(QString());
    label_6->setText(tr("Temperature"));
    label_7->setText(tr("Charging state"));
    label_8->setText(tr("Power source"));
    label_33->setText(tr("Software version"));
    label_35->setText(tr("Hardware version"));

    groupBox->setTitle(tr("Recording info"));
    label->setText(tr("Analyzer status"));
    // Clearing the text also clears the pixmaps set above: both icon cells start empty.
    label_17->setText(QString());
    label_2->setText(tr("Configuration \nnumber"));
    label_19->setText(QString());
    label_20->setText(tr("Memory available for\nConfiguration No."));
    label_31->setText(tr("Estimated\nrecording time"));
    label_22->setText(tr("Detected events"));
    label_24->setText(tr("START"));
    label_26->setText(tr("STOP"));
    label_28->setText(tr("DURATION"));
    lineEdit->setText(QString());

    groupBox_3->setTitle(tr("Current Configuration"));
    groupBox_4->setTitle(tr("Recording control"));
    toolButton_stop->setText(tr("Stop"));
    toolButton_start->setText(tr("Start"));
    toolButton_close->setText(tr("Close"));
}

} // namespace Vtl15
