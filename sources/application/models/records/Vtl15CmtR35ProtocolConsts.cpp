#include "Vtl15CmtR35ProtocolConsts.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

constexpr int kIdentifierNameWidth = 78;
constexpr int kOperationNameWidth = 49;

QPair<int, const char*> row(int value, const char* name)
{
    return qMakePair(value, name);
}

// The log texts: "Vtl15CmtR35ProtocolConsts::" and the enumerator. 35 and 255 have none.
const Vtl15CmgMap<int, const char*>& identifierNames()
{
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << row(1, "TelegramIdentifier_Settings_Login")
        << row(2, "TelegramIdentifier_Settings_Logout")
        << row(3, "TelegramIdentifier_Settings_AnalyzerInfo")
        << row(4, "TelegramIdentifier_Settings_AnalyzerStatus")
        << row(5, "TelegramIdentifier_Settings_RealTimeClock")
        << row(6, "TelegramIdentifier_Settings_AnalyzerLanguage")
        << row(7, "TelegramIdentifier_Settings_AnalyzerConfiguration")
        << row(8, "TelegramIdentifier_Settings_DiskInfo")
        << row(9, "TelegramIdentifier_Settings_DiskQuota")
        << row(10, "TelegramIdentifier_Settings_AnalyzerCode")
        << row(11, "TelegramIdentifier_Settings_KeyboardCode")
        << row(12, "TelegramIdentifier_Settings_GsmConfiguration")
        << row(13, "TelegramIdentifier_Settings_GsmAlarmList")
        << row(14, "TelegramIdentifier_Settings_SimCardPinCode")
        << row(15, "TelegramIdentifier_Settings_SimCardPukCode")
        << row(16, "TelegramIdentifier_Settings_ApnPassword")
        << row(17, "TelegramIdentifier_Settings_MeasurementPoint")
        << row(18, "TelegramIdentifier_Settings_ClampsOrientation")
        << row(19, "TelegramIdentifier_Settings_CalibrationData")
        << row(20, "TelegramIdentifier_Settings_RegistrationControl")
        << row(21, "TelegramIdentifier_Settings_FirmwareUpdate")
        << row(22, "TelegramIdentifier_Settings_OperationProgress")
        << row(23, "TelegramIdentifier_Settings_GpsConfiguration")
        << row(24, "TelegramIdentifier_Settings_SimCardPinChange")
        << row(28, "TelegramIdentifier_Settings_WiFiConfiguration")
        << row(29, "TelegramIdentifier_Settings_AutomaticAccessoriesInfo")
        << row(30, "TelegramIdentifier_Measurements_AggregatePhase")
        << row(31, "TelegramIdentifier_Measurements_Harmonics")
        << row(32, "TelegramIdentifier_Measurements_TimePlot")
        << row(33, "TelegramIdentifier_Measurements_Phasor")
        << row(34, "TelegramIdentifier_Measurements_Waveforms")
        << row(40, "TelegramIdentifier_FileSystem_CurrentDirectoryPrint")
        << row(41, "TelegramIdentifier_FileSystem_CurrentDirectoryChange")
        << row(42, "TelegramIdentifier_FileSystem_CurrentDirectoryList")
        << row(43, "TelegramIdentifier_FileSystem_Create")
        << row(44, "TelegramIdentifier_FileSystem_Remove")
        << row(45, "TelegramIdentifier_FileSystem_FileRead")
        << row(46, "TelegramIdentifier_FileSystem_FileWrite")
        << row(47, "TelegramIdentifier_FileSystem_FileClose")
        << row(48, "TelegramIdentifier_FileSystem_Format")
        << row(50, "TelegramIdentifier_Other_ConfirmDataRemoval")
        << row(51, "TelegramIdentifier_Other_CalibrationControl")
        << row(62, "TelegramIdentifier_Other_Packet")
        << row(63, "TelegramIdentifier_Other_Transport")
        << row(64, "TelegramIdentifier_Status_Gsm");
    return names;
}

const Vtl15CmgMap<int, const char*>& errorCodeNames()
{
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << row(6, "TelegramErrorCode_Ok") << row(25, "TelegramErrorCode_OperationError")
        << row(32, "TelegramErrorCode_InvalidArgument") << row(34, "TelegramErrorCode_DeviceLocked")
        << row(35, "TelegramErrorCode_AccessDenied")
        << row(36, "TelegramErrorCode_RegistrationTriggerError")
        << row(37, "TelegramErrorCode_AlreadyConnected")
        << row(39, "TelegramErrorCode_RegistrationScheduleError")
        << row(40, "TelegramErrorCode_InvalidRequestErrorCode")
        << row(41, "TelegramErrorCode_AnswerSizeExceeded");
    return names;
}

const Vtl15CmgMap<int, const char*>& messageNames()
{
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << row(0, "TelegramMessage_Request") << row(1, "TelegramMessage_Answer");
    return names;
}

const Vtl15CmgMap<int, const char*>& operationNames()
{
    static const Vtl15CmgMap<int, const char*> names = Vtl15CmgMap<int, const char*>()
        << row(0, "TelegramOperation_Read") << row(1, "TelegramOperation_Write");
    return names;
}

QString nameIn(const Vtl15CmgMap<int, const char*>& names, int value, const char* warning)
{
    const auto found = names.constFind(value);
    if (found == names.constEnd()) {
        qWarning() << warning << value;
        return QStringLiteral("??? [%1]").arg(value);
    }
    return QStringLiteral("Vtl15CmtR35ProtocolConsts::") + QLatin1String(found.value());
}

} // namespace

Vtl15CmtR35ProtocolConsts::~Vtl15CmtR35ProtocolConsts() = default;

QString Vtl15CmtR35ProtocolConsts::errorCodeName(int code)
{
    return nameIn(errorCodeNames(), code, "Unknown telegram error code:");
}

QString Vtl15CmtR35ProtocolConsts::identifierName(int identifier)
{
    return nameIn(identifierNames(), identifier, "Unknown telegram identifier:");
}

QString Vtl15CmtR35ProtocolConsts::messageName(int message)
{
    return nameIn(messageNames(), message, "Unknown telegram message:");
}

QString Vtl15CmtR35ProtocolConsts::operationName(int operation)
{
    return nameIn(operationNames(), operation, "Unknown telegram operation:");
}

QString Vtl15CmtR35ProtocolConsts::telegramName(int identifier, int operation)
{
    return QStringLiteral("%1 | %2")
        .arg(identifierName(identifier), -kIdentifierNameWidth)
        .arg(operationName(operation), -kOperationNameWidth);
}

const Vtl15CmgMap<Consts::TelegramIdentifier, unsigned char>&
Vtl15CmtR35ProtocolConsts::telegramIdentifierCodes()
{
    static const Vtl15CmgMap<TelegramIdentifier, unsigned char> codes = [] {
        Vtl15CmgMap<TelegramIdentifier, unsigned char> table;
        // Identity on 1-24, 28-35, 40-48, 50, 51 and 63; 64 travels as 53; 62 has no code.
        const int ranges[][2] = {{1, 24}, {28, 35}, {40, 48}, {50, 51}, {63, 63}};
        for (const auto& range : ranges) {
            for (int value = range[0]; value <= range[1]; ++value)
                table << qMakePair(TelegramIdentifier(value), static_cast<unsigned char>(value));
        }
        table << qMakePair(TelegramIdentifier_Status_Gsm, static_cast<unsigned char>(53));
        return table;
    }();
    return codes;
}

const Vtl15CmgMap<Consts::TelegramOperation, unsigned char>&
Vtl15CmtR35ProtocolConsts::telegramOperationCodes()
{
    static const Vtl15CmgMap<TelegramOperation, unsigned char> codes =
        Vtl15CmgMap<TelegramOperation, unsigned char>()
        << qMakePair(TelegramOperation_Read, static_cast<unsigned char>(0))
        << qMakePair(TelegramOperation_Write, static_cast<unsigned char>(1));
    return codes;
}

const Vtl15CmgMap<Consts::TelegramMessage, unsigned char>&
Vtl15CmtR35ProtocolConsts::telegramMessageCodes()
{
    static const Vtl15CmgMap<TelegramMessage, unsigned char> codes =
        Vtl15CmgMap<TelegramMessage, unsigned char>()
        << qMakePair(TelegramMessage_Request, static_cast<unsigned char>(0))
        << qMakePair(TelegramMessage_Answer, static_cast<unsigned char>(1));
    return codes;
}

const Vtl15CmgMap<Consts::TelegramErrorCode, unsigned char>&
Vtl15CmtR35ProtocolConsts::telegramErrorCodes()
{
    static const Vtl15CmgMap<TelegramErrorCode, unsigned char> codes = [] {
        Vtl15CmgMap<TelegramErrorCode, unsigned char> table;
        const int values[] = {6, 25, 32, 34, 35, 36, 37, 39, 40, 41, 255};
        for (int value : values)
            table << qMakePair(TelegramErrorCode(value), static_cast<unsigned char>(value));
        return table;
    }();
    return codes;
}

} // namespace Vtl15
