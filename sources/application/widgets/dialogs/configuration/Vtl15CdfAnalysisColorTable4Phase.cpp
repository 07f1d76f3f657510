/*
 * Describes four columns by four rows of values for the shared base table and adds one operation,
 * the renaming of a column header. Vtl15CdfAnalysisColorTable derives from this class and uses
 * that operation to turn "Total" into "N".
 */
#include "Vtl15CdfAnalysisColorTable4Phase.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTable4Phase";

const AnalysisColorTableKind& kind()
{
    // The columns carry the numbers 1, 2, 4 and 8, a separate bit each, so these are not
    // positions: the column at position 3 has number 8.
    static const AnalysisColorTableKind kKind{
        "Vtl15CdfAnalysisColorTable4Phase",
        kContext,
        {{"Phase 1", 1}, {"Phase 2", 2}, {"Phase 3", 4}, {"Total", 8}},
        {{"short_minimum", 128},
         {"short_maximum", 129},
         {"short_average", 130},
         {"short_instant", 131}},
        644,
        408,
        130,
        true};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "Phase 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "Phase 2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "Phase 3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "Total"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "short_minimum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "short_maximum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "short_instant"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable4Phase", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTable4Phase::Vtl15CdfAnalysisColorTable4Phase(QWidget* parent)
    : Vtl15IdfAnalysisColorTable(kind(), parent)
{
}

void Vtl15CdfAnalysisColorTable4Phase::setColumnTitle(int column, const char* text)
{
    // The class name is needed because the two-argument overload hides the base one. A new title
    // also needs a QT_TRANSLATE_NOOP entry under this context, as the derived table has for "N".
    Vtl15IdfAnalysisColorTable::setColumnTitle(column, kContext, text);
}

} // namespace Vtl15
