/*
 * Describes a table of four columns and a single row for the shared base table. The row keeps
 * number 130, the one "short_average" has in the other tables, so the number identifies the kind
 * of value and not the row's position.
 */
#include "Vtl15CdfAnalysisColorTableEnergy.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTableEnergy";

const AnalysisColorTableKind& kind()
{
    // A text added here also needs an entry in kTexts, since lupdate does not pick up these plain
    // literals.
    static const AnalysisColorTableKind kKind{
        "Vtl15CdfAnalysisColorTableEnergy",
        kContext,
        {{"Phase 1", 1}, {"Phase 2", 2}, {"Phase 3", 4}, {"Total", 8}},
        {{"short_average", 130}},
        622,
        366,
        130,
        true};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Total"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTableEnergy::Vtl15CdfAnalysisColorTableEnergy(QWidget* parent)
    : Vtl15IdfAnalysisColorTable(kind(), parent)
{
}

} // namespace Vtl15
