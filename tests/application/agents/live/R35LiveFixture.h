#pragma once

#include "FakeGeneralAnalyzer.h"
#include "R35LiveAnswers.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR18.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR18.h"
#include "Vtl15CclR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QVector>

#include <cmath>
#include <memory>

// What the live adapters of the R35 family are tested with: the live point of the analyzer's
// settings (document 1) on a test analyzer whose clamps are allowed or not, the live-mode
// presentation, and a live handler (R35 or R18) whose analyzer answers with queued payloads and
// which adapts through the program's adapter sets, as at run time.
class R35LiveFixture
{
public:
    // exchange: the analyzer's side, not owned; null: the queued payloads.
    explicit R35LiveFixture(bool r18 = false, Vtl15::Vtl15IetR35Processor* exchange = nullptr)
    {
        Vtl15::Vtl15IetR35Processor* analyzerSide = exchange ? exchange : &answers;
        Vtl15::Vtl15CalR35::installForProgram();
        Vtl15::Vtl15CalR18::installForProgram();
        if (r18)
            handler = std::make_unique<Vtl15::Vtl15CclR18>(analyzerSide);
        else
            handler = std::make_unique<Vtl15::Vtl15CclR35>(analyzerSide);
        handler->operationProcessor().setConnectionCheck([] { return true; });
        handler->operationProcessor().setFirmwareSource([this] { return firmware; });
    }

    static Vtl15::Vtl15CpsGeneral& general()
    {
        return Vtl15::Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15::Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(live().statusData().currentPoint())
            .general();
    }

    static Vtl15::Vtl15Cpl& live()
    {
        return *Vtl15::Vtl15CagPresenterLiveMode::instance()->liveMode();
    }

    // The live point on the given mains; currents measured when its clamps are allowed.
    void setPoint(int mains, bool currents = true)
    {
        analyzer.clamps.clear();
        if (currents)
            analyzer.clamps = FakeGeneralAnalyzer().clamps;
        general().setAnalyzer(&analyzer);
        general().setMainsType(quint8(mains));
    }

    FakeGeneralAnalyzer analyzer;
    R35LiveAnswers answers;
    QString firmware = QStringLiteral("1.31");
    std::unique_ptr<Vtl15::Vtl15CclR35> handler;
};

// Compares a float with an expected one, NaN (no value) equal to NaN.
inline bool sameValue(float actual, float expected)
{
    return std::isnan(expected) ? std::isnan(actual) : actual == expected;
}

inline const float kNoValue = std::nanf("");
