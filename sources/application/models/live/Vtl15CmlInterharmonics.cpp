/*
 * Presents the interharmonic values of the shown wire as up to two rows, U above I, with one
 * column per value behind a unit column. Each request goes from the current wire's settings
 * through rowValues() to a formatter, so nothing but the last announced column count is kept. That
 * count lets slotValuesChanged() tell a plain refresh from a change of shape, which needs a full
 * reset. It must therefore be renewed inside every reset.
 */
#include "Vtl15CmlInterharmonics.h"

#include "LiveTableTexts.h"
#include "Vtl15CplInterharmonics.h"

namespace Vtl15 {

namespace {

constexpr int kVoltageIndex = 0;
constexpr int kCurrentIndex = 1;
constexpr int kPrefixMode = 2;
constexpr int kBareUnitMode = 3;

} // namespace

Vtl15CmlInterharmonics::Vtl15CmlInterharmonics(const Vtl15CplInterharmonics* presentation)
    : m_presentation(presentation)
{
    if (m_presentation != nullptr)
        connect(m_presentation, SIGNAL(signalConfigChanged()), this, SLOT(slotReset()));
    // Recorded at construction so that the first slotValuesChanged() already has a count to
    // compare with.
    m_announcedColumns = columnCount();
}

void Vtl15CmlInterharmonics::slotReset()
{
    beginResetModel();
    m_announcedColumns = columnCount();
    endResetModel();
}

void Vtl15CmlInterharmonics::slotValuesChanged()
{
    // dataChanged cannot tell views about added or removed columns, so a different count has to go
    // through a reset.
    if (columnCount() != m_announcedColumns) {
        slotReset();
        return;
    }
    // With both rows hidden the last row would be -1 and the range invalid, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_announcedColumns - 1));
}

bool Vtl15CmlInterharmonics::isVisible(int index) const
{
    return m_presentation != nullptr
        && m_presentation->user(m_presentation->currentWire()).isVisible(index);
}

int Vtl15CmlInterharmonics::voltageRow() const
{
    return isVisible(kVoltageIndex) ? 0 : -1;
}

int Vtl15CmlInterharmonics::currentRow() const
{
    if (!isVisible(kCurrentIndex))
        return -1;
    return isVisible(kVoltageIndex) ? 1 : 0;
}

// The user's unit and TID mode select which list the data object returns; a null presentation
// gives an empty list.
QVector<float> Vtl15CmlInterharmonics::rowValues(bool voltage) const
{
    if (m_presentation == nullptr)
        return QVector<float>();
    const Wire wire = m_presentation->currentWire();
    const Vtl15CplInterharmonicsUser& user = m_presentation->user(wire);
    const Vtl15CplInterharmonicsData& values = m_presentation->data(wire);
    return voltage ? values.voltageInterharmonics(user.unit(), user.tidMode())
                   : values.currentInterharmonics(user.unit(), user.tidMode());
}

int Vtl15CmlInterharmonics::rowCount(const QModelIndex&) const
{
    return (isVisible(kVoltageIndex) ? 1 : 0) + (isVisible(kCurrentIndex) ? 1 : 0);
}

// A U list of 51 values (DC and orders 1 to 50) gives 52 columns with the unit column, and 53 when
// no row is shown. Without a presentation the list is empty and the result is 2.
int Vtl15CmlInterharmonics::columnCount(const QModelIndex&) const
{
    // The U list sets the count even while the U row is hidden.
    return rowValues(true).size() + 1 + (rowCount() == 0 ? 1 : 0);
}

QVariant Vtl15CmlInterharmonics::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::SizeHintRole)
        return kValueHeaderSize;
    if (role != Qt::DisplayRole || m_presentation == nullptr)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return orderHeader(section, rowCount() > 0, tr("Unit"), tr("DC"));
    if (section == voltageRow())
        return tr("U");
    if (section == currentRow())
        return tr("I") + currentMark(m_presentation->currentWire());
    return QVariant();
}

QVariant Vtl15CmlInterharmonics::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_presentation == nullptr)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const bool voltage = index.row() == voltageRow();
    // A valid index has a row of 0 or more, so the -1 of a hidden row matches neither test.
    if (!voltage && index.row() != currentRow())
        return QVariant();
    const Vtl15CplInterharmonicsUser& user = m_presentation->user(m_presentation->currentWire());
    if (role == Qt::BackgroundRole)
        return paleOf(user.color(voltage ? kVoltageIndex : kCurrentIndex));
    if (role != Qt::DisplayRole)
        return QVariant();
    const bool percent = user.unit() != 0;
    const QString unit = percent ? QStringLiteral("%") : voltage ? tr("V") : tr("A");
    const Vtl15CegTextFormater formatter =
        liveFormatter(unit, percent ? kBareUnitMode : kPrefixMode);
    // The unit cell and the value cells are all worked out from the complete row, so each single
    // cell request fetches and formats the whole list.
    const QList<float> values = listOf(rowValues(voltage));
    if (index.column() == 0)
        return bracketed(formatter.valueWithUnit(values));
    // Column 0 is the unit, so list item 0 sits in column 1.
    return itemOf(formatter.formatValues(values), index.column() - 1);
}

} // namespace Vtl15
