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
    {Vtl15::AnalyzerType_R18, "OQT-R18"},     {Vtl15::AnalyzerType_R18p, "OQT-R18P"},
    {Vtl15::AnalyzerType_R26, "OQT-R26"},     {Vtl15::AnalyzerType_R26k, "OQT-R26K"},
    {Vtl15::AnalyzerType_R26kx, "OQT-R26Kx"}, {Vtl15::AnalyzerType_R35, "OQT-R35"},
    {Vtl15::AnalyzerType_R35b, "OQT-R35B"},   {Vtl15::AnalyzerType_R35m, "OQT-R35M"},
    {Vtl15::AnalyzerType_R43, "OQT-R43"},     {Vtl15::AnalyzerType_R57, "OQT-R57"},
    {Vtl15::AnalyzerType_R64, "OQT-R64"},     {Vtl15::AnalyzerType_R69, "OQT-R69"},
    {Vtl15::AnalyzerType_R69p, "OQT-R69P"},   {Vtl15::AnalyzerType_R82, "OQT-R82"},
    {Vtl15::AnalyzerType_DvxR91, "DVX-R91"},  {Vtl15::AnalyzerType_DvxR91ps, "DVX-R91-PS"},
    {Vtl15::AnalyzerType_HqzR57, "HQZ-R57"},  {Vtl15::AnalyzerType_JmvR91, "JMV-R91"},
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
