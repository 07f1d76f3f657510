/*
 * Answers a Qt view's questions about a list of recordings that is filled once in the constructor.
 * Each row is one record, and data() builds its texts anew on every call. Header titles are kept
 * as untranslated keys and translated when the view asks for them.
 */
#include "Vtl15CmstDataRetrievalQTableModel.h"

#include "Vtl15CegByteSizeFormatter.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace Vtl15 {

namespace {

const QColor kCellColour(154, 158, 163);
// The fourth column has neither title nor text: headerData() gives an empty string for section 3
// and data() an invalid variant, so just the background colour shows there.
constexpr int kColumnCount = 4;
constexpr int kSizeDecimals = 1;

// Titles of the horizontal sections 0 to 2.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmstDataRetrievalQTableModel", "Recording"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmstDataRetrievalQTableModel", "Range"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmstDataRetrievalQTableModel", "Size"),
};

} // namespace

Vtl15CmstDataRetrievalQTableModel::Vtl15CmstDataRetrievalQTableModel(
    const Vtl15CpiRegistrationsInfoContainer& recordings)
    : m_recordings(recordings)
{
    // The copy is a plain member that lives and ends with the model, so it is left without a
    // parent.
    m_recordings.setParent(nullptr);
}

Vtl15CmstDataRetrievalQTableModel::~Vtl15CmstDataRetrievalQTableModel() = default;

int Vtl15CmstDataRetrievalQTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_recordings.count();
}

int Vtl15CmstDataRetrievalQTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant Vtl15CmstDataRetrievalQTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_recordings.count())
        return QVariant();
    if (role == Qt::BackgroundRole)
        return QBrush(kCellColour);
    if (role != Qt::DisplayRole)
        return QVariant();
    const Vtl15CpiRegistrationRecord record = m_recordings.at(index.row());
    switch (index.column()) {
    case 0: return record.name();
    case 1:
        return record.range().begin().toString(Vtl15CmtDateTime::Format_DateTime)
            + QStringLiteral(" - ")
            + record.range().end().toString(Vtl15CmtDateTime::Format_DateTime);
    case 2: {
        // A negative size is raised to 0 before the unsigned conversion; otherwise -1 would turn
        // into 18446744073709551615 bytes.
        const quint64 bytes = quint64(qMax<qint64>(0, record.size()));
        return Vtl15CegByteSizeFormatter::number(bytes, kSizeDecimals) + QLatin1Char(' ')
            + Vtl15CegByteSizeFormatter::unit(bytes);
    }
    default: return QVariant();
    }
}

QVariant Vtl15CmstDataRetrievalQTableModel::headerData(int section, Qt::Orientation orientation,
                                                       int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 1 for the reader, so section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= int(sizeof kTitles / sizeof kTitles[0]))
        return QString();
    return tr(kTitles[section]);
}

} // namespace Vtl15
