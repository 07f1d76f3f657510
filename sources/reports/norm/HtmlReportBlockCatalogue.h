#pragma once

#include "Vtl15Averaging.h"

#include <QtCore/QtGlobal>

#include <memory>

namespace Reports {

class HtmlReportBlock;
class HtmlReportBlockControlData;
class ReportsNorm;

// The block types of the norm report: the ids of the control records and of the block lists.
enum BlockType : int {
    Block_Asymmetry = 0,
    Block_Beginning = 1,
    Block_ControlSignals = 2,
    Block_Ending = 3,
    Block_Events = 4,
    Block_EventsStatistics = 5,
    Block_FlickerPlt = 6,
    Block_FlickerPst = 7,
    Block_Frequency = 8,
    Block_FrequencyPlot = 9,
    Block_GeneralInformation = 10,
    Block_GeneralInformationLoadStudy = 11,
    Block_GostFlickerPlt = 12,
    Block_GostFlickerPst = 13,
    Block_GostFrequencyDeviation = 14,
    Block_GostHarmonicsList = 15,
    Block_GostInterharmonicsList = 16,
    Block_GostTotalHarmonics = 17,
    Block_GostVoltageDeviation = 18,
    Block_GostVoltageFailures = 19,
    Block_GostVoltageInterrupts = 20,
    Block_GostVoltageSurge = 21,
    Block_GostVoltageUnbalance = 22,
    Block_MicroAsymmetry = 23,
    Block_MicroFlickerPlt = 24,
    Block_MicroFlickerPst = 25,
    Block_MicroCurrentHarmonics = 26,
    Block_CurrentHarmonics = 27,
    Block_VoltageHarmonics = 28,
    Block_MicroPowerInformation = 29,
    Block_MicroPowerInformationForCurve = 30,
    Block_MicroCosPhiChart = 31,
    Block_MicroQuuChart = 32,
    Block_MeasurementsStatistics = 33,
    Block_PageBreak = 34,
    Block_PowerInformation = 35,
    Block_PowerInformationR26 = 36,
    Block_PowerFactor = 37,
    Block_Rvc = 38,
    Block_Tangent = 39,
    Block_TangentR26 = 40,
    Block_Tdd = 41,
    Block_TitleAndLogo = 42,
    Block_TimePlot = 43,
    Block_Voltage = 44,
    Block_VoltageHarmonicsInfo = 45,
    Block_PhaseToPhaseVoltage = 46,
    Block_VoltagePercentile = 47,
    Block_ChilePowerParameters = 48
};

// Makes the block of a catalogue row with the report builder and its control record; null when
// the block cannot be made from the data set.
using BlockMaker = std::unique_ptr<HtmlReportBlock> (*)(const ReportsNorm*,
                                                        const HtmlReportBlockControlData&);

// One block type of the catalogue: the averaging code it presents its values in (255 none) and
// the maker of its block class.
struct BlockCatalogueRow
{
    quint8 standardAveraging = Vtl15::Averaging_Undefined;
    BlockMaker maker = nullptr;
};

// The row of a block type; null for a type outside the catalogue (below 0 or above 48). The
// rows are built on first use and live until the program ends.
const BlockCatalogueRow* blockCatalogueRow(int blockType);

} // namespace Reports
