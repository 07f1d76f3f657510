#include "Vtl15CwdOscillogramsDelegate.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

const QString kWithOscillogram = QStringLiteral(
    ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_oscylogram.png");
const QString kWithoutOscillogram = QStringLiteral(
    ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_no_oscylogram.png");

} // namespace

Vtl15CwdOscillogramsDelegate::Vtl15CwdOscillogramsDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString Vtl15CwdOscillogramsDelegate::displayText(const QVariant&, const QLocale&) const
{
    return QString();
}

QString Vtl15CwdOscillogramsDelegate::cellPicture(const QModelIndex& index)
{
    if (!index.isValid())
        return QString();
    return index.data(Qt::DisplayRole).toBool() ? kWithOscillogram : kWithoutOscillogram;
}

void Vtl15CwdOscillogramsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap image(cellPicture(index));
    const QRect& cell = option.rect;
    painter->drawPixmap(QPoint(cell.left() + cell.width() / 2 - image.width() / 2,
                               cell.top() + cell.height() / 2 - image.height() / 2),
                        image);
}

} // namespace Vtl15
