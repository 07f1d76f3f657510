#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// The enumerations of the R35 protocol (what a telegram is, read or write, request or answer,
// the analyzer's verdict), their log texts and the tables of their wire codes in the frame
// header. The values travel in every R35 frame and never change.
class Vtl15CmtR35ProtocolConsts
{
public:
    enum TelegramIdentifier : int {
        TelegramIdentifier_Settings_Login = 1,
        TelegramIdentifier_Settings_Logout = 2,
        TelegramIdentifier_Settings_AnalyzerInfo = 3,
        TelegramIdentifier_Settings_AnalyzerStatus = 4,
        TelegramIdentifier_Settings_RealTimeClock = 5,
        TelegramIdentifier_Settings_AnalyzerLanguage = 6,
        TelegramIdentifier_Settings_AnalyzerConfiguration = 7,
        TelegramIdentifier_Settings_DiskInfo = 8,
        TelegramIdentifier_Settings_DiskQuota = 9,
        TelegramIdentifier_Settings_AnalyzerCode = 10,
        TelegramIdentifier_Settings_KeyboardCode = 11,
        TelegramIdentifier_Settings_GsmConfiguration = 12,
        TelegramIdentifier_Settings_GsmAlarmList = 13,
        TelegramIdentifier_Settings_SimCardPinCode = 14,
        TelegramIdentifier_Settings_SimCardPukCode = 15,
        TelegramIdentifier_Settings_ApnPassword = 16,
        TelegramIdentifier_Settings_MeasurementPoint = 17,
        TelegramIdentifier_Settings_ClampsOrientation = 18,
        TelegramIdentifier_Settings_CalibrationData = 19,
        TelegramIdentifier_Settings_RegistrationControl = 20,
        TelegramIdentifier_Settings_FirmwareUpdate = 21,
        TelegramIdentifier_Settings_OperationProgress = 22,
        TelegramIdentifier_Settings_GpsConfiguration = 23,
        TelegramIdentifier_Settings_SimCardPinChange = 24,
        TelegramIdentifier_Settings_WiFiConfiguration = 28,
        TelegramIdentifier_Settings_AutomaticAccessoriesInfo = 29,
        TelegramIdentifier_Measurements_AggregatePhase = 30,
        TelegramIdentifier_Measurements_Harmonics = 31,
        TelegramIdentifier_Measurements_TimePlot = 32,
        TelegramIdentifier_Measurements_Phasor = 33,
        TelegramIdentifier_Measurements_Waveforms = 34,
        // In the wire table, but without a log text of its own.
        TelegramIdentifier_Settings_InstallationCorrectness = 35,
        TelegramIdentifier_FileSystem_CurrentDirectoryPrint = 40,
        TelegramIdentifier_FileSystem_CurrentDirectoryChange = 41,
        TelegramIdentifier_FileSystem_CurrentDirectoryList = 42,
        TelegramIdentifier_FileSystem_Create = 43,
        TelegramIdentifier_FileSystem_Remove = 44,
        TelegramIdentifier_FileSystem_FileRead = 45,
        TelegramIdentifier_FileSystem_FileWrite = 46,
        TelegramIdentifier_FileSystem_FileClose = 47,
        TelegramIdentifier_FileSystem_Format = 48,
        TelegramIdentifier_Other_ConfirmDataRemoval = 50,
        TelegramIdentifier_Other_CalibrationControl = 51,
        // Has no wire code: the packet produces the frames of its members itself.
        TelegramIdentifier_Other_Packet = 62,
        TelegramIdentifier_Other_Transport = 63,
        // Travels as the wire code 53.
        TelegramIdentifier_Status_Gsm = 64
    };

    enum TelegramOperation : int {
        TelegramOperation_Read = 0,
        TelegramOperation_Write = 1
    };

    enum TelegramMessage : int {
        TelegramMessage_Request = 0,
        TelegramMessage_Answer = 1
    };

    enum TelegramErrorCode : int {
        TelegramErrorCode_Ok = 6,
        TelegramErrorCode_OperationError = 25,
        TelegramErrorCode_InvalidArgument = 32,
        TelegramErrorCode_DeviceLocked = 34,
        TelegramErrorCode_AccessDenied = 35,
        TelegramErrorCode_RegistrationTriggerError = 36,
        TelegramErrorCode_AlreadyConnected = 37,
        TelegramErrorCode_RegistrationScheduleError = 39,
        TelegramErrorCode_InvalidRequestErrorCode = 40,
        TelegramErrorCode_AnswerSizeExceeded = 41,
        // In the wire table, but without a log text of its own.
        TelegramErrorCode_Unknown = 255
    };

    virtual ~Vtl15CmtR35ProtocolConsts();

    // "Vtl15CmtR35ProtocolConsts::" and the enumerator. A value without a text is logged
    // ("Unknown telegram error code:" and so on) and gives "??? [n]".
    static QString errorCodeName(int code);
    static QString identifierName(int identifier);
    static QString messageName(int message);
    static QString operationName(int operation);
    // The identifier's name left-aligned in 78 characters, " | ", the operation's name
    // left-aligned in 49: one column layout for the telegram-list printouts.
    static QString telegramName(int identifier, int operation);

    // The wire codes of the frame header: the 6-bit identifier code (62 has none, 64 is 53),
    // the operation and message bits and the error-code byte. Built once, read-only, usable from
    // any thread.
    static const Vtl15CmgMap<TelegramIdentifier, unsigned char>& telegramIdentifierCodes();
    static const Vtl15CmgMap<TelegramOperation, unsigned char>& telegramOperationCodes();
    static const Vtl15CmgMap<TelegramMessage, unsigned char>& telegramMessageCodes();
    static const Vtl15CmgMap<TelegramErrorCode, unsigned char>& telegramErrorCodes();
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtR35ProtocolConsts::TelegramIdentifier)
Q_DECLARE_METATYPE(Vtl15::Vtl15CmtR35ProtocolConsts::TelegramErrorCode)
