#include "Vtl15CssR35msAnalyzerConfiguration_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmsR35AnalyzerConfiguration.h"

namespace Vtl15 {

namespace {

using Record = Vtl15CmsR35AnalyzerConfiguration;

// One switch: its bit and its accessors, in bit order.
struct Switch
{
    quint8 bit;
    bool (Record::*get)() const;
    void (Record::*set)(bool);
};

const Switch kSwitches[] = {
    {0x01, &Record::sleepMode, &Record::setSleepMode},
    {0x02, &Record::keyLock, &Record::setKeyLock},
    {0x04, &Record::autoOff, &Record::setAutoOff},
    {0x08, &Record::heater, &Record::setHeater},
    {0x10, &Record::moduleGsm, &Record::setModuleGsm},
    {0x20, &Record::moduleXr9, &Record::setModuleXr9},
    {0x40, &Record::antiTheft, &Record::setAntiTheft},
    {0x80, &Record::moduleWifi, &Record::setModuleWifi},
};

// The code table of one switch: false 0, true its bit.
Vtl15CmgMap<bool, quint8> switchCodes(quint8 bit)
{
    return Vtl15CmgMap<bool, quint8>() << qMakePair(false, quint8(0)) << qMakePair(true, bit);
}

} // namespace

Vtl15CssR35msAnalyzerConfiguration_Entire::Vtl15CssR35msAnalyzerConfiguration_Entire(
    Vtl15CmsR35AnalyzerConfiguration* record)
    : m_record(record)
{
}

Vtl15CssR35msAnalyzerConfiguration_Entire::~Vtl15CssR35msAnalyzerConfiguration_Entire() = default;

Status Vtl15CssR35msAnalyzerConfiguration_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    quint8 byte = 0;
    for (const Switch& entry : kSwitches) {
        quint8 code = 0;
        if (!codeOf(switchCodes(entry.bit), (m_record->*entry.get)(), code))
            return Status_ArgumentInvalid;
        byte |= code;
    }
    output = QByteArray(kSizeBytes, char(byte));
    return Status_Ok;
}

Status Vtl15CssR35msAnalyzerConfiguration_Entire::deserialize(const QByteArray& input)
{
    if (input.isEmpty())
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const quint8 byte = quint8(input.at(0));
    for (const Switch& entry : kSwitches) {
        bool on = false;
        keyOf(switchCodes(entry.bit), quint8(byte & entry.bit), on);
        (m_record->*entry.set)(on);
    }
    return Status_Ok;
}

} // namespace Vtl15
