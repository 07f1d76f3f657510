#pragma once

#include <QtCore/QString>
#include <QtWidgets/QFileDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace Vtl15 {

// The form the three panels of the excluded-devices list share: a group with the label, the path
// field, the browse button (add and edit panels only), a separator and the accepting and
// cancelling buttons below it.
struct DeviceFilterPanelForm
{
    QGroupBox* group = nullptr;
    QLabel* label = nullptr;
    QLineEdit* path = nullptr;
    QToolButton* browse = nullptr;
    QToolButton* accept = nullptr;
    QToolButton* cancel = nullptr;
};

// Builds the form on panel; withBrowse adds the "..." button beside an editable field, without it
// the field is read-only. acceptName is the accepting button's object name.
DeviceFilterPanelForm buildDeviceFilterPanelForm(QWidget* panel, bool withBrowse,
                                                 const QString& acceptName);

// Asks the user for a folder: parent, caption, start folder and the dialog's options; the chosen
// path, empty when cancelled. The platform's folder chooser unless tests replace it.
using DeviceFolderChooser = std::function<QString(QWidget* parent, const QString& caption,
                                                  const QString& start, QFileDialog::Options)>;
DeviceFolderChooser deviceFolderChooser();
// An empty chooser puts the platform's one back.
void setDeviceFolderChooser(const DeviceFolderChooser& chooser);

// The browse button's action of the add and edit panels: the chooser opens at "/" for folders
// only, without resolving symbolic links; the chosen folder replaces the field's text, a
// cancelled choice changes nothing.
void chooseDeviceFolder(QWidget* panel, const QString& caption, QLineEdit* path);

} // namespace Vtl15
