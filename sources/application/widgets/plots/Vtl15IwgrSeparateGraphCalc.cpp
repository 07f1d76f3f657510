/*
 * Computes the range for one scale when the separate display is switched, from a copy of the
 * bank's selected range taken at construction. The left scale moves its lower end and the right
 * scale its upper end, and each undoes its own step exactly apart from rounding.
 */
#include "Vtl15IwgrSeparateGraphCalc.h"

#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"

namespace Vtl15 {

Vtl15IwgrSeparateGraphCalc::Vtl15IwgrSeparateGraphCalc(
    int bank, bool separate, const QList<Vtl15CmgrVerticalRange*>& ranges,
    const Vtl15CmgrVerticalRangeCommander* commander)
    : m_separate(separate)
{
    Vtl15CmgrVerticalRange* selected =
        commander ? commander->selectedRange(bank == 1 ? Bank_Right : Bank_Left) : nullptr;
    // The range then stays default constructed and the index -1, so index() is to be checked
    // before calculate() is used.
    if (!selected)
        return;
    m_range = selected->range();
    m_index = ranges.indexOf(selected);
}

Vtl15IwgrSeparateGraphCalc::~Vtl15IwgrSeparateGraphCalc() = default;

Vtl15CwgrSeparateGraphCalcLeftScale::Vtl15CwgrSeparateGraphCalcLeftScale(
    bool separate, const QList<Vtl15CmgrVerticalRange*>& ranges,
    const Vtl15CmgrVerticalRangeCommander* commander)
    : Vtl15IwgrSeparateGraphCalc(0, separate, ranges, commander)
{
}

Vtl15CmgrDoubleRange Vtl15CwgrSeparateGraphCalcLeftScale::calculate() const
{
    const double a = range().from();
    const double b = range().to();
    // Separating 0..10 gives -10..10, and switching back halves that to 0..10.
    if (isSeparate())
        return {a - (b - a), b};
    return {a + (b - a) * 0.5, b};
}

Vtl15CwgrSeparateGraphCalcRightScale::Vtl15CwgrSeparateGraphCalcRightScale(
    bool separate, const QList<Vtl15CmgrVerticalRange*>& ranges,
    const Vtl15CmgrVerticalRangeCommander* commander)
    : Vtl15IwgrSeparateGraphCalc(1, separate, ranges, commander)
{
}

Vtl15CmgrDoubleRange Vtl15CwgrSeparateGraphCalcRightScale::calculate() const
{
    const double a = range().from();
    const double b = range().to();
    // Separating 0..10 gives 0..20, and switching back gives 0..10 again.
    if (isSeparate())
        return {a, b + (b - a)};
    return {a, b - (b - a) * 0.5};
}

} // namespace Vtl15
