/*
 * Supplies the shared wire-curves page with the time plot's texts and its settings per wire; the
 * base class gets the texts at construction and the settings through wireUser.
 */
#include "Vtl15CdfTimeplot.h"

#include "Vtl15Cpl.h"

namespace Vtl15 {

namespace {

// The macros only mark the strings for translation and leave them untranslated; their context has
// to stay equal to the first string.
const Vtl15CdfWireCurves::Texts kTexts = {
    "Vtl15CdfTimeplot",
    QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Timeplot"),
    QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Visibility"),
    QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Colors"),
    {QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "L1"), QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "L2"),
     QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "L3"), QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "N")},
    {QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Voltage"),
     QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Current"),
     QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Background"),
     QT_TRANSLATE_NOOP("Vtl15CdfTimeplot", "Grid")}};

} // namespace

Vtl15CdfTimeplot::Vtl15CdfTimeplot(QWidget* parent)
    : Vtl15CdfWireCurves(kTexts, parent)
{
}

// Returns a reference into the given live mode, so changes made through it land there.
Vtl15CplCurvesUser& Vtl15CdfTimeplot::wireUser(Vtl15Cpl& liveMode, Wire wire) const
{
    return liveMode.timePlot().user(wire);
}

} // namespace Vtl15
