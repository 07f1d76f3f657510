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

// Numbers 3 and 4 are not used.
constexpr ModelRow kModels[] = {
    {0, "OQT-R18"},   {1, "OQT-R18p"},          {2, "OQT-R26"},  {5, "OQT-R35"},    {6, "OQT-R35b"},
    {7, "OQT-R35m"},  {8, "OQT-R43"},           {9, "OQT-R57"},  {10, "OQT-R64"},   {11, "OQT-R69"},
    {12, "OQT-R69p"}, {13, "OQT-R82"},          {14, "DVX-R91"}, {15, "DVX-R91ps"}, {16, "HQZ-R57"},
    {17, "JMV-R91"},  {18, "UNKNOWN_ANALYZER"},
};

// OQT-R18, OQT-R26, OQT-R57 and HQZ-R57.
constexpr int kLocalTimeModelIds[] = {0, 2, 9, 16};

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
