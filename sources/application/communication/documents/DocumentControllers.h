#pragma once

#include "Vtl15IcdDocumentController.h"

namespace Vtl15 {

// The controllers of the four kinds of document the program opens from files: analyses,
// recording configurations, dumps and analyzer settings. They carry no state and do no work of
// their own (the document tracker's slots open the files); the tracker holds one of each for its
// lifetime.
class Vtl15CcdAnalysisController final : public Vtl15IcdDocumentController
{
};

class Vtl15CcdConfigController final : public Vtl15IcdDocumentController
{
};

class Vtl15CcdDumpController final : public Vtl15IcdDocumentController
{
};

class Vtl15CcdSettingsController final : public Vtl15IcdDocumentController
{
};

} // namespace Vtl15
