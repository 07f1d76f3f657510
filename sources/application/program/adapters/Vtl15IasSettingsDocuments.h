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
};

} // namespace Vtl15
