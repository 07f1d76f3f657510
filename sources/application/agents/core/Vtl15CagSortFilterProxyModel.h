#pragma once

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

// The sort-filter proxy of the registered-analyzer table: the calibration-date column (3) sorts
// by date ("dd.MM.yyyy"), every other column as text. A text that is no date sorts first.
class Vtl15CagSortFilterProxyModel : public QSortFilterProxyModel
{
public:
    static constexpr int kDateColumn = 3;

    explicit Vtl15CagSortFilterProxyModel(QObject* parent = nullptr);
    ~Vtl15CagSortFilterProxyModel() override = default;

    virtual bool dateLessThan(const QVariant& left, const QVariant& right) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_dateColumn = kDateColumn;
};

} // namespace Vtl15
