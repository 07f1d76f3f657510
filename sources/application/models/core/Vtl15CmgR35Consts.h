#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// Enumerations shared by the records and telegrams of the R35 analyzer family, with their log
// texts. Values reach telegrams and settings images and never change.
class Vtl15CmgR35Consts
{
public:
    // One of the four registration (recording) intervals of a measurement point; None is no
    // interval.
    enum RegIntervalNumber : int {
        RegIntervalNumber_None = 0,
        RegIntervalNumber_1 = 1,
        RegIntervalNumber_2 = 2,
        RegIntervalNumber_3 = 3,
        RegIntervalNumber_4 = 4
    };

    // What a registration-control telegram asks the analyzer to do.
    enum RegAction : int {
        // Make the given point the active measurement point.
        RegAction_ChangePoint = 0,
        // Stop the recording.
        RegAction_RemoteStop = 1,
        // Start the recording of the given point.
        RegAction_RemoteStart = 2
    };

    virtual ~Vtl15CmgR35Consts();

    // "Vtl15CmgR35Consts::RegIntervalNumber_1" and so on; another value is logged and gives
    // "??? [n]".
    static QString regIntervalNumberToString(int number);
    // "Vtl15CmgR35Consts::RegAction_ChangePoint" and so on; another value is logged and gives
    // "??? [n]".
    static QString regActionToString(int action);
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgR35Consts::RegIntervalNumber)
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgR35Consts::RegAction)
