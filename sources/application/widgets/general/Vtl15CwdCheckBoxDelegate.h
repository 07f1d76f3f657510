#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Shows a cell's bool as the on/off switch picture (never as text) and edits it with an on/off
// switch. GUI thread.
class Vtl15CwdCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit Vtl15CwdCheckBoxDelegate(QObject* parent = nullptr);
    ~Vtl15CwdCheckBoxDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture a cell shows (display-role value as bool); empty for an invalid index.
    static QString cellPicture(const QModelIndex& index, bool highDefinition);
};

} // namespace Vtl15
