#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Draws the check box of a tree item with the style and its text as a light label beside it.
class LabelCheckboxTreeItemDelegate : public QStyledItemDelegate
{
public:
    explicit LabelCheckboxTreeItemDelegate(QObject* parent = nullptr);
    ~LabelCheckboxTreeItemDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Always empty: the label draws the text.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

} // namespace Vtl15
