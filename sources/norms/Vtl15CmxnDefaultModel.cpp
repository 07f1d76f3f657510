/*
 * Shows the norm files of the catalogue's countries as a flat table. collectRows takes a snapshot
 * of the file names, and a row number is a position in it; flags, titles and the restore marker
 * are asked of the tracker by file name on each data call. A changed norm therefore needs only a
 * signal, while a changed catalogue needs a new snapshot between beginRebuild and endRebuild.
 */
#include "Vtl15CmxnDefaultModel.h"

#include "NormTracker.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QIcon>

namespace Vtl15 {
namespace {

constexpr int kColumnCount = 4;
// Definition 0 is the country-default entry, which holds no norm items.
constexpr int kFirstNormCountry = 1;
const char* const kContext = "Vtl15CmxnDefaultModel";

// The order must match the Column enum, as headerData picks the text by section number. The line
// breaks belong to the translation keys.
const char* const kHeaders[kColumnCount] = {
    QT_TRANSLATE_NOOP("Vtl15CmxnDefaultModel", "Set\nas default"),
    QT_TRANSLATE_NOOP("Vtl15CmxnDefaultModel", "Region"),
    QT_TRANSLATE_NOOP("Vtl15CmxnDefaultModel", "Restore\ndefault\nvalues"),
    QT_TRANSLATE_NOOP("Vtl15CmxnDefaultModel", "Name of standard")};
const char* const kRestoreText = QT_TRANSLATE_NOOP("Vtl15CmxnDefaultModel", "RESTORE");

} // namespace

Vtl15CmxnDefaultModel::Vtl15CmxnDefaultModel(const NormTracker* tracker, QObject* parent)
    : QAbstractTableModel(parent)
    , m_tracker(tracker)
{
    collectRows();
}

void Vtl15CmxnDefaultModel::collectRows()
{
    m_files.clear();
    for (int index = kFirstNormCountry; index < m_tracker->countryDefinitionCount(); ++index) {
        const Norms::NormCountryDefinition* country = m_tracker->countryDefinition(index);
        for (int item = 0; item < country->itemCount(); ++item)
            m_files << country->item(item)->file();
    }
}

void Vtl15CmxnDefaultModel::endRebuild()
{
    // The rows are collected before the reset ends, because views ask for the new row count as
    // soon as it does.
    collectRows();
    endResetModel();
}

int Vtl15CmxnDefaultModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_files.size();
}

int Vtl15CmxnDefaultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QString Vtl15CmxnDefaultModel::fileName(int row) const
{
    // value gives an empty string for a row outside the list, where at would require a valid
    // position.
    return m_files.value(row);
}

QVariant Vtl15CmxnDefaultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_files.size())
        return QVariant();
    const QString& file = m_files.at(index.row());
    if (role == Qt::UserRole)
        return file;
    switch (index.column()) {
    case Column_Region:
        if (role == Qt::DecorationRole) {
            const QString flag = m_tracker->countryDefinitionForFile(file);
            return flag.isEmpty() ? QVariant() : QVariant(QIcon(flag));
        }
        break;
    case Column_Restore:
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        // For a norm equal to its built-in definition the cell stays without text and background,
        // so the marker appears only where there is something to restore.
        if (m_tracker->isModified(file)) {
            if (role == Qt::DisplayRole)
                return QCoreApplication::translate(kContext, kRestoreText);
            if (role == Qt::BackgroundRole)
                return QBrush(QColor(Qt::lightGray), Qt::SolidPattern);
        }
        break;
    case Column_Name:
        if (role == Qt::DisplayRole)
            return m_tracker->normTitle(file);
        break;
    default: break;
    }
    return QVariant();
}

QVariant Vtl15CmxnDefaultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row numbers are shown from 1, so row 0 reads 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= kColumnCount)
        return QVariant();
    return QCoreApplication::translate(kContext, kHeaders[section]);
}

void Vtl15CmxnDefaultModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    // In an empty table the last row would be -1 and the end index invalid, so no signal is sent.
    if (!m_files.isEmpty())
        emit dataChanged(index(0, 0), index(m_files.size() - 1, kColumnCount - 1));
}

void Vtl15CmxnDefaultModel::slotNormsChanged()
{
    if (!m_files.isEmpty())
        emit dataChanged(index(0, Column_Restore), index(m_files.size() - 1, Column_Restore));
}

} // namespace Vtl15
