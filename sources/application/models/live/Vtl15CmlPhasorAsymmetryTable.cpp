#include "Vtl15CmlPhasorAsymmetryTable.h"

#include "LiveTableTexts.h"
#include "Vtl15CegValueTypeNamer.h"

#include <QtGui/QBrush>

namespace Vtl15 {

namespace {

// The measure types of the rows: voltage and current unbalance (negative over positive
// sequence).
constexpr quint8 kRowMeasureTypes[Vtl15CmlPhasorAsymmetryTable::kRowCount] = {248, 252};

} // namespace

Vtl15CmlPhasorAsymmetryTable::Vtl15CmlPhasorAsymmetryTable(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_groupColors << qMakePair(Group_Unbalance, QColor(Qt::green))
                  << qMakePair(Group_None, QColor(Qt::white));
    QStringList emptyTexts;
    for (int column = 0; column < kColumnCount; ++column)
        emptyTexts.append(QString());
    m_texts = QVector<QStringList>(kRowCount, emptyTexts);
    retranslate();
}

void Vtl15CmlPhasorAsymmetryTable::retranslate()
{
    m_columnHeaders = QStringList{tr("Unit"), tr("Unbalance")};
    m_rowHeaders.clear();
    for (const quint8 measureType : kRowMeasureTypes)
        m_rowHeaders.append(Vtl15CegValueTypeNamer::htmlName(measureType));
}

int Vtl15CmlPhasorAsymmetryTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRowCount;
}

int Vtl15CmlPhasorAsymmetryTable::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QVariant Vtl15CmlPhasorAsymmetryTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: return QBrush(paleOf(groupColor(groupOfRow(index.row()))));
    case Qt::DisplayRole:
        if (index.row() < m_texts.size() && index.column() < m_texts.first().size())
            return m_texts.at(index.row()).at(index.column());
        return QVariant();
    default: return QVariant();
    }
}

bool Vtl15CmlPhasorAsymmetryTable::setData(const QModelIndex& index, const QVariant& value,
                                           int role)
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_texts.size()
        || index.column() >= m_texts.first().size())
        return false;
    m_texts[index.row()][index.column()] = value.toString();
    return true;
}

QVariant Vtl15CmlPhasorAsymmetryTable::headerData(int section, Qt::Orientation orientation,
                                                  int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const QStringList& headers = orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders;
    if (section < 0 || section >= headers.size())
        return QVariant();
    return headers.at(section);
}

void Vtl15CmlPhasorAsymmetryTable::setValue(int column, int row, const QString& text)
{
    if (column != kValueColumn || row < 0 || row >= kRowCount)
        return;
    setData(index(row, kValueColumn), text, Qt::DisplayRole);
}

void Vtl15CmlPhasorAsymmetryTable::setUnit(int row, const QString& text)
{
    setData(index(row, 0), text, Qt::DisplayRole);
}

void Vtl15CmlPhasorAsymmetryTable::setGroupColor(Group group, const QColor& color)
{
    m_groupColors.insert(group, color);
}

QColor Vtl15CmlPhasorAsymmetryTable::groupColor(Group group) const
{
    return m_groupColors.value(group, QColor());
}

Vtl15CmlPhasorAsymmetryTable::Group Vtl15CmlPhasorAsymmetryTable::groupOfRow(int row)
{
    return row >= 0 && row < kRowCount ? Group_Unbalance : Group_None;
}

} // namespace Vtl15
