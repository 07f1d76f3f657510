#include "Vtl15CssR26kxmsPortSettings_Entire.h"

#include "Vtl15Cets.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR26kxPortSettings.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

using QSP = QSerialPort;

const Vtl15CmgMap<QSP::Parity, unsigned char> s_parityCodes =
    Vtl15CmgMap<QSP::Parity, unsigned char>()
    << qMakePair(QSP::NoParity, static_cast<unsigned char>(0))
    << qMakePair(QSP::EvenParity, static_cast<unsigned char>(1))
    << qMakePair(QSP::OddParity, static_cast<unsigned char>(2));

const Vtl15CmgMap<QSP::StopBits, unsigned char> s_stopBitsCodes =
    Vtl15CmgMap<QSP::StopBits, unsigned char>()
    << qMakePair(QSP::OneStop, static_cast<unsigned char>(0))
    << qMakePair(QSP::TwoStop, static_cast<unsigned char>(1));

const Vtl15CmgMap<QSP::FlowControl, unsigned char> s_flowControlCodes =
    Vtl15CmgMap<QSP::FlowControl, unsigned char>()
    << qMakePair(QSP::NoFlowControl, static_cast<unsigned char>(0))
    << qMakePair(QSP::HardwareControl, static_cast<unsigned char>(1));

// The key whose code is byte; false when no row has it.
template <typename K>
bool keyOf(const Vtl15CmgMap<K, unsigned char>& table, unsigned char byte, K& key)
{
    for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
        if (row.value() == byte) {
            key = row.key();
            return true;
        }
    }
    return false;
}

// Appends the code of value; false (logged with text) when the table has none.
template <typename K>
bool appendCode(const Vtl15CmgMap<K, unsigned char>& table, K value, const char* text,
                QByteArray& payload)
{
    const auto row = table.constFind(value);
    if (row == table.constEnd()) {
        qWarning() << text << value;
        return false;
    }
    payload.append(char(row.value()));
    return true;
}

} // namespace

Vtl15CssR26kxmsPortSettings_Entire::Vtl15CssR26kxmsPortSettings_Entire(
    Vtl15CmsR26kxPortSettings* record)
    : m_record(record)
{
}

Vtl15CssR26kxmsPortSettings_Entire::~Vtl15CssR26kxmsPortSettings_Entire() = default;

Status Vtl15CssR26kxmsPortSettings_Entire::serialize(QByteArray& output)
{
    if (!m_record)
        return Status_ArgumentInvalid;
    bool found = false;
    const quint32 rate = Vtl15Cets::baudRateValue(m_record->baudRate(), &found);
    if (!found) {
        qWarning() << "invalid baud rate identifier:" << m_record->baudRate();
        return Status_ArgumentInvalid;
    }
    QByteArray payload(4, '\0');
    qToLittleEndian(rate, payload.data());
    if (!appendCode(s_parityCodes, m_record->parity(), "invalid parity identifier:", payload)
        || !appendCode(s_stopBitsCodes, m_record->stopBits(),
                       "invalid stop bits identifier:", payload)
        || !appendCode(s_flowControlCodes, m_record->flowControl(),
                       "invalid flow control identifier:", payload))
        return Status_ArgumentInvalid;
    if (payload.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << payload.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = payload;
    return Status_Ok;
}

Status Vtl15CssR26kxmsPortSettings_Entire::deserialize(const QByteArray& input)
{
    if (!m_record)
        return Status_ArgumentInvalid;
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    const quint32 rate = qFromLittleEndian<quint32>(input.constData());
    bool found = false;
    const QSP::BaudRate baudRate = Vtl15Cets::baudRateFromValue(rate, &found);
    if (!found) {
        qWarning() << "invalid baud rate value:" << rate;
        return Status_ArgumentInvalid;
    }
    QSP::Parity parity = QSP::NoParity;
    if (!keyOf(s_parityCodes, quint8(input.at(4)), parity)) {
        qWarning() << "invalid parity value:" << quint8(input.at(4));
        return Status_ArgumentInvalid;
    }
    QSP::StopBits stopBits = QSP::OneStop;
    if (!keyOf(s_stopBitsCodes, quint8(input.at(5)), stopBits)) {
        qWarning() << "invalid stop bits value:" << quint8(input.at(5));
        return Status_ArgumentInvalid;
    }
    QSP::FlowControl flowControl = QSP::NoFlowControl;
    if (!keyOf(s_flowControlCodes, quint8(input.at(6)), flowControl)) {
        qWarning() << "invalid flow control value:" << quint8(input.at(6));
        return Status_ArgumentInvalid;
    }
    *m_record = Vtl15CmsR26kxPortSettings(baudRate, parity, stopBits, flowControl);
    return Status_Ok;
}

} // namespace Vtl15
