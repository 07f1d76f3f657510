#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Where the system shows its devices: the serial ports of USB converters as nodes of "dev"
// (ttyUSB…, ttyACM…) and the mounted storage in the mount table "proc/self/mounts", both below
// one root folder. The root is "/" unless the environment variable kDeviceRootVariable names
// another folder (a copy of that layout, as tests and the simulator build it). Stateless; any
// thread.
constexpr char kDeviceRootVariable[] = "VTL_DEVICE_ROOT";

// The folder kDeviceRootVariable names, else "/".
QString deviceRootFolder();

// The serial nodes of USB converters below root's "dev", as paths below root ("/dev/ttyUSB0"
// for the root "/"), in name order.
QStringList serialDeviceNodes(const QString& root);

// The mount points of the mount-table lines whose source is a device node ("/dev/…"): storage,
// not the system's virtual file systems. Octal escapes ("\040" for a blank) are decoded; each
// mount point once, in table order; lines without a mount point are skipped.
QStringList parseMountTable(const QByteArray& table);

// parseMountTable of root's "proc/self/mounts"; empty when it cannot be read.
QStringList storageMounts(const QString& root);

} // namespace Vtl15
