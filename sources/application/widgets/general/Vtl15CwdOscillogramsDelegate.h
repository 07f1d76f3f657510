#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Shows whether a cell's oscillogram exists (its display value as bool) as a picture, never as
// text; no editor. GUI thread.
class Vtl15CwdOscillogramsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit Vtl15CwdOscillogramsDelegate(QObject* parent = nullptr);
    ~Vtl15CwdOscillogramsDelegate() override = default;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The picture a cell shows; empty for an invalid index.
    static QString cellPicture(const QModelIndex& index);
};

} // namespace Vtl15
