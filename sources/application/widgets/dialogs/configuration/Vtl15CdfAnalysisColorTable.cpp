/*
 * Builds the four-column table and then retitles its last column in the base class's translation
 * context.
 */
#include "Vtl15CdfAnalysisColorTable.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// Zero-based: this is the column that the base class titles "Total".
constexpr int kNeutralColumn = 3;

} // namespace

Vtl15CdfAnalysisColorTable::Vtl15CdfAnalysisColorTable(QWidget* parent)
    : Vtl15CdfAnalysisColorTable4Phase(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfAnalysisColorTable"));
    setColumnTitle(kNeutralColumn,
                   QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "N"));
}

} // namespace Vtl15
