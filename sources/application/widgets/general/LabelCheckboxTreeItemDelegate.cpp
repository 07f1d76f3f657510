/*
 * Paints a tree item in two passes: the base class draws the row without any text, then a label is
 * rendered over it with the item's text. The size hint measures that text with a second label
 * under the same style sheet, so the measured and drawn fonts agree. The offset constant is shared
 * by both paths and must stay so.
 */
#include "LabelCheckboxTreeItemDelegate.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kLabelOffsetPx = 30;
const QString kLabelStyle = QStringLiteral(
    "QLabel  {\tfont: normal 11px \"Tahoma\";\tcolor:#ffffff;\tbackground-color: transparent;}");

} // namespace

LabelCheckboxTreeItemDelegate::LabelCheckboxTreeItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_measure(std::make_unique<QLabel>())
{
    m_measure->setStyleSheet(kLabelStyle);
}

LabelCheckboxTreeItemDelegate::~LabelCheckboxTreeItemDelegate() = default;

QSize LabelCheckboxTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.model() ? index.data(Qt::DisplayRole).toString() : QString();
    if (text.isEmpty())
        return size;
    // The kept label is reused for each measurement, even though this method is const; it is never
    // shown, so its style is applied explicitly before its size is asked for.
    m_measure->setText(text);
    m_measure->ensurePolished();
    // A text 80 pixels wide asks for 30 + 80 = 110, even if the base hint, which knows no text, is
    // 40.
    size.setWidth(qMax(size.width(), kLabelOffsetPx + m_measure->sizeHint().width()));
    return size;
}

QString LabelCheckboxTreeItemDelegate::displayText(const QVariant&, const QLocale&) const
{
    return QString();
}

void LabelCheckboxTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QStyleOptionViewItem styled = option;
    initStyleOption(&styled, index);
    QStyledItemDelegate::paint(painter, styled, index);

    QLabel label;
    label.setStyleSheet(kLabelStyle);
    label.setText(index.model() ? index.data(Qt::DisplayRole).toString() : QString());
    label.resize(option.rect.width(), option.rect.height());
    painter->save();
    // The label renders from its own origin, so the painter is moved to the item's corner; the
    // save and restore around it keep that shift from reaching whatever is painted next.
    painter->translate(option.rect.topLeft());
    label.render(painter, QPoint(kLabelOffsetPx, 0), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
}

} // namespace Vtl15
