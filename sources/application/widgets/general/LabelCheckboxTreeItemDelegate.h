#pragma once

#include <QtWidgets/QStyledItemDelegate>

#include <memory>

class QLabel;

namespace Vtl15 {

// Draws the check box of a tree item with the style and its text as a light label beside it.
// An item's size holds the label with its whole text, so that a tree sized to its contents shows
// every text whole.
class LabelCheckboxTreeItemDelegate : public QStyledItemDelegate
{
public:
    explicit LabelCheckboxTreeItemDelegate(QObject* parent = nullptr);
    ~LabelCheckboxTreeItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Always empty: the label draws the text.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    // The label as it is drawn, measuring the texts.
    std::unique_ptr<QLabel> m_measure;
};

} // namespace Vtl15
