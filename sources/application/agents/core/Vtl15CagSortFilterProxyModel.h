#pragma once

#include <QtCore/QSortFilterProxyModel>

namespace Vtl15 {

// The sort-filter proxy of the registered-analyzer table: the calibration-date column (4) sorts
// by date, in the forms the table shows it ("yyyy-MM-dd", or "MM/dd/yyyy" under a United States
// locale), every other column as the proxy sorts it. A text that is no date ("---") sorts first.
class Vtl15CagSortFilterProxyModel : public QSortFilterProxyModel
{
public:
    static constexpr int kDateColumn = 4;

    explicit Vtl15CagSortFilterProxyModel(QObject* parent = nullptr);
    ~Vtl15CagSortFilterProxyModel() override = default;

    virtual bool dateLessThan(const QVariant& left, const QVariant& right) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_dateColumn = kDateColumn;
};

} // namespace Vtl15
