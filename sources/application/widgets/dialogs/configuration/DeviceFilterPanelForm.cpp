/*
 * Builds the group of label, path field and buttons in code and returns pointers to its widgets,
 * which the panel owns through Qt's parent chain. The texts of the label and of the accepting and
 * cancelling buttons are left to the caller, as are all connections. The folder choice goes
 * through one replaceable function, so the code behind a browse button stays the same whichever
 * chooser is set.
 */
#include "DeviceFilterPanelForm.h"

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

const char kAcceptIcon[] = ":/pixmaps/qssimages/general/icon_configm_action.png";
const char kCancelIcon[] = ":/pixmaps/qssimages/general/icon_cancel_action.png";
constexpr int kIconPx = 24;

// The icon sits beside the text, but no text is set here; until the caller sets one, only the icon
// shows.
QToolButton* actionButton(QWidget* parent, const QString& name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kIconPx, kIconPx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// Holds the replacement chooser; it starts empty, which means the platform's dialog. Being a local
// static, it is constructed on first use and so is ready however early a caller asks.
DeviceFolderChooser& chooserSlot()
{
    static DeviceFolderChooser chooser;
    return chooser;
}

} // namespace

DeviceFilterPanelForm buildDeviceFilterPanelForm(QWidget* panel, bool withBrowse,
                                                 const QString& acceptName)
{
    // Every pointer starts as null, and browse stays null when withBrowse is false, so callers
    // must test it before connecting.
    DeviceFilterPanelForm form;
    auto* outer = new QGridLayout(panel);
    outer->setObjectName(QStringLiteral("gridLayout"));
    form.group = new QGroupBox(panel);
    form.group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(form.group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    form.label = new QLabel(form.group);
    form.label->setObjectName(QStringLiteral("label"));
    grid->addWidget(form.label, 0, 0);
    form.path = new QLineEdit(form.group);
    form.path->setObjectName(QStringLiteral("lineEdit"));
    form.path->setReadOnly(!withBrowse);
    grid->addWidget(form.path, 0, 1);
    if (withBrowse) {
        form.browse = new QToolButton(form.group);
        form.browse->setObjectName(QStringLiteral("toolButton"));
        form.browse->setText(QStringLiteral("..."));
        grid->addWidget(form.browse, 0, 2);
    }
    auto* line = new QFrame(form.group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The separator spans the whole grid: three columns with the browse button (label, field,
    // button), two without it. The button row below uses the same span.
    grid->addWidget(line, 1, 0, 1, withBrowse ? 3 : 2);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes up the free width and so keeps the two buttons at the right edge.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    form.accept = actionButton(form.group, acceptName, kAcceptIcon);
    form.cancel = actionButton(form.group, QStringLiteral("toolButton_Cancel"), kCancelIcon);
    buttons->addWidget(form.accept);
    buttons->addWidget(form.cancel);
    grid->addLayout(buttons, 2, 0, 1, withBrowse ? 3 : 2);
    outer->addWidget(form.group, 0, 0);
    return form;
}

// Returns a copy, so a chooser already fetched keeps working unchanged if another is set later.
// The result can always be called, because an empty slot yields the platform dialog.
DeviceFolderChooser deviceFolderChooser()
{
    if (chooserSlot())
        return chooserSlot();
    return [](QWidget* parent, const QString& caption, const QString& start,
              QFileDialog::Options options) {
        return QFileDialog::getExistingDirectory(parent, caption, start, options);
    };
}

void setDeviceFolderChooser(const DeviceFolderChooser& chooser)
{
    chooserSlot() = chooser;
}

void chooseDeviceFolder(QWidget* panel, const QString& caption, QLineEdit* path)
{
    // The dialog is modal: the call returns only after the user has chosen or cancelled.
    const QString chosen =
        deviceFolderChooser()(panel, caption, QStringLiteral("/"),
                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        path->setText(chosen);
}

} // namespace Vtl15
