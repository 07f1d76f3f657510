#include "Vtl15CmlInterharmonicsTid.h"

#include "LiveTableTexts.h"
#include "Vtl15CplInterharmonics.h"

namespace Vtl15 {

namespace {

constexpr int kVoltageIndex = 0;
constexpr int kCurrentIndex = 1;
constexpr int kTidRow = 0;
constexpr int kBareUnitMode = 3;

} // namespace

Vtl15CmlInterharmonicsTid::Vtl15CmlInterharmonicsTid(const Vtl15CplInterharmonics* presentation)
    : m_presentation(presentation)
{
    // A null presentation is tolerated: nothing is connected, isVisible() stays false, and the
    // table shrinks to one empty cell.
    if (m_presentation != nullptr)
        connect(m_presentation, SIGNAL(signalConfigChanged()), this, SLOT(slotReset()));
}

void Vtl15CmlInterharmonicsTid::slotValuesChanged()
{
    // One row and the unit column exist in every configuration, so both corners are valid indexes
    // and no emptiness check is needed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void Vtl15CmlInterharmonicsTid::slotReset()
{
    // Visibility changes alter the number of columns, which dataChanged cannot express; hence a
    // reset, with nothing of its own to update in between.
    beginResetModel();
    endResetModel();
}

bool Vtl15CmlInterharmonicsTid::isVisible(int index) const
{
    return m_presentation != nullptr
        && m_presentation->user(m_presentation->currentWire()).isVisible(index);
}

int Vtl15CmlInterharmonicsTid::voltageColumn() const
{
    return isVisible(kVoltageIndex) ? 1 : -1;
}

int Vtl15CmlInterharmonicsTid::currentColumn() const
{
    if (!isVisible(kCurrentIndex))
        return -1;
    return isVisible(kVoltageIndex) ? 2 : 1;
}

int Vtl15CmlInterharmonicsTid::rowCount(const QModelIndex&) const
{
    return 1;
}

int Vtl15CmlInterharmonicsTid::columnCount(const QModelIndex&) const
{
    // Ranges from 1 (both hidden) to 3 (both shown) and must stay in step with the positions
    // voltageColumn() and currentColumn() return.
    return 1 + (isVisible(kVoltageIndex) ? 1 : 0) + (isVisible(kCurrentIndex) ? 1 : 0);
}

QVariant Vtl15CmlInterharmonicsTid::headerData(int section, Qt::Orientation orientation,
                                               int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::SizeHintRole)
        return kSummaryHeaderSize;
    if (role != Qt::DisplayRole || m_presentation == nullptr)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == voltageColumn())
            return tr("U");
        if (section == currentColumn())
            return tr("I") + currentMark(m_presentation->currentWire());
        return QVariant();
    }
    if (section == kTidRow)
        return tr("TID");
    return QVariant();
}

QVariant Vtl15CmlInterharmonicsTid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_presentation == nullptr)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const int column = index.column();
    const Wire wire = m_presentation->currentWire();
    const Vtl15CplInterharmonicsUser& user = m_presentation->user(wire);
    if (role == Qt::BackgroundRole) {
        if (column == 0)
            return QColor(Qt::transparent);
        if (index.row() != kTidRow)
            return QVariant();
        // A hidden column is -1 and so never equals the column of a valid index.
        if (column == voltageColumn())
            return paleOf(user.color(kVoltageIndex));
        if (column == currentColumn())
            return paleOf(user.color(kCurrentIndex));
        return QVariant();
    }
    if (role != Qt::DisplayRole || index.row() != kTidRow)
        return QVariant();
    const Vtl15CplInterharmonicsData& values = m_presentation->data(wire);
    const Vtl15CegTextFormater tid = liveFormatter(QStringLiteral("%"), kBareUnitMode);
    // The unit cell is built from the U figure whether or not the U column is visible.
    if (column == 0)
        return bracketed(tid.valueWithUnit(values.tidU(user.tidMode())));
    if (column == voltageColumn())
        return tid.formatValue(values.tidU(user.tidMode()));
    if (column == currentColumn())
        return tid.formatValue(values.tidI(user.tidMode()));
    return QVariant();
}

} // namespace Vtl15
