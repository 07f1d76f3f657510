#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The column texts of one recorded event in the event tables, exports and reports.
class Vtl15IeoSingleEventFormater
{
public:
    virtual ~Vtl15IeoSingleEventFormater() = default;

    virtual QString channelText() const = 0;
    virtual QString phaseBitsText() const = 0;
    virtual QString beginText() const = 0;
    virtual QString endText() const = 0;
    virtual QString durationText() const = 0;
    virtual QString extremeValueText() const = 0;
    virtual QString averageValueText() const = 0;
    virtual QString rvcFirstValueText() const = 0;
    virtual QString rvcSecondValueText() const = 0;
    virtual QString thresholdText() const = 0;
    // The event begins and ends inside the visible range.
    virtual bool isInRange() const = 0;
    // A per-phase or polyphase voltage event, or the polyphase rapid voltage change.
    virtual bool isDerivedChannel() const = 0;
    virtual QString derivedChannelMark() const = 0;
};

} // namespace Vtl15
