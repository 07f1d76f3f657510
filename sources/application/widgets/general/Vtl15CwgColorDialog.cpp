/*
 * Retitles Qt's own colour dialog and its buttons, and keeps the accepted colour in m_color apart
 * from the colour being tried out.
 */
#include "Vtl15CwgColorDialog.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

namespace Vtl15 {

Vtl15CwgColorDialog::Vtl15CwgColorDialog(const QColor& color, QWidget* parent)
    : QColorDialog(parent)
    , m_color(color)
{
    // Our own dialog, so that the title and the button texts below are ours on every desktop.
    setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    setWindowTitle(tr("Select color"));
    const QList<QDialogButtonBox*> boxes = findChildren<QDialogButtonBox*>();
    if (boxes.size() != 1) {
        qWarning("Unexpected QDialogButtonBox count");
        // The dialog stays usable, with Qt's own button texts.
        return;
    }
    if (QPushButton* ok = boxes.first()->button(QDialogButtonBox::Ok))
        ok->setText(tr("OK"));
    if (QPushButton* cancel = boxes.first()->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("Cancel"));
}

int Vtl15CwgColorDialog::exec()
{
    // Set on every run, since a cancelled one may have left another current colour in the dialog.
    setCurrentColor(m_color);
    if (QDialog::exec() != QDialog::Accepted)
        return 0;
    m_color = currentColor();
    return 1;
}

} // namespace Vtl15
