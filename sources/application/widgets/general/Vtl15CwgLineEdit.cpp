/*
 * Marks an unfinished entry through the font: QLineEdit emits textEdited for user input but not
 * for setText, and editingFinished brings the upright style back.
 */
#include "Vtl15CwgLineEdit.h"

namespace Vtl15 {

Vtl15CwgLineEdit::Vtl15CwgLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &Vtl15CwgLineEdit::slotTextEdited);
    connect(this, &QLineEdit::editingFinished, this, &Vtl15CwgLineEdit::slotEditingFinished);
}

void Vtl15CwgLineEdit::slotTextEdited()
{
    setFontStyle(QFont::StyleItalic);
}

void Vtl15CwgLineEdit::slotEditingFinished()
{
    setFontStyle(QFont::StyleNormal);
}

void Vtl15CwgLineEdit::setFontStyle(QFont::Style style)
{
    // Starting from the current font keeps family, size and weight.
    QFont changed = font();
    changed.setStyle(style);
    setFont(changed);
}

} // namespace Vtl15
