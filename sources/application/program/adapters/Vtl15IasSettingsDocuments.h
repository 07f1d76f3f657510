#pragma once

namespace Vtl15 {

class Vtl15Cps;
class Vtl15CpsTimeDateTime;

// Hands the analyzer-level converters the settings documents they work on and the analyzer
// clock group. The settings presenter implements it (0 the locally edited document, 1 the one
// read from the connected analyzer, 2 the one of the opened recording); tests give their own.
// Used from the thread that owns the documents.
class Vtl15IasSettingsDocuments
{
public:
    virtual ~Vtl15IasSettingsDocuments() = default;

    // The document of the index; an index without a document gives document 0.
    virtual Vtl15Cps& settings(int index) = 0;
    // The analyzer's date-time with its time-zone offset and summer-time flag.
    virtual Vtl15CpsTimeDateTime& timeDateTime() = 0;

    // The program's documents for the analyzer sessions, which sit below the settings presenter;
    // null until one is registered. Registered once on the GUI thread at start-up, before any
    // session asks.
    static Vtl15IasSettingsDocuments* installed();
    static void setInstalled(Vtl15IasSettingsDocuments* documents);
};

} // namespace Vtl15
