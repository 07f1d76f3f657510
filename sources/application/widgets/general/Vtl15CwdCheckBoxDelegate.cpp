/*
 * Paints a cell's bool as a centred picture and edits it in place with a Vtl15CwgBoolean switch.
 * The switch is filled from the edit role and writes its checked flag back there, while painting
 * reads the display role, so a model has to give the bool under both roles. The base class draws
 * the cell without text and the picture goes on top.
 */
#include "Vtl15CwdCheckBoxDelegate.h"

#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CwgBoolean.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

Vtl15CwdCheckBoxDelegate::Vtl15CwdCheckBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* Vtl15CwdCheckBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    return new Vtl15CwgBoolean(parent);
}

void Vtl15CwdCheckBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* selector = qobject_cast<Vtl15CwgBoolean*>(editor))
        selector->setChecked(index.data(Qt::EditRole).toBool());
}

void Vtl15CwdCheckBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const
{
    // With an editor of another type the cast is null and the model keeps its value.
    if (auto* selector = qobject_cast<Vtl15CwgBoolean*>(editor))
        model->setData(index, selector->isChecked(), Qt::EditRole);
}

void Vtl15CwdCheckBoxDelegate::updateEditorGeometry(QWidget* editor,
                                                    const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    editor->setGeometry(option.rect);
}

QString Vtl15CwdCheckBoxDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // The base paint asks this method for the text to draw; an empty string keeps "true" or
    // "false" from appearing under the picture.
    return QString();
}

QString Vtl15CwdCheckBoxDelegate::cellPicture(const QModelIndex& index, bool highDefinition)
{
    if (!index.isValid())
        return QString();
    // A missing value converts to false, so an empty cell shows the picture for off. Text converts
    // too: "0", "false" and the empty string are false, other text is true.
    return Vtl15CwgBoolean::picture(index.data(Qt::DisplayRole).toBool(), highDefinition);
}

void Vtl15CwdCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // Draws background and selection; after the picture it would paint over it.
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap image(cellPicture(index, Vtl15CagScreenGeometry().isHighResolution()));
    const QRect& cell = option.rect;
    painter->drawPixmap(QPoint(cell.left() + cell.width() / 2 - image.width() / 2,
                               cell.top() + cell.height() / 2 - image.height() / 2),
                        image);
}

} // namespace Vtl15
