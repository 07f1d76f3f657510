#pragma once

#include "Vtl15AnalyzerType.h"

#include <map>
#include <string>

namespace OqtCommunication {

// The analyzer models that recording configurations belong to, by analyzer-type number, and the
// rule telling which models record in local time (the others record in UTC). Built whole by its
// constructor and not changed afterwards.
class modelNameTable
{
public:
    // The number that stands for a model without an entry.
    static constexpr int kUnknownAnalyzerId = Vtl15::AnalyzerType_Unknown;

    modelNameTable();

    // The number of the first entry (ascending numbers) whose name equals the name exactly,
    // case-sensitively; kUnknownAnalyzerId when none does.
    int modelIdOfName(const std::string& name) const;
    // The name of the number; std::out_of_range ("map::at") for a number without an entry.
    std::string modelNameOfId(int id) const;
    // True for the models that record in local time: 0, 2, 9 and 16.
    static bool modelIdRecordsLocalTime(int id);
    bool isLocalTimeModelName(const std::string& name) const;

private:
    std::map<int, std::string> m_names;
};

} // namespace OqtCommunication
