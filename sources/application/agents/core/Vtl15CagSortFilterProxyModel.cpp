#include "Vtl15CagSortFilterProxyModel.h"

#include <QtCore/QDate>

namespace Vtl15 {
namespace {

// The forms of the table's calibration dates: the one of a United States locale and the other.
const QString kDateForms[] = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy")};

QDate dateOf(const QString& text)
{
    for (const QString& form : kDateForms) {
        const QDate date = QDate::fromString(text, form);
        if (date.isValid())
            return date;
    }
    return QDate();
}

} // namespace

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
    const QDate leftDate = dateOf(left.toString());
    const QDate rightDate = dateOf(right.toString());
    // An invalid date sorts before every valid one (QDate orders invalid dates first).
    if (!leftDate.isValid())
        return rightDate.isValid();
    return rightDate.isValid() && leftDate < rightDate;
}

} // namespace Vtl15
