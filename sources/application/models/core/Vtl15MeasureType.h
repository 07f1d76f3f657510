#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of a measured quantity: the first byte of every value type. The enumerator names
// are also the codes' text forms in the settings files; the codes without one follow the enum.
enum MeasureType : unsigned char {
    MTVoltage = 0,
    MTCurrent = 1,
    MTVoltageCF = 2,
    MTCurrentCF = 3,
    MTVoltageFreq = 4,
    MTPowerP = 5,
    MTPowerQBudeanu = 6,
    MTPowerS = 7,
    MTPowerDBudeanu = 8,
    MTPowerDPF = 9,
    MTPowerPF = 10,
    MTPowerTanPhi = 11,
    MTEnergyPPositive = 12,
    MTEnergyQPositive = 13,
    MTEnergyS = 14,
    MTVoltageHarmonics = 15,
    MTCurrentHarmonics = 16,
    MTAngleBetweenHarmonics = 17,
    MTPHarmonics = 18,
    MTQHarmonics = 19,
    MTVoltageDC = 20,
    MTCurrentDC = 21,
    MTVoltageTHD = 22,
    MTCurrentTHD = 23,
    MTCurrentKFactor = 24,
    MTVoltageUnbalanceZero = 25,
    MTCurrentUnbalanceZero = 26,
    MTVoltagePst = 27,
    MTVoltagePlt = 28,
    MTVoltageInterharmonics = 29,
    MTCurrentInterharmonics = 30,
    MTVoltageTID = 31,
    MTCurrentTID = 32,
    MTVoltageUR1 = 33,
    MTVoltageUR2 = 34,
    MTVoltageTransient = 35,
    MTTemperature = 36,
    MTRVC = 37,
    MTPowerTanPhiLPositive = 45,
    MTEnergyQLPositive = 46,
    MTWaveShape = 49,
    MTPhaseJump = 50,
    MTTDD = 51,
    MTPositivePowerP = 114,
    MTNegativePowerP = 115,
    MTPowerQIEEE1459 = 128,
    MTPowerDIEEE1459 = 129,
    MTEnergyS15min = 195,
    MTPowerDIEEE1459_15min = 196,
    MTPowerTanPhiCNegative = 203,
    MTPowerTanPhiLNegative = 204,
    MTPowerTanPhiCPositive = 205,
    MTEnergyQCNegative = 206,
    MTEnergyQLNegative = 207,
    MTEnergyQCPositive = 208,
    MTPowerTanPhiLPositive10Min = 209,
    MTPowerTanPhiCNegative10Min = 210,
    MTPowerTanPhiLNegative10Min = 211,
    MTPowerTanPhiCPositive10Min = 212,
    MTPowerTanPhiLPositive15Min = 213,
    MTPowerTanPhiCNegative15Min = 214,
    MTPowerTanPhiLNegative15Min = 215,
    MTPowerTanPhiCPositive15Min = 216,
    MTEnergyOLPositive15min = 217,
    MTEnergyOCNegative15min = 218,
    MTEnergyOLNegative15min = 219,
    MTEnergyOCPositive15min = 220,
    MTEnergyPPositive15min = 221,
    MTEnergyPNegative15min = 222,
    MTSpan = 230,
    MTTimeFlags = 231,
    MTCoefficientVoltage = 232,
    MTCoefficientCurrent = 233,
    MTVoltagePhaseToPhase = 234,
    MTVoltageFreq10Sec = 235,
    MTPowerP15Min = 236,
    MTPowerQ15Min = 237,
    MTPowerS15Min = 238,
    MTPowerTanPhi15Min = 239,
    MTEnergyPNegative = 240,
    MTEnergyQNegative = 241,
    MTVoltageSequenceComponentZero = 245,
    MTVoltageSequenceComponentPositive = 246,
    MTVoltageSequenceComponentNegative = 247,
    MTVoltageUnbalanceNegative = 248,
    MTCurrentSequenceComponentZero = 249,
    MTCurrentSequenceComponentPositive = 250,
    MTCurrentSequenceComponentNegative = 251,
    MTCurrentUnbalanceNegative = 252,
    MTOscillogram = 253,
    MTFlickerFlags = 254,
    MTUnknown = 255
};

// Codes that occur in recorded data but have no enumerator, and so no text form of their own.
// The active power of the import (P+) and of the export (P-), 10-minute and 15-minute values.
constexpr MeasureType MTPositivePowerP10Min = MeasureType(112);
constexpr MeasureType MTNegativePowerP10Min = MeasureType(113);
constexpr MeasureType MTPositivePowerP15Min = MeasureType(242);
constexpr MeasureType MTNegativePowerP15Min = MeasureType(243);
// THD of the current, calculated when read from the stored pair of currents that the TDD uses.
constexpr MeasureType MTCurrentTHDCalculated = MeasureType(197);
// The 3-second values of the two mains signalling voltages.
constexpr MeasureType MTVoltageUR1_3Sec = MeasureType(228);
constexpr MeasureType MTVoltageUR2_3Sec = MeasureType(229);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::MeasureType)
