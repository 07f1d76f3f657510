#pragma once

#include "SimCard.h"
#include "TestFiles.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace VtlTest {

// The coded identification file ("ID.OQT") of an analyzer of the model at the firmware version,
// as the simulator's card holds it under the test key; empty when it cannot be made.
inline QByteArray identityRecord(const QString& model, const QString& firmware)
{
    QTemporaryDir dir;
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    if (!Vtl::SimCard::generate(dir.path(), identity, 1, {}, testKey()))
        return QByteArray();
    QFile file(dir.filePath(QStringLiteral("ID.OQT")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace VtlTest
