/*
 * Splits a column list into sub-files once, in the constructor, and answers the later queries from
 * the lists built there. Each column is given a row averaging, and that averaging with the
 * column's A1 kind yields the sub-file name. The queries are const searches over these lists in
 * column order.
 */
#include "Vtl15CmstA1Files.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmstA1Files::Vtl15CmstA1Files(const Vtl15CmstAggregateColumnDescriptionRecord& record)
    : Vtl15CmstAggregateColumnDescriptionRecord(record)
{
    for (const Vtl15SmstColumnDescription& column : columns()) {
        const Averaging row = rowAveraging(column.dataType(), column.averaging());
        m_consistent = m_consistent && row != Averaging_Undefined;
        const QPair<quint8, quint8> pair(column.averaging(), quint8(row));
        // Both halves of the pair are compared, so one column averaging may stand here with two
        // row averagings; rowAssignment() then returns the pair added first.
        if (!m_rowAssignment.contains(pair))
            m_rowAssignment.append(pair);
        m_files.append({column, row});
        // An inconsistent column belongs to no sub-file.
        const QString name =
            row == Averaging_Undefined ? QString() : columnSubFileName(column.a1Kind(), row);
        // Appended for an empty name too, so that index i means the same column here and in
        // m_files.
        m_columnSubFiles.append(name);
        if (!name.isEmpty() && !m_subFileNames.contains(name))
            m_subFileNames.append(name);
    }
}

quint8 Vtl15CmstA1Files::rowAssignment(quint8 averaging) const
{
    for (const QPair<quint8, quint8>& pair : m_rowAssignment) {
        if (pair.first == averaging)
            return pair.second;
    }
    qWarning() << "Averaging" << int(averaging) << "not found in rowAssignment";
    return Averaging_Undefined;
}

Vtl15CmstAggregateColumnDescriptionRecord
Vtl15CmstA1Files::subFileColumns(const QString& name) const
{
    QVector<Vtl15SmstColumnDescription> selected;
    for (int i = 0; i < m_files.size(); ++i) {
        // Without the empty-name test, an empty request would select the inconsistent columns,
        // whose stored name is empty.
        if (!name.isEmpty() && m_columnSubFiles.at(i) == name)
            selected.append(m_files.at(i).column);
    }
    return Vtl15CmstAggregateColumnDescriptionRecord(selected);
}

} // namespace Vtl15
