/*
 * Keeps the counts in memory under one mutex and mirrors them to a JSON file. Each changing method
 * takes the lock, updates and calls writeLocked, which builds its content with jsonLocked. Both
 * expect the lock to be held already: the mutex is not recursive, so locking again there would
 * deadlock.
 */
#include "SimTelegramCounter.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

namespace Vtl {

void SimTelegramCounter::setFilePath(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    m_path = path;
    writeLocked();
}

void SimTelegramCounter::countTelegram(int wireCode)
{
    QMutexLocker locker(&m_mutex);
    // countGarbled and countUnknown leave this total alone.
    ++m_total;
    ++m_telegrams[wireCode];
    writeLocked();
}

void SimTelegramCounter::countGarbled()
{
    QMutexLocker locker(&m_mutex);
    ++m_garbled;
    writeLocked();
}

void SimTelegramCounter::countUnknown()
{
    QMutexLocker locker(&m_mutex);
    ++m_unknown;
    writeLocked();
}

void SimTelegramCounter::reset()
{
    QMutexLocker locker(&m_mutex);
    m_telegrams.clear();
    m_total = m_garbled = m_unknown = 0;
    writeLocked();
}

int SimTelegramCounter::total() const
{
    QMutexLocker locker(&m_mutex);
    return m_total;
}

int SimTelegramCounter::count(int wireCode) const
{
    QMutexLocker locker(&m_mutex);
    // A code not counted yet gives 0.
    return m_telegrams.value(wireCode);
}

int SimTelegramCounter::garbled() const
{
    QMutexLocker locker(&m_mutex);
    return m_garbled;
}

int SimTelegramCounter::unknown() const
{
    QMutexLocker locker(&m_mutex);
    return m_unknown;
}

QJsonObject SimTelegramCounter::toJson() const
{
    QMutexLocker locker(&m_mutex);
    return jsonLocked();
}

QJsonObject SimTelegramCounter::jsonLocked() const
{
    QJsonObject telegrams;
    for (auto it = m_telegrams.cbegin(); it != m_telegrams.cend(); ++it)
        telegrams.insert(QString::number(it.key()), it.value());
    QJsonObject object;
    object.insert(QStringLiteral("total"), m_total);
    object.insert(QStringLiteral("garbled"), m_garbled);
    object.insert(QStringLiteral("unknown"), m_unknown);
    object.insert(QStringLiteral("telegrams"), telegrams);
    return object;
}

void SimTelegramCounter::writeLocked() const
{
    if (m_path.isEmpty())
        return;
    // The new content replaces the old file only at commit, so a process reading meanwhile never
    // sees half a file.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("unable to write the telegram counter file");
        return;
    }
    file.write(QJsonDocument(jsonLocked()).toJson(QJsonDocument::Compact));
    if (!file.commit())
        qWarning("unable to write the telegram counter file");
}

QJsonObject SimTelegramCounter::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    // Content that does not parse gives an empty object, the same as a missing file.
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace Vtl
