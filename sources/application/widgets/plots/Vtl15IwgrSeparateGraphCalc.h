#pragma once

#include "Vtl15CmgrDoubleRange.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CmgrVerticalRange;
class Vtl15CmgrVerticalRangeCommander;

// The value range one vertical scale shows while the separate-graphs display is switched on or
// off: the range selected on the scale's bank is stretched (or stretched back) so that the
// waveforms of the left scale fill the upper half of the plot and those of the right scale the
// lower half. The calculator copies the range when it is built; index() is the range's place in
// the edited list, -1 when it is not there (or the commander or the bank's range is missing).
class Vtl15IwgrSeparateGraphCalc
{
public:
    Vtl15IwgrSeparateGraphCalc(int bank, bool separate,
                               const QList<Vtl15CmgrVerticalRange*>& ranges,
                               const Vtl15CmgrVerticalRangeCommander* commander);
    Vtl15IwgrSeparateGraphCalc(const Vtl15IwgrSeparateGraphCalc&) = delete;
    Vtl15IwgrSeparateGraphCalc& operator=(const Vtl15IwgrSeparateGraphCalc&) = delete;

    virtual Vtl15CmgrDoubleRange calculate() const = 0;
    virtual int index() const { return m_index; }
    virtual ~Vtl15IwgrSeparateGraphCalc();

protected:
    bool isSeparate() const { return m_separate; }
    const Vtl15CmgrDoubleRange& range() const { return m_range; }

private:
    bool m_separate = false;
    int m_index = -1;
    Vtl15CmgrDoubleRange m_range;
};

// The left scale (bank 0): its range is doubled downwards, so its data fill the upper half.
class Vtl15CwgrSeparateGraphCalcLeftScale : public Vtl15IwgrSeparateGraphCalc
{
public:
    Vtl15CwgrSeparateGraphCalcLeftScale(bool separate, const QList<Vtl15CmgrVerticalRange*>& ranges,
                                        const Vtl15CmgrVerticalRangeCommander* commander);
    Vtl15CmgrDoubleRange calculate() const override;
};

// The right scale (bank 1): its range is doubled upwards, so its data fill the lower half.
class Vtl15CwgrSeparateGraphCalcRightScale : public Vtl15IwgrSeparateGraphCalc
{
public:
    Vtl15CwgrSeparateGraphCalcRightScale(bool separate,
                                         const QList<Vtl15CmgrVerticalRange*>& ranges,
                                         const Vtl15CmgrVerticalRangeCommander* commander);
    Vtl15CmgrDoubleRange calculate() const override;
};

} // namespace Vtl15
