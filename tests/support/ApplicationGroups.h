#pragma once

#include "Vtl15CsxmApplication.h"

#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpd.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"

#include "ReportAdditionalData.h"

// Test fixture of the program configuration file: every group of the file, owned together as
// the presenters own them in the program.
struct ApplicationGroups
{
    Vtl15::Vtl15Cpc configuration;
    Vtl15::Vtl15Cpl liveMode;
    Vtl15::Vtl15CpaConfiguration analysis;
    Reports::ReportAdditionalData report;
    Vtl15::Vtl15Cpe exportModel;
    Vtl15::Vtl15Cpd media;

    Vtl15::Vtl15CsxmApplication::Groups groups()
    {
        Vtl15::Vtl15CsxmApplication::Groups g;
        g.configuration = &configuration;
        g.liveMode = &liveMode;
        g.analysis = &analysis;
        g.reportAdditionalData = &report;
        g.exportModel = &exportModel;
        g.media = &media;
        return g;
    }
};
