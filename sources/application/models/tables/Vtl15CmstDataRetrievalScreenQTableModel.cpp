/*
 * Keeps a list of screenshot records with a selection flag each and tells the attached views about
 * every change. Clicks and setAllSelected() write the flags, and the query methods read them
 * straight from the records, so there is no separate selection state to keep in step.
 * updateScreens() merges a new list into the old one through insertAt() and removeAt(), which wrap
 * each change of the vector in the begin and end calls Qt requires. The merge relies on both lists
 * being in ascending file name order.
 */
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace Vtl15 {

namespace {

const QColor kCellColour(154, 158, 163);
constexpr int kColumnCount = 2;

const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmstDataRetrievalScreenQTableModel", "Select"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CmstDataRetrievalScreenQTableModel", "Screen name"),
};

} // namespace

Vtl15CmstDataRetrievalScreenQTableModel::Vtl15CmstDataRetrievalScreenQTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

Vtl15CmstDataRetrievalScreenQTableModel::~Vtl15CmstDataRetrievalScreenQTableModel() = default;

int Vtl15CmstDataRetrievalScreenQTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_screens.size());
}

int Vtl15CmstDataRetrievalScreenQTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant Vtl15CmstDataRetrievalScreenQTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_screens.size()))
        return QVariant();
    if (role == Qt::BackgroundRole)
        return QBrush(kCellColour);
    if (role != Qt::DisplayRole)
        return QVariant();
    const Vtl15CpiScreanRecord& screen = *m_screens.at(size_t(index.row()));
    switch (index.column()) {
    // The flag is served as a bool under the display role, not as a Qt check state.
    case 0: return screen.isSelected();
    case 1: return screen.fileName();
    default: return QVariant();
    }
}

QVariant Vtl15CmstDataRetrievalScreenQTableModel::headerData(int section,
                                                             Qt::Orientation orientation,
                                                             int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= int(sizeof kTitles / sizeof kTitles[0]))
        return QString();
    return tr(kTitles[section]);
}

void Vtl15CmstDataRetrievalScreenQTableModel::slotChangeSelected(const QModelIndex& rIndex)
{
    // An invalid index has row and column -1 and is turned away here as well.
    if (rIndex.column() != 0 || rIndex.row() < 0 || rIndex.row() >= int(m_screens.size()))
        return;
    Vtl15CpiScreanRecord& screen = *m_screens.at(size_t(rIndex.row()));
    screen.setSelected(!screen.isSelected());
    // The flag is already changed when the signals go out, so a slot that asks isAnySelected() or
    // isAllSelected() gets the new answer.
    emit dataChanged(rIndex, rIndex);
    emit signalChangeSelected();
}

void Vtl15CmstDataRetrievalScreenQTableModel::setAllSelected(bool selected)
{
    for (auto& screen : m_screens)
        screen->setSelected(selected);
    // With no rows the last index would be row -1, so dataChanged is left out;
    // signalChangeSelected is still emitted.
    if (!m_screens.empty())
        emit dataChanged(index(0, 0), index(int(m_screens.size()) - 1, 0));
    emit signalChangeSelected();
}

bool Vtl15CmstDataRetrievalScreenQTableModel::isAnySelected() const
{
    for (const auto& screen : m_screens) {
        if (screen->isSelected())
            return true;
    }
    return false;
}

bool Vtl15CmstDataRetrievalScreenQTableModel::isAllSelected() const
{
    // Without this check the loop would find no unselected row and report an empty list as fully
    // selected.
    if (m_screens.empty())
        return false;
    for (const auto& screen : m_screens) {
        if (!screen->isSelected())
            return false;
    }
    return true;
}

QList<Vtl15CpiScreanRecord> Vtl15CmstDataRetrievalScreenQTableModel::selectedScreens() const
{
    QList<Vtl15CpiScreanRecord> result;
    for (const auto& screen : m_screens) {
        // The records are copied, so the caller's list does not follow later clicks.
        if (screen->isSelected())
            result << *screen;
    }
    return result;
}

void Vtl15CmstDataRetrievalScreenQTableModel::insertAt(int row, const Vtl15CpiScreanRecord& screen)
{
    // Qt takes the first and last new row, both inclusive, and must hear of them before the vector
    // changes. A row equal to the current size appends.
    beginInsertRows(QModelIndex(), row, row);
    m_screens.insert(m_screens.begin() + row, std::make_unique<Vtl15CpiScreanRecord>(screen));
    endInsertRows();
}

void Vtl15CmstDataRetrievalScreenQTableModel::removeAt(int row)
{
    // The row must exist; views may still read it until the erase, so the announcement comes
    // first.
    beginRemoveRows(QModelIndex(), row, row);
    m_screens.erase(m_screens.begin() + row);
    endRemoveRows();
}

void Vtl15CmstDataRetrievalScreenQTableModel::updateScreens(
    const QList<Vtl15CpiScreanRecord>& screens)
{
    // Handled first because the bulk insert below would otherwise announce rows 0 to -1 when both
    // lists are empty.
    if (screens.isEmpty()) {
        beginResetModel();
        m_screens.clear();
        endResetModel();
        return;
    }
    // The first fill is announced as one insertion instead of one per row.
    if (m_screens.empty()) {
        beginInsertRows(QModelIndex(), 0, screens.size() - 1);
        for (const Vtl15CpiScreanRecord& screen : screens)
            m_screens.push_back(std::make_unique<Vtl15CpiScreanRecord>(screen));
        endInsertRows();
        return;
    }
    // One walk over both lists: equal names stay, a new name that sorts first is inserted, any
    // other row of the model is gone from the new list.
    int i = 0;
    // Model a, b, d and new list a, c, d: a stays, b is removed because c does not sort before it,
    // c is inserted before d, and d stays. An insert or removal leaves i in place; after an insert
    // the next turn finds equal names and moves on. A row that stays keeps its old record, and
    // with it the selection flag.
    while (i < int(m_screens.size()) && i < screens.size()) {
        const QString& have = m_screens.at(size_t(i))->fileName();
        const QString& want = screens.at(i).fileName();
        if (have == want)
            ++i;
        else if (want < have)
            insertAt(i, screens.at(i));
        else
            removeAt(i);
    }
    // The new list is used up, so the rows left over are removed from the end, which leaves the
    // positions of the others unchanged.
    while (int(m_screens.size()) > i)
        removeAt(int(m_screens.size()) - 1);
    // The model is used up, so i equals its size and each remaining name is appended.
    for (; i < screens.size(); ++i)
        insertAt(i, screens.at(i));
}

} // namespace Vtl15
