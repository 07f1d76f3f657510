/*
 * Holds the order of the blocks for each kind of norm report and hands out editable copies. Two
 * lookup tables lead from a norm kind or a power class to a constant list of types, and entries()
 * turns that list into pairs of type and options. The constant lists are built from kHead and
 * kMicroHead, which must therefore be defined above them, as objects of one source file are
 * initialised in the order they are written. Callers then drop the blocks a recording has no data
 * for with removeBlock().
 */
#include "NormBlockLists.h"

#include "NormReportKind.h"
#include "ReportsValueKeys.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

using Types = QVector<BlockType>;

// The blocks that open every norm report but the load study's.
const Types kHead = Types() << Block_Beginning << Block_TitleAndLogo << Block_GeneralInformation
                            << Block_MeasurementsStatistics;
// The micro-installation lists of the power classes begin alike as well.
const Types kMicroHead = Types(kHead) << Block_Frequency << Block_Voltage << Block_MicroFlickerPst
                                      << Block_MicroAsymmetry << Block_VoltageHarmonics;

// The lists of the norm kinds, in report order; M0 to M2 are the micro-installation lists of
// the power classes.
const Types kListA = Types(kHead) << Block_Frequency << Block_Voltage << Block_PhaseToPhaseVoltage
                                  << Block_FlickerPlt << Block_Asymmetry << Block_VoltageHarmonics
                                  << Block_VoltageHarmonicsInfo << Block_ControlSignals
                                  << Block_EventsStatistics << Block_Events << Block_Rvc
                                  << Block_Ending;
// Carries the tangent and power blocks in both forms, the plain one and the R26 one.
// ReportsNorm::blockListForKind() removes one of the two pairs, so a report does not show both.
const Types kListB = Types(kHead) << Block_Frequency << Block_Voltage << Block_PhaseToPhaseVoltage
                                  << Block_FlickerPlt << Block_Asymmetry << Block_VoltageHarmonics
                                  << Block_EventsStatistics << Block_Events << Block_TangentR26
                                  << Block_Tangent << Block_PowerInformation
                                  << Block_PowerInformationR26 << Block_Ending;
const Types kListD = Types(kHead) << Block_GostVoltageDeviation << Block_GostFrequencyDeviation
                                  << Block_GostVoltageUnbalance << Block_GostTotalHarmonics
                                  << Block_GostHarmonicsList << Block_GostInterharmonicsList
                                  << Block_GostFlickerPst << Block_GostFlickerPlt
                                  << Block_GostVoltageSurge << Block_GostVoltageFailures
                                  << Block_GostVoltageInterrupts << Block_Ending;
const Types kListE = Types(kHead) << Block_Frequency << Block_VoltagePercentile << Block_FlickerPlt
                                  << Block_Asymmetry << Block_VoltageHarmonics
                                  << Block_ControlSignals << Block_EventsStatistics << Block_Events
                                  << Block_Rvc << Block_Ending;
const Types kListF = Types(kHead) << Block_FrequencyPlot << Block_Voltage << Block_Asymmetry
                                  << Block_FlickerPst << Block_FlickerPlt << Block_VoltageHarmonics
                                  << Block_CurrentHarmonics << Block_EventsStatistics
                                  << Block_Events << Block_PowerFactor << Block_ChilePowerParameters
                                  << Block_Ending;
// The order of kListF with Block_Tdd put in behind the current harmonics.
const Types kListG = Types(kHead) << Block_FrequencyPlot << Block_Voltage << Block_Asymmetry
                                  << Block_FlickerPst << Block_FlickerPlt << Block_VoltageHarmonics
                                  << Block_CurrentHarmonics << Block_Tdd << Block_EventsStatistics
                                  << Block_Events << Block_PowerFactor << Block_ChilePowerParameters
                                  << Block_Ending;
// Starts from an empty list instead of kHead: the plot comes before the general information, which
// has a form of its own here.
const Types kListH = Types() << Block_Beginning << Block_TitleAndLogo << Block_TimePlot
                             << Block_GeneralInformationLoadStudy << Block_Ending;
const Types kListI = Types(kHead) << Block_Voltage << Block_FlickerPst << Block_Asymmetry
                                  << Block_VoltageHarmonics << Block_Ending;
const Types kListJ = Types(kHead) << Block_VoltageHarmonics << Block_CurrentHarmonics << Block_Tdd
                                  << Block_Ending;
// The lists of the first two classes end in a page break that parts them from the next class;
// kListM2 is the last one and has none. A break left at the very end of a report is taken off by
// ReportsNorm::blockListForKind().
const Types kListM0 = Types(kMicroHead)
    << Block_MicroCurrentHarmonics << Block_EventsStatistics << Block_Events << Block_Rvc
    << Block_Tangent << Block_MicroPowerInformation << Block_Ending << Block_PageBreak;
const Types kListM1 = Types(kMicroHead)
    << Block_EventsStatistics << Block_Events << Block_Rvc << Block_Ending << Block_PageBreak;
const Types kListM2 = Types(kMicroHead)
    << Block_MicroCurrentHarmonics << Block_EventsStatistics << Block_Events << Block_Rvc
    << Block_Tangent << Block_MicroPowerInformationForCurve << Block_MicroQuuChart
    << Block_MicroCosPhiChart << Block_Ending;

// The cast makes the pair fit the int key of the map. The list is passed by address, so that
// several kinds can share one.
QPair<int, const Types*> kind(NormReportKind normKind, const Types* list)
{
    return qMakePair(int(normKind), list);
}

// Norm kind -> its list.
const Vtl15::Vtl15CmgMap<int, const Types*>& kindTable()
{
    // Filled on the first call. kListA, kListB and kListD serve two kinds each, so a change to one
    // of them changes both reports. NormKind_Microinstallations has no row and therefore yields an
    // empty list.
    static const Vtl15::Vtl15CmgMap<int, const Types*> table =
        Vtl15::Vtl15CmgMap<int, const Types*>()
        << kind(NormKind_FrequencyNoSync, &kListA) << kind(NormKind_LimitsNotSpecified, &kListA)
        << kind(NormKind_Gost, &kListD) << kind(NormKind_ExtendedVoltageHarmonics, &kListB)
        << kind(NormKind_ExtendedVoltageHarmonicsThresholds, &kListB)
        << kind(NormKind_VoltagePercentile, &kListE) << kind(NormKind_FrequencyInterval, &kListF)
        << kind(NormKind_OddHarmonicsLimits, &kListG) << kind(NormKind_Nec22087, &kListH)
        << kind(NormKind_MoldovanGost, &kListD) << kind(NormKind_Ecuadorian, &kListI)
        << kind(NormKind_Ieee519, &kListJ);
    return table;
}

const Vtl15::Vtl15CmgMap<int, const Types*>& microinstallationTable()
{
    static const Vtl15::Vtl15CmgMap<int, const Types*> table =
        Vtl15::Vtl15CmgMap<int, const Types*>()
        << qMakePair(int(powerOverZero), &kListM0) << qMakePair(int(powerEqualsZero), &kListM1)
        << qMakePair(int(powerUnderZero), &kListM2);
    return table;
}

// The block types whose entries carry options other than {0}.
const Vtl15::Vtl15CmgMap<int, QList<quint8>>& optionTable()
{
    // Keyed by the type alone: a block type has the same options in every list it appears in.
    static const Vtl15::Vtl15CmgMap<int, QList<quint8>> table =
        Vtl15::Vtl15CmgMap<int, QList<quint8>>()
        << qMakePair(int(Block_MicroCurrentHarmonics), QList<quint8>{0, 0, 1, 0})
        << qMakePair(int(Block_CurrentHarmonics), QList<quint8>{0, 0, 1, 0})
        << qMakePair(int(Block_VoltageHarmonics), QList<quint8>{0, 0, 1, 0, 1, 0, 1, 0});
    return table;
}

BlockList entries(const Types* types)
{
    BlockList list;
    // The table lookups give a null pointer for an unknown kind or class, which ends here as an
    // empty list.
    if (!types)
        return list;
    // A type without a row in optionTable() gets the single option 0, so Block_Events becomes the
    // pair of Block_Events and {0}.
    for (const int type : *types)
        list << BlockListEntry(type, optionTable().value(type, QList<quint8>{0}));
    return list;
}

} // namespace

BlockList normBlockList(int kind)
{
    return entries(kindTable().value(kind, nullptr));
}

BlockList microinstallationBlockList(int powerClass)
{
    return entries(microinstallationTable().value(powerClass, nullptr));
}

int indexOfBlock(const BlockList& list, int blockType)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).first == blockType)
            return i;
    }
    return -1;
}

// Works on the caller's copy and leaves the shared lists as they are. The entries behind the
// removed one move up, so an index found earlier may no longer fit.
bool removeBlock(BlockList& list, int blockType)
{
    const int index = indexOfBlock(list, blockType);
    if (index < 0)
        return false;
    list.remove(index);
    return true;
}

} // namespace Reports
