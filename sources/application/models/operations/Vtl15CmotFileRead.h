#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15IetProgressNotifier;

// Reads part of a file of the analyzer; the driver fills the data and, while they arrive, advances
// the optional progress notifier (not owned) by the bytes received. Where offset and size count
// bytes or blocks is the requester's and the driver's agreement (the block download asks for
// blocks of the link's file block size).
class Vtl15CmotFileRead final : public Vtl15Imo
{
public:
    Vtl15CmotFileRead(const QString& path, qint64 offset, qint32 size);

    Vtl15Imo* clone() const override { return new Vtl15CmotFileRead(*this); }
    Operation type() const override { return Operation_FileRead; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotFileRead& other) const;

    QString path() const { return m_path; }
    qint64 offset() const { return m_offset; }
    qint32 size() const { return m_size; }
    const QByteArray& data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }
    Vtl15IetProgressNotifier* progress() const { return m_progress; }
    void setProgress(Vtl15IetProgressNotifier* progress) { m_progress = progress; }

private:
    QString m_path;
    qint64 m_offset = 0;
    qint32 m_size = 0;
    QByteArray m_data;
    Vtl15IetProgressNotifier* m_progress = nullptr;
};

} // namespace Vtl15
