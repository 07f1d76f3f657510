#include "AnalyzerModelNames.h"

#include <iterator>

namespace Updates {

namespace {

struct ModelNameRow
{
    int type;
    const char* name;
};

constexpr ModelNameRow kModelNames[] = {
    {0, "OQT-R18"},     {1, "OQT-R18P"}, {2, "OQT-R26"},   {3, "OQT-R26K"}, {4, "OQT-R26Kx"},
    {5, "OQT-R35"},     {6, "OQT-R35B"}, {7, "OQT-R35M"},  {8, "OQT-R43"},  {9, "OQT-R57"},
    {10, "OQT-R64"},    {11, "OQT-R69"}, {12, "OQT-R69P"}, {13, "OQT-R82"}, {14, "DVX-R91"},
    {15, "DVX-R91-PS"}, {16, "HQZ-R57"}, {17, "JMV-R91"},
};

} // namespace

QString analyzerModelName(int type)
{
    for (const ModelNameRow& row : kModelNames) {
        if (row.type == type)
            return QString::fromLatin1(row.name);
    }
    return QString();
}

int analyzerTypeOfModelName(const QString& name)
{
    for (const ModelNameRow& row : kModelNames) {
        if (name == QLatin1String(row.name))
            return row.type;
    }
    return kNoAnalyzerType;
}

} // namespace Updates
