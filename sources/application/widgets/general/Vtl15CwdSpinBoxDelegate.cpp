/*
 * Edits a numeric cell with a QDoubleSpinBox and shows it with a fixed count of decimals. Range
 * and decimals are kept in the delegate and shared by its cells; they are read when an editor is
 * created, on commit and, for the decimals, on display. A commit stores text with a decimal point,
 * which displayText later converts back to a number and writes in the program's locale. The
 * subclass adds a separator to column 0.
 */
#include "Vtl15CwdSpinBoxDelegate.h"

#include <QtGui/QPainter>
#include <QtWidgets/QDoubleSpinBox>

namespace Vtl15 {

Vtl15CwdSpinBoxDelegate::Vtl15CwdSpinBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Takes effect with the next editor; one that is already open keeps the bounds it was created
// with.
void Vtl15CwdSpinBoxDelegate::setRange(const DiscreteRange& range)
{
    m_range = range;
}

void Vtl15CwdSpinBoxDelegate::setRange(double minimum, double maximum, double step)
{
    // Goes through the other overload, so the range is stored in one place.
    setRange(DiscreteRange(minimum, maximum, step));
}

void Vtl15CwdSpinBoxDelegate::setDecimals(int decimals)
{
    m_decimals = decimals;
}

QWidget* Vtl15CwdSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex&) const
{
    auto* editor = new QDoubleSpinBox(parent);
    editor->setMinimum(m_range.minimum());
    editor->setMaximum(m_range.maximum());
    editor->setSingleStep(m_range.step());
    editor->setDecimals(m_decimals);
    return editor;
}

void Vtl15CwdSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The spin box clamps to its range and rounds to its decimals: with a range of 0 to 10, a
    // stored 12.5 opens as 10, and a commit writes 10. A value that is not a number is set as 0,
    // then clamped.
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        box->setValue(index.data(Qt::EditRole).toDouble());
}

void Vtl15CwdSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    auto* box = qobject_cast<QDoubleSpinBox*>(editor);
    if (box == nullptr)
        return;
    // Parses text that was typed but not yet taken over; without it value() could still be the
    // previous number.
    box->interpretText();
    model->setData(index, QString::number(box->value(), 'f', m_decimals), Qt::EditRole);
}

void Vtl15CwdSpinBoxDelegate::updateEditorGeometry(QWidget* editor,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const
{
    QRect area = option.rect;
    // QRect's right edge is inclusive, hence the -1: left 100 and width 60 give right 219, a width
    // of 120.
    area.setRight(area.left() + 2 * area.width() - 1);
    editor->setGeometry(area);
}

QString Vtl15CwdSpinBoxDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Numeric text such as a committed "2.50" converts as well and is formatted; only values that
    // do not convert, such as "abc", go to the base.
    bool number = false;
    const double converted = value.toDouble(&number);
    if (!number)
        return QStyledItemDelegate::displayText(value, locale);
    // The numbers follow the language chosen in the program (the default locale), as the editor
    // and the other tables do, whatever the view was given and whatever the system's locale is.
    return QLocale().toString(converted, 'f', m_decimals);
}

void Vtl15CwdSpinBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyledItemDelegate::paint(painter, option, index);
}

SpinBoxOddEvenHarmonicsDelegate::SpinBoxOddEvenHarmonicsDelegate(QObject* parent)
    : Vtl15CwdSpinBoxDelegate(parent)
{
}

void SpinBoxOddEvenHarmonicsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    if (index.column() == 0) {
        const QRect& cell = option.rect;
        // Three adjacent one-step lines going left from the inclusive right edge: a cell with left
        // 0 and width 50 gets them at x = 49, 48 and 47.
        for (int offset = 0; offset < 3; ++offset)
            painter->drawLine(cell.right() - offset, cell.top(), cell.right() - offset,
                              cell.bottom());
    }
    Vtl15CwdSpinBoxDelegate::paint(painter, option, index);
}

} // namespace Vtl15
