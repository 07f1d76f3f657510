#include "modelNameTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace OqtCommunication {

namespace {

constexpr char kMissingKeyText[] = "map::at";

// One analyzer model: its analyzer-type number and name.
struct ModelRow
{
    int id;
    const char* name;
};

// The R26k and R26kx numbers are not used.
constexpr ModelRow kModels[] = {
    {Vtl15::AnalyzerType_R18, "OQT-R18"},
    {Vtl15::AnalyzerType_R18p, "OQT-R18p"},
    {Vtl15::AnalyzerType_R26, "OQT-R26"},
    {Vtl15::AnalyzerType_R35, "OQT-R35"},
    {Vtl15::AnalyzerType_R35b, "OQT-R35b"},
    {Vtl15::AnalyzerType_R35m, "OQT-R35m"},
    {Vtl15::AnalyzerType_R43, "OQT-R43"},
    {Vtl15::AnalyzerType_R57, "OQT-R57"},
    {Vtl15::AnalyzerType_R64, "OQT-R64"},
    {Vtl15::AnalyzerType_R69, "OQT-R69"},
    {Vtl15::AnalyzerType_R69p, "OQT-R69p"},
    {Vtl15::AnalyzerType_R82, "OQT-R82"},
    {Vtl15::AnalyzerType_DvxR91, "DVX-R91"},
    {Vtl15::AnalyzerType_DvxR91ps, "DVX-R91ps"},
    {Vtl15::AnalyzerType_HqzR57, "HQZ-R57"},
    {Vtl15::AnalyzerType_JmvR91, "JMV-R91"},
    {Vtl15::AnalyzerType_Unknown, "UNKNOWN_ANALYZER"},
};

// OQT-R18, OQT-R26, OQT-R57 and HQZ-R57.
constexpr int kLocalTimeModelIds[] = {Vtl15::AnalyzerType_R18, Vtl15::AnalyzerType_R26,
                                      Vtl15::AnalyzerType_R57, Vtl15::AnalyzerType_HqzR57};

} // namespace

modelNameTable::modelNameTable()
{
    for (const ModelRow& row : kModels)
        m_names.emplace(row.id, row.name);
}

int modelNameTable::modelIdOfName(const std::string& name) const
{
    for (const auto& entry : m_names) {
        if (entry.second == name)
            return entry.first;
    }
    return kUnknownAnalyzerId;
}

std::string modelNameTable::modelNameOfId(int id) const
{
    const auto found = m_names.find(id);
    if (found == m_names.end())
        throw std::out_of_range(kMissingKeyText);
    return found->second;
}

bool modelNameTable::modelIdRecordsLocalTime(int id)
{
    return std::find(std::begin(kLocalTimeModelIds), std::end(kLocalTimeModelIds), id)
        != std::end(kLocalTimeModelIds);
}

bool modelNameTable::isLocalTimeModelName(const std::string& name) const
{
    return modelIdRecordsLocalTime(modelIdOfName(name));
}

} // namespace OqtCommunication
