#include "Vtl15CagSortFilterProxyModel.h"

#include <QtCore/QDate>

namespace Vtl15 {

Vtl15CagSortFilterProxyModel::Vtl15CagSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool Vtl15CagSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != m_dateColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    return dateLessThan(left.data(Qt::DisplayRole), right.data(Qt::DisplayRole));
}

bool Vtl15CagSortFilterProxyModel::dateLessThan(const QVariant& left, const QVariant& right) const
{
    if (!left.canConvert<QString>() || !right.canConvert<QString>())
        return false;
    const QString format = QStringLiteral("dd.MM.yyyy");
    const QDate leftDate = QDate::fromString(left.toString(), format);
    const QDate rightDate = QDate::fromString(right.toString(), format);
    // An invalid date sorts before every valid one (QDate orders invalid dates first).
    if (!leftDate.isValid())
        return rightDate.isValid();
    return rightDate.isValid() && leftDate < rightDate;
}

} // namespace Vtl15
