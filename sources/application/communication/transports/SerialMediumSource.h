#pragma once

#include "Vtl15CmtsPermissibleSettings.h"
#include "Vtl15CmtsSettings.h"
#include "Vtl15CpdSerial.h"
#include "Vtl15CpdSerialPortItem.h"

#include <QtCore/QList>

#include <functional>

namespace Vtl15 {

// Where the RS-232 scans read the program's serial-medium settings (whether the medium is
// scanned, its ports and permitted line settings). The media presenter that holds them lives
// above the links, so the application installs a source at start-up; without one the medium
// counts as off. Any thread; the source is called on the scanning thread.
using SerialMediumSource = std::function<Vtl15CpdSerial()>;
void setSerialMediumSource(SerialMediumSource source);
// A copy of the installed source's settings; the defaults (medium off, no ports) without one.
Vtl15CpdSerial serialMediumSettings();

// The line settings the RS-232 scans remember per port (the media settings' serial-port list,
// kept with the program configuration): a copy of the remembered entries, taking one entry in
// (an entry of the same port is replaced), and storing the list with the program configuration.
// The media presenter and the configuration tracker live above the links, so the application
// installs them at start-up; without them nothing is remembered. Called on the scanning thread.
struct SerialPortMemory
{
    std::function<QList<Vtl15CpdSerialPortItem>()> remembered;
    std::function<void(const Vtl15CpdSerialPortItem&)> remember;
    std::function<void()> store;
};
void setSerialPortMemory(SerialPortMemory memory);
// The installed memory's entries; none without one.
QList<Vtl15CpdSerialPortItem> rememberedSerialPorts();
void rememberSerialPort(const Vtl15CpdSerialPortItem& item);
void storeRememberedSerialPorts();

// What a scan of the medium may try: its configured ports, baud rates, parities, stop bits and
// flow controls, and 8 data bits.
Vtl15CmtsPermissibleSettings serialPermissibleSettings(const Vtl15CpdSerial& serial);
// Every line setting a scan tries on a port: nested from the outermost data bits, stop bits,
// parity, flow control and baud rate (the baud rate changes fastest), with the packet size and
// delay of permissible. No port name is set. Empty when any of these lists is empty.
QList<Vtl15CmtsSettings> serialScanCombinations(const Vtl15CmtsPermissibleSettings& permissible);
// The same over serialPermissibleSettings of the medium.
QList<Vtl15CmtsSettings> serialScanCombinations(const Vtl15CpdSerial& serial);

} // namespace Vtl15
