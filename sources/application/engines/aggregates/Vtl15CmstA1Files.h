#pragma once

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace Vtl15 {

// A column list split into the A1 sub-files that hold its rows: which row averaging serves each
// column averaging, every column with its row averaging, and the distinct sub-file names.
class Vtl15CmstA1Files final : public Vtl15CmstAggregateColumnDescriptionRecord
{
public:
    struct FileColumn
    {
        Vtl15SmstColumnDescription column;
        Averaging rowAveraging = Averaging_Undefined;
    };

    explicit Vtl15CmstA1Files(const Vtl15CmstAggregateColumnDescriptionRecord& record);

    // Row averaging paired with a column averaging; the warning "Averaging <code> not found in
    // rowAssignment" and 255 when no column has that averaging.
    quint8 rowAssignment(quint8 averaging) const;
    const QVector<QPair<quint8, quint8>>& rowAssignments() const { return m_rowAssignment; }
    const QVector<FileColumn>& files() const { return m_files; }
    const QStringList& subFileNames() const { return m_subFileNames; }
    // The columns, in order, whose sub-file is the given one.
    Vtl15CmstAggregateColumnDescriptionRecord subFileColumns(const QString& name) const;
    // False when a column had an averaging its data type does not allow (it has no sub-file).
    bool isConsistent() const { return m_consistent; }

private:
    QVector<QPair<quint8, quint8>> m_rowAssignment;
    QVector<FileColumn> m_files;
    QStringList m_subFileNames;
    QStringList m_columnSubFiles;
    bool m_consistent = true;
};

} // namespace Vtl15
