/*
 * Paints a cell's int as a centred picture and edits it in place with a Vtl15Cwg3State switch.
 * When editing starts, the edit-role value is copied into the switch; on commit the switch's state
 * goes back to the same role. The delegate keeps no state of its own. Cells take their pictures
 * from the static lookup that the switch itself paints from, so a cell and its open editor look
 * alike.
 */
#include "Vtl15Cwd3StateDelegate.h"

#include "Vtl15CagScreenGeometry.h"
#include "Vtl15Cwg3State.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

Vtl15Cwd3StateDelegate::Vtl15Cwd3StateDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* Vtl15Cwd3StateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    return new Vtl15Cwg3State(parent);
}

void Vtl15Cwd3StateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Another type of editor gives a null cast and is left untouched.
    if (auto* selector = qobject_cast<Vtl15Cwg3State*>(editor))
        selector->setState(index.data(Qt::EditRole).toInt());
}

void Vtl15Cwd3StateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    if (auto* selector = qobject_cast<Vtl15Cwg3State*>(editor))
        model->setData(index, selector->state(), Qt::EditRole);
}

void Vtl15Cwd3StateDelegate::updateEditorGeometry(QWidget* editor,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    editor->setGeometry(option.rect);
}

QString Vtl15Cwd3StateDelegate::cellPicture(const QModelIndex& index, bool highDefinition)
{
    if (!index.isValid())
        return QString();
    // An empty or non-numeric value converts to 0, so such a cell shows the picture of state 0.
    return Vtl15Cwg3State::picture(index.data(Qt::EditRole).toInt(), highDefinition);
}

void Vtl15Cwd3StateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // The background comes first because it would cover the picture, and before the name check so
    // that a cell without a picture still shows its selection.
    drawBackground(painter, option, index);
    const QString name = cellPicture(index, Vtl15CagScreenGeometry().isHighResolution());
    if (name.isEmpty())
        return;
    const QPixmap image(name);
    const QRect& cell = option.rect;
    // Centres with integer halves: a cell at left 10, width 41, and a picture 20 wide give x = 10
    // + 20 - 10 = 20.
    painter->drawPixmap(QPoint(cell.left() + cell.width() / 2 - image.width() / 2,
                               cell.top() + cell.height() / 2 - image.height() / 2),
                        image);
}

} // namespace Vtl15
