#pragma once

#include "DiscreteRange.h"

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Edits a table cell's number with a double spin box bounded by the delegate's range and shows
// it with the delegate's count of decimals. The edited value reaches the model as text in fixed
// notation (edit role), so a model keeps what the user saw. GUI thread.
class Vtl15CwdSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kDefaultDecimals = 2;

    explicit Vtl15CwdSpinBoxDelegate(QObject* parent = nullptr);
    ~Vtl15CwdSpinBoxDelegate() override = default;

    const DiscreteRange& range() const { return m_range; }
    void setRange(const DiscreteRange& range);
    // The same from its three fields; the event rows of the settings pages hand the thresholds'
    // range to their table's delegate this way.
    Q_INVOKABLE void setRange(double minimum, double maximum, double step);
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // Twice the cell's width towards the right: the editor with its buttons covers the next
    // cell rather than squeezing the number.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // A number in the program's locale (the chosen language's) with the delegate's decimals;
    // other values as the base writes them.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_decimals = kDefaultDecimals;
    DiscreteRange m_range;
};

// The spin-box delegate of the odd/even harmonics limit tables: column 0 carries a three-pixel
// separator along its right edge. GUI thread.
class SpinBoxOddEvenHarmonicsDelegate : public Vtl15CwdSpinBoxDelegate
{
    Q_OBJECT

public:
    explicit SpinBoxOddEvenHarmonicsDelegate(QObject* parent = nullptr);
    ~SpinBoxOddEvenHarmonicsDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace Vtl15
