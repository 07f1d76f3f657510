#pragma once

#include <QtWidgets/QItemDelegate>

namespace Vtl15 {

// Shows a cell's int as the three-state switch picture and edits it with a three-state switch.
// GUI thread.
class Vtl15Cwd3StateDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit Vtl15Cwd3StateDelegate(QObject* parent = nullptr);
    ~Vtl15Cwd3StateDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture a cell shows (edit-role value as int; empty for a state without a picture).
    static QString cellPicture(const QModelIndex& index, bool highDefinition);
};

} // namespace Vtl15
