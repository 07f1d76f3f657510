#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include "ui_StandardSettingsUpdateDialog.h"

namespace Vtl15 {

// The fixed-size notice that lists the default norm settings replaced by newer built-in ones at
// start-up: an icon on the left, rich text on the right, buttons below. The caller gives the
// button set (0: one "OK" button that accepts, also on Return; 1: none), the title, the icon
// kind (0: "no update needed"; another kind leaves the image empty) and the text lines, which
// are joined by line breaks. GUI thread.
class StandardSettingsUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    StandardSettingsUpdateDialog(QWidget* parent, int buttonSet, const QString& title, int iconKind,
                                 const QStringList& lines);
    ~StandardSettingsUpdateDialog() override = default;

    // The icon path of a kind; empty for a kind without one.
    static QString iconPath(int iconKind);
    // The rich text of the lines, each as text: every line but the last is followed by "<br>".
    static QString joinLines(const QStringList& lines);

private:
    void addOkButton();

    Ui_StandardSettingsUpdateDialog m_ui;
};

} // namespace Vtl15
