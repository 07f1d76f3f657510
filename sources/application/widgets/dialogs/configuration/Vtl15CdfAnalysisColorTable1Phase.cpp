/*
 * Describes a colour table of one column and four rows as static data and hands that description
 * to the shared base table. No behaviour is added here, so a change to the columns or rows is a
 * change to the data in kind().
 */
#include "Vtl15CdfAnalysisColorTable1Phase.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// Must equal the literal context in the QT_TRANSLATE_NOOP entries below: lupdate reads source text
// and cannot resolve this constant.
const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTable1Phase";

const AnalysisColorTableKind& kind()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid after the constructor has finished.
    static const AnalysisColorTableKind kKind{"Vtl15CdfAnalysisColorTable1Phase",
                                              kContext,
                                              {{"Phase 1", 1}},
                                              {{"short_minimum", 128},
                                               {"short_maximum", 129},
                                               {"short_average", 130},
                                               {"short_instant", 131}},
                                              642,
                                              378,
                                              120,
                                              true};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "Phase 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_minimum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_maximum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_instant"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTable1Phase::Vtl15CdfAnalysisColorTable1Phase(QWidget* parent)
    : Vtl15IdfAnalysisColorTable(kind(), parent)
{
}

} // namespace Vtl15
