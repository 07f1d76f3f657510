#pragma once

#include "Vtl15IasSettingsDocuments.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsTimeDateTime.h"

#include <array>

// Test settings presenter: three documents and one analyzer clock group, and a count of the
// document indexes asked for.
class FakeSettingsDocuments : public Vtl15::Vtl15IasSettingsDocuments
{
public:
    std::array<Vtl15::Vtl15Cps, 3> documents;
    Vtl15::Vtl15CpsTimeDateTime clock;
    QList<int> askedIndexes;

    Vtl15::Vtl15Cps& settings(int index) override
    {
        askedIndexes.append(index);
        return index >= 0 && index < int(documents.size()) ? documents[std::size_t(index)]
                                                           : documents[0];
    }
    Vtl15::Vtl15CpsTimeDateTime& timeDateTime() override { return clock; }
};
