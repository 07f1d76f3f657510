/*
 * Maps report classes and analyzer model names to constant uncertainty records. The constructor
 * fills both maps through init, and the lookups then only read them. Several model names may share
 * one record, so a changed figure reaches each name of that group.
 */
#include "ReportsCharacteristicsTracker.h"

namespace Reports {
namespace {

using Range = ReportsAnalyzerCharacteristics::Range;

// The figures of class A and of class S; each class and model group has its own record.
ReportsAnalyzerCharacteristics classAFigures()
{
    return ReportsAnalyzerCharacteristics(0.1, 0.01, 0.15, Range(1.0, 5.0), Range(1.0, 0.05),
                                          Range(1.0, 5.0), 5.0, 5.0, 0.2, 0.2, 0.2);
}

ReportsAnalyzerCharacteristics classSFigures()
{
    // Differs from class A in the voltage (0.5 against 0.1), unbalance (0.3 against 0.15) and both
    // flicker figures (10 against 5); the rest is equal.
    return ReportsAnalyzerCharacteristics(0.5, 0.01, 0.3, Range(1.0, 5.0), Range(1.0, 0.05),
                                          Range(1.0, 5.0), 10.0, 10.0, 0.2, 0.2, 0.2);
}

// The maps hold the addresses of these constants, which last until the program ends, so a tracker
// neither owns nor deletes a record.
const ReportsAnalyzerCharacteristics kClassA = classAFigures();
const ReportsAnalyzerCharacteristics kClassS = classSFigures();
const ReportsAnalyzerCharacteristics kModelR18 = classSFigures();
const ReportsAnalyzerCharacteristics kModelR26Family = classSFigures();
const ReportsAnalyzerCharacteristics kModelR35Family = classAFigures();
const ReportsAnalyzerCharacteristics kModelR43 = classAFigures();

} // namespace

ReportsCharacteristicsTracker::ReportsCharacteristicsTracker()
{
    init();
}

void ReportsCharacteristicsTracker::init()
{
    // The keys 0 and 1 match kAnalyzerClassA and kAnalyzerClassS of the report form and must
    // change together with them.
    m_byClass.insert(0, &kClassA);
    m_byClass.insert(1, &kClassS);
    m_byModel.insert(QStringLiteral("OQT-R18"), &kModelR18);
    m_byModel.insert(QStringLiteral("OQT-R26"), &kModelR26Family);
    m_byModel.insert(QStringLiteral("OQT-R26K"), &kModelR26Family);
    m_byModel.insert(QStringLiteral("OQT-R26Kx"), &kModelR26Family);
    m_byModel.insert(QStringLiteral("OQT-R35"), &kModelR35Family);
    m_byModel.insert(QStringLiteral("OQT-R35M"), &kModelR35Family);
    m_byModel.insert(QStringLiteral("OQT-R35W"), &kModelR35Family);
    m_byModel.insert(QStringLiteral("OQT-R43"), &kModelR43);
}

const ReportsAnalyzerCharacteristics*
ReportsCharacteristicsTracker::characteristicsForClass(int classKey) const
{
    return m_byClass.value(classKey, nullptr);
}

const ReportsAnalyzerCharacteristics*
ReportsCharacteristicsTracker::characteristicsForModel(const QString& modelName) const
{
    return m_byModel.value(modelName, nullptr);
}

} // namespace Reports
