/*
 * Paints one of two pictures in the middle of a cell, chosen by the display-role value as bool.
 * The base class draws the cell first, with its text suppressed, and the picture goes on top.
 */
#include "Vtl15CwdOscillogramsDelegate.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

// Paths into the Qt resources. They must stay Latin-1, since cellPicture converts them with
// fromLatin1.
constexpr const char* kWithOscillogram =
    ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_oscylogram.png";
constexpr const char* kWithoutOscillogram =
    ":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_no_oscylogram.png";

} // namespace

Vtl15CwdOscillogramsDelegate::Vtl15CwdOscillogramsDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString Vtl15CwdOscillogramsDelegate::displayText(const QVariant&, const QLocale&) const
{
    // Keeps the base paint from writing the bool as text beside the picture.
    return QString();
}

QString Vtl15CwdOscillogramsDelegate::cellPicture(const QModelIndex& index)
{
    // A missing value or an invalid index converts to false and gives the picture without an
    // oscillogram.
    return QString::fromLatin1(index.data(Qt::DisplayRole).toBool() ? kWithOscillogram
                                                                    : kWithoutOscillogram);
}

void Vtl15CwdOscillogramsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap picture(cellPicture(index));
    const QRect& r = option.rect;
    painter->drawPixmap(r.left() + r.width() / 2 - picture.width() / 2,
                        r.top() + r.height() / 2 - picture.height() / 2, picture);
}

} // namespace Vtl15
