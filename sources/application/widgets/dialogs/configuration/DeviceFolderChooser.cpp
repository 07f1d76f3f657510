/*
 * Keeps one replaceable folder chooser and runs it for a browse button. An empty slot stands for
 * the platform's dialog, so deviceFolderChooser always returns something that can be called.
 */
#include "DeviceFolderChooser.h"

#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

DeviceFolderChooser& chooserSlot()
{
    static DeviceFolderChooser chooser;
    return chooser;
}

} // namespace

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

// The field's present text plays no part in where the chooser opens, and path must not be null
// once a folder is chosen.
void chooseDeviceFolder(QWidget* panel, const QString& caption, QLineEdit* path)
{
    const QString chosen =
        deviceFolderChooser()(panel, caption, QStringLiteral("/"),
                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        path->setText(chosen);
}

} // namespace Vtl15
