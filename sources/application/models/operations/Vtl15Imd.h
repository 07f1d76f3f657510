#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Names one analyzer as a link sees it: model name, serial number, board and firmware texts,
// module name, link path and link medium. A plain value (copied without the QObject part); link
// descriptors derive from it and refine isValid.
class Vtl15Imd : public QObject
{
    Q_OBJECT

public:
    enum Medium : qint32 {
        Medium_Usb = 0,
        Medium_Radio = 1,
        Medium_Serial = 2,
        Medium_GSM = 3,
        Medium_WiFi = 4,
        Medium_SDCard = 5,
        Medium_Undefined = 6
    };

    // Null texts and Medium_Undefined.
    Vtl15Imd();
    Vtl15Imd(const QString& name, const QString& serial, const QString& board,
             const QString& firmware, const QString& module, const QString& path, Medium medium);
    // Copies the six texts and the medium; no parent, no object name.
    Vtl15Imd(const Vtl15Imd& other);
    Vtl15Imd& operator=(const Vtl15Imd& other);
    ~Vtl15Imd() override = default;

    // Name, serial and module not empty, board and firmware not null, medium defined.
    virtual bool isValid() const;

    // Name, serial, module and medium; board, firmware and path do not take part.
    bool operator==(const Vtl15Imd& other) const;
    bool operator!=(const Vtl15Imd& other) const { return !(*this == other); }

    void clear();

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString serial() const { return m_serial; }
    void setSerial(const QString& serial) { m_serial = serial; }
    QString board() const { return m_board; }
    void setBoard(const QString& board) { m_board = board; }
    QString firmware() const { return m_firmware; }
    void setFirmware(const QString& firmware) { m_firmware = firmware; }
    QString module() const { return m_module; }
    void setModule(const QString& module) { m_module = module; }
    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    Medium medium() const { return m_medium; }
    void setMedium(Medium medium) { m_medium = medium; }

    // The version (one digit, a point, two digits) in the firmware text, with or without a
    // leading "FW"; a null string when the text holds none ("1.2", "FW12.34", "1.234").
    QString firmwareVersion() const;

    // The enumerator name of a medium; any other value logs "Invalid medium identifier: " and
    // gives "??? [n]".
    static QString mediumName(qint32 medium);
    // The translated text shown for a medium ("error" for a value outside the enumeration); the
    // GSM text is gsmMediumText without a status.
    static QString mediumDisplayText(qint32 medium);
    // "GSM", followed by ", <operator>, <level>/5" when the analyzer's GSM status answer is at
    // hand and its registration flag (the record's first field) is set.
    static QString gsmMediumText(bool hasStatus = false, quint8 registeredFlag = 0,
                                 const QString& operatorName = QString(), int signalLevel = 0);

    // The multi-line dump of the log lines: one right-aligned label per field.
    QString toString() const;

private:
    QString m_name;
    QString m_serial;
    QString m_board;
    QString m_firmware;
    QString m_module;
    QString m_path;
    Medium m_medium = Medium_Undefined;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15Imd)
