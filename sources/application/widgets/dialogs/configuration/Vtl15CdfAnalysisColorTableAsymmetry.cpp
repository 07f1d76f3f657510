/*
 * Describes a one-column table with the four kinds of value as rows and passes it to the shared
 * base table. The column is headed "---" and carries number 8, the one that the four-phase table
 * gives to "Total".
 */
#include "Vtl15CdfAnalysisColorTableAsymmetry.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// The literals in kTexts must repeat this context exactly, or lupdate files the texts where a
// lookup with kContext does not find them.
const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTableAsymmetry";

const AnalysisColorTableKind& kind()
{
    // The last value is false here but true in the one-phase, four-phase and energy tables, so a
    // description copied from one of those would differ in more than its texts.
    static const AnalysisColorTableKind kKind{"Vtl15CdfAnalysisColorTableAsymmetry",
                                              kContext,
                                              {{"---", 8}},
                                              {{"short_minimum", 128},
                                               {"short_maximum", 129},
                                               {"short_average", 130},
                                               {"short_instant", 131}},
                                              552,
                                              323,
                                              130,
                                              false};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "---"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_minimum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_maximum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_instant"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTableAsymmetry::Vtl15CdfAnalysisColorTableAsymmetry(QWidget* parent)
    : Vtl15IdfAnalysisColorTable(kind(), parent)
{
}

} // namespace Vtl15
