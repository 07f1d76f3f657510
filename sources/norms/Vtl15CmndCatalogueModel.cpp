/*
 * Presents the tracker's definition tree to Qt views without copying it: index stores a
 * definition's pointer in the model index, and parent, rowCount and data read it back from there.
 * The catalogue root is not shown itself; the invalid index stands for it. As the indexes carry
 * raw pointers, a rebuild of the tree has to lie between beginRebuild and endRebuild, so that
 * views drop the indexes they hold.
 */
#include "Vtl15CmndCatalogueModel.h"

#include "NormCountryDefinition.h"
#include "NormTexts.h"
#include "NormTracker.h"

#include <QtGui/QIcon>

namespace Vtl15 {
namespace {

// Only marked for translation here; headerData looks the translation up on every request.
const char* const kHeaderText = QT_TRANSLATE_NOOP("Vtl15::NormTracker", "Recording settings");

// An invalid index carries a null pointer, so callers test isValid first.
const Norms::INormDefinition* definitionOf(const QModelIndex& index)
{
    return static_cast<const Norms::INormDefinition*>(index.internalPointer());
}

} // namespace

Vtl15CmndCatalogueModel::Vtl15CmndCatalogueModel(const NormTracker* tracker, QObject* parent)
    : QAbstractItemModel(parent)
    , m_tracker(tracker)
{
}

QModelIndex Vtl15CmndCatalogueModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only cells of column 0 have children, and rowCount keeps to the same rule.
    if (column != 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const Norms::INormDefinition* above =
        parent.isValid() ? definitionOf(parent) : m_tracker->catalogueRoot();
    Norms::INormDefinition* entry = above ? above->child(row) : nullptr;
    return entry ? createIndex(row, 0, entry) : QModelIndex();
}

QModelIndex Vtl15CmndCatalogueModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    Norms::INormDefinition* above = definitionOf(index)->parentDefinition();
    // Entries directly below the root are top-level rows for the views, so their parent is the
    // invalid index, matching what index accepts for them.
    if (!above || above == m_tracker->catalogueRoot())
        return QModelIndex();
    // Qt compares indexes by row, column and pointer, so the row must be the one index would use
    // for this definition.
    return createIndex(above->row(), 0, above);
}

int Vtl15CmndCatalogueModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const Norms::INormDefinition* above =
        parent.isValid() ? definitionOf(parent) : m_tracker->catalogueRoot();
    return above ? above->childCount() : 0;
}

int Vtl15CmndCatalogueModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant Vtl15CmndCatalogueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Norms::INormDefinition* entry = definitionOf(index);
    // An entry longer than its tree is elided there; its tooltip gives it whole.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return entry->text();
    // The kind is tested before the cast to the country type. The country-default entry reports
    // another kind and so gets no icon.
    if (role == Qt::DecorationRole && entry->kind() == Norms::INormDefinition::Kind_Country) {
        const QString flag = static_cast<const Norms::NormCountryDefinition*>(entry)->flag();
        if (!flag.isEmpty())
            return QIcon(flag);
    }
    return QVariant();
}

QVariant Vtl15CmndCatalogueModel::headerData(int section, Qt::Orientation orientation,
                                             int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Norms::translatedCatalogueText(kHeaderText);
    return QVariant();
}

void Vtl15CmndCatalogueModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    announceTexts(QModelIndex());
}

// One dataChanged signal covers only rows below a single parent, so the tree is walked and each
// parent with children gets its own signal.
void Vtl15CmndCatalogueModel::announceTexts(const QModelIndex& parent)
{
    const int rows = rowCount(parent);
    if (rows == 0)
        return;
    emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent),
                     {Qt::DisplayRole, Qt::ToolTipRole});
    for (int row = 0; row < rows; ++row)
        announceTexts(index(row, 0, parent));
}

} // namespace Vtl15
