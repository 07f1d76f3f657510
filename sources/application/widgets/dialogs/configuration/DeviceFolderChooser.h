#pragma once

#include <QtCore/QString>
#include <QtWidgets/QFileDialog>

#include <functional>

class QLineEdit;
class QWidget;

namespace Vtl15 {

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
