/*
 * Implements the descriptor's copying, comparison, validity test and reset, plus static helpers
 * that turn a medium number into text. Two fixed tables, built on first use, back the helpers: one
 * gives enumerator names for logs, the other texts for the user. GSM bypasses the second table
 * because its text can carry the operator and signal level. The object's methods work on the same
 * seven fields, so a new field has to be added to each of them by hand.
 */
#include "Vtl15Imd.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace Vtl15 {

namespace {

// A minimum width: shorter labels are padded on the left, longer ones are not cut. "Firmware", the
// longest label in use, has 8 characters and gets 2 blanks.
constexpr int kLabelWidthChars = 10;

// Untranslated names, so that logs read the same in every user language. Unlike the display texts,
// this table has a row for Medium_GSM.
const Vtl15CmgMap<qint32, QString>& mediumNames()
{
    static const Vtl15CmgMap<qint32, QString> kNames = Vtl15CmgMap<qint32, QString>()
        << qMakePair(qint32(Vtl15Imd::Medium_Usb), QStringLiteral("Medium_Usb"))
        << qMakePair(qint32(Vtl15Imd::Medium_Radio), QStringLiteral("Medium_Radio"))
        << qMakePair(qint32(Vtl15Imd::Medium_Serial), QStringLiteral("Medium_Serial"))
        << qMakePair(qint32(Vtl15Imd::Medium_GSM), QStringLiteral("Medium_GSM"))
        << qMakePair(qint32(Vtl15Imd::Medium_WiFi), QStringLiteral("Medium_WiFi"))
        << qMakePair(qint32(Vtl15Imd::Medium_SDCard), QStringLiteral("Medium_SDCard"))
        << qMakePair(qint32(Vtl15Imd::Medium_Undefined), QStringLiteral("Medium_Undefined"));
    return kNames;
}

// Display texts of the media; Medium_GSM is built by gsmMediumText. Marked for translation here,
// translated where they are shown.
QPair<qint32, const char*> textRow(Vtl15Imd::Medium medium, const char* text)
{
    // The pair keeps the pointer and not the characters, so the text must live as long as the
    // table; string literals do.
    return qMakePair(qint32(medium), text);
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged. Its
// context must stay equal to the one mediumDisplayText passes to translate, or the lookup finds no
// translation.
const Vtl15CmgMap<qint32, const char*>& mediumDisplayTexts()
{
    static const Vtl15CmgMap<qint32, const char*> kTexts = Vtl15CmgMap<qint32, const char*>()
        << textRow(Vtl15Imd::Medium_Usb, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "USB"))
        << textRow(Vtl15Imd::Medium_Radio, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "XR-9"))
        << textRow(Vtl15Imd::Medium_Serial, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "serial port"))
        << textRow(Vtl15Imd::Medium_WiFi, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "WiFi"))
        << textRow(Vtl15Imd::Medium_SDCard, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "SD card"))
        << textRow(Vtl15Imd::Medium_Undefined, QT_TRANSLATE_NOOP("Vtl15::Vtl15Imd", "undefined"));
    return kTexts;
}

// Only the figure after the slash in the GSM text; the level itself is shown as it is passed in.
constexpr int kSignalLevelBars = 5;

QString line(const char* label, const QString& value)
{
    // The label is 10 wide: "Name" gives 6 blanks, then "Name: " and the value. The value goes in
    // last, so a percent sequence inside it is not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(QLatin1String(label), kLabelWidthChars).arg(value);
}

} // namespace

Vtl15Imd::Vtl15Imd()
    : QObject()
{
    clear();
}

// Takes the values as they come, without a check; isValid is the test to run before use.
Vtl15Imd::Vtl15Imd(const QString& name, const QString& serial, const QString& board,
                   const QString& firmware, const QString& module, const QString& path,
                   Medium medium)
    : QObject()
    , m_name(name)
    , m_serial(serial)
    , m_board(board)
    , m_firmware(firmware)
    , m_module(module)
    , m_path(path)
    , m_medium(medium)
{
}

// QObject cannot be copied, so a fresh QObject part is built and the fields are copied one by one.
// Connections and children stay with the source.
Vtl15Imd::Vtl15Imd(const Vtl15Imd& other)
    : QObject()
    , m_name(other.m_name)
    , m_serial(other.m_serial)
    , m_board(other.m_board)
    , m_firmware(other.m_firmware)
    , m_module(other.m_module)
    , m_path(other.m_path)
    , m_medium(other.m_medium)
{
}

Vtl15Imd& Vtl15Imd::operator=(const Vtl15Imd& other)
{
    // Only the fields change; this object keeps its own parent, object name and connections.
    // Assigning an object to itself changes nothing.
    m_name = other.m_name;
    m_serial = other.m_serial;
    m_board = other.m_board;
    m_firmware = other.m_firmware;
    m_module = other.m_module;
    m_path = other.m_path;
    m_medium = other.m_medium;
    return *this;
}

bool Vtl15Imd::isValid() const
{
    // An empty but non-null text passes for board and firmware but fails for name, serial and
    // module; a null text fails for all five. The path is not tested.
    return !m_name.isEmpty() && !m_serial.isEmpty() && !m_board.isNull() && !m_firmware.isNull()
        && !m_module.isEmpty() && m_medium != Medium_Undefined;
}

bool Vtl15Imd::operator==(const Vtl15Imd& other) const
{
    // The same analyzer found at another path still compares equal. What derived descriptors add,
    // such as port settings or a socket address, is not compared here either. QString treats null
    // and empty texts as equal, so this test is looser than isValid.
    return m_name == other.m_name && m_serial == other.m_serial && m_module == other.m_module
        && m_medium == other.m_medium;
}

void Vtl15Imd::clear()
{
    // Null rather than empty texts: isValid tells the two apart for board and firmware. Derived
    // clear methods call this one before they reset what they add.
    m_name = QString();
    m_serial = QString();
    m_board = QString();
    m_firmware = QString();
    m_module = QString();
    m_path = QString();
    m_medium = Medium_Undefined;
}

QString Vtl15Imd::firmwareVersion() const
{
    // Compiled once and reused. "FW1.05" and "1.05" both give "1.05", since the prefix lies
    // outside the captured group; the anchors reject longer texts, and a lower-case "fw" does not
    // match.
    static const QRegularExpression kVersion(QStringLiteral("^(?:FW)?(\\d\\.\\d{2})$"));
    const QRegularExpressionMatch match = kVersion.match(m_firmware);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString Vtl15Imd::mediumName(qint32 medium)
{
    // The parameter is a plain number, so a value outside the enumeration can be passed and
    // reported instead of being cast first.
    const auto found = mediumNames().constFind(medium);
    if (found != mediumNames().constEnd())
        return found.value();
    qWarning() << "Invalid medium identifier: " << medium;
    return QStringLiteral("??? [%1]").arg(medium);
}

QString Vtl15Imd::mediumDisplayText(qint32 medium)
{
    // Must come before the lookup: the table has no GSM row, so GSM would otherwise be shown as
    // "error".
    if (medium == Medium_GSM)
        return gsmMediumText();
    const auto found = mediumDisplayTexts().constFind(medium);
    if (found == mediumDisplayTexts().constEnd())
        return tr("error");
    // Translated on each call and not when the table is built, so a translator installed later
    // takes effect at the next call.
    return QCoreApplication::translate("Vtl15::Vtl15Imd", found.value());
}

QString Vtl15Imd::gsmMediumText(bool hasStatus, quint8 registeredFlag, const QString& operatorName,
                                int signalLevel)
{
    QString text = tr("GSM");
    // With a status, flag 1, operator "Net" and level 3 the text is "GSM, Net, 3/5". Without a
    // status, or with flag 0, the operator and level are ignored and "GSM" remains.
    if (hasStatus && registeredFlag != 0) {
        text +=
            QStringLiteral(", %1, %2/%3").arg(operatorName).arg(signalLevel).arg(kSignalLevelBars);
    }
    return text;
}

QString Vtl15Imd::toString() const
{
    // The single arg call with seven texts replaces all placeholders in one pass, so a "%1" inside
    // a name or path stays as it is. The medium goes through mediumName, so an unknown value also
    // logs a warning.
    return QStringLiteral("\n%1\n%2\n%3\n%4\n%5\n%6\n%7\n")
        .arg(line("Name", m_name), line("Serial", m_serial), line("Board", m_board),
             line("Firmware", m_firmware), line("Module", m_module), line("Path", m_path),
             line("Medium", mediumName(m_medium)));
}

} // namespace Vtl15
