#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Shows whether a row has an oscillogram as one of two pictures (never as text). GUI thread.
class Vtl15CwdOscillogramsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit Vtl15CwdOscillogramsDelegate(QObject* parent = nullptr);
    ~Vtl15CwdOscillogramsDelegate() override = default;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture of a cell by its display-role value as bool.
    static QString cellPicture(const QModelIndex& index);
};

} // namespace Vtl15
