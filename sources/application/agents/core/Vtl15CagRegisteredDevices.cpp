/*
 * Keeps the list of registered analyzers in memory, answers queries about it and moves it to and
 * from a file. Access goes through a read-write lock; a method that changes the list releases it
 * before calling changed(), which sets the modified mark and emits the signal. insertEmpty is the
 * exception and does neither. Loading and saving run through a codec that works on the
 * Vtl15IsxgRegisteredDevices interface, so the same codec can fill this list or a scratch one for
 * comparison. A successful load or save clears the modified mark.
 */
#include "Vtl15CagRegisteredDevices.h"

#include "ConnectionFilter.h"

#include "CalibrationDates.h"
#include "CoreLogging.h"
#include "ModelRoles.h"
#include "UserFiles.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CsxgRegisteredDevices.h"

#include "UnreadableUserFiles.h"

#include <QtCore/QFileInfo>

namespace Vtl15 {
namespace {

// The analyzers a file reads as, for comparing it with the list; duplicates are dropped by the
// codec before they are added.
class FileContent final : public Vtl15IsxgRegisteredDevices
{
public:
    int count() const override { return m_units.size(); }
    Vtl15CmgAnalyzerUnit device(int index) const override { return m_units.value(index); }
    void clear() override { m_units.clear(); }
    Status add(const Vtl15CmgAnalyzerUnit& unit) override
    {
        m_units << unit;
        return Status_Ok;
    }

private:
    QList<Vtl15CmgAnalyzerUnit> m_units;
};

} // namespace

Vtl15CagRegisteredDevices::Vtl15CagRegisteredDevices() = default;

int Vtl15CagRegisteredDevices::count() const
{
    QReadLocker locker(&m_lock);
    return m_units.size();
}

Vtl15CmgAnalyzerUnit Vtl15CagRegisteredDevices::device(int index) const
{
    QReadLocker locker(&m_lock);
    if (index < 0 || index >= m_units.size())
        return Vtl15CmgAnalyzerUnit();
    return m_units.at(index);
}

void Vtl15CagRegisteredDevices::changed()
{
    {
        QWriteLocker locker(&m_lock);
        m_modified = true;
    }
    // Emitted after the lock is released: a slot that calls count() or device() on this thread
    // would otherwise block on the non-recursive lock.
    emit signalChanged();
}

void Vtl15CagRegisteredDevices::setDevice(int index, const Vtl15CmgAnalyzerUnit& unit)
{
    {
        QWriteLocker locker(&m_lock);
        if (index < 0 || index >= m_units.size())
            return;
        m_units[index] = unit;
    }
    changed();
}

void Vtl15CagRegisteredDevices::removeAt(int index)
{
    {
        QWriteLocker locker(&m_lock);
        if (index < 0 || index >= m_units.size())
            return;
        m_units.removeAt(index);
    }
    changed();
}

void Vtl15CagRegisteredDevices::insertEmpty(int index)
{
    QWriteLocker locker(&m_lock);
    // The index may equal the size, which appends: with 3 units, 0 to 3 are taken and 4 is
    // ignored.
    if (index < 0 || index > m_units.size())
        return;
    m_units.insert(index, Vtl15CmgAnalyzerUnit());
}

void Vtl15CagRegisteredDevices::clear()
{
    {
        QWriteLocker locker(&m_lock);
        m_units.clear();
    }
    changed();
}

// The caller must hold m_lock for reading or writing; it is not taken here, so that add and remove
// can search and change under one lock. Gives the first match; setDevice does not check for a
// second unit of the same identity.
int Vtl15CagRegisteredDevices::indexOfLocked(const QString& moduleId, const QString& serial) const
{
    for (int i = 0; i < m_units.size(); ++i) {
        const Vtl15Imd& medium = m_units.at(i).medium();
        if (medium.module() == moduleId && medium.serial() == serial)
            return i;
    }
    return -1;
}

Status Vtl15CagRegisteredDevices::add(const Vtl15CmgAnalyzerUnit& unit)
{
    {
        QWriteLocker locker(&m_lock);
        // Search and append share the write lock, so two threads adding the same analyzer cannot
        // both find it absent.
        if (indexOfLocked(unit.medium().module(), unit.medium().serial()) >= 0)
            return Status_AlreadyExists;
        m_units.append(unit);
    }
    changed();
    return Status_Ok;
}

Status Vtl15CagRegisteredDevices::add(const Vtl15Imd& descriptor)
{
    return add(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
}

bool Vtl15CagRegisteredDevices::contains(const Vtl15Imd& descriptor) const
{
    return indexOf(descriptor.module(), descriptor.serial()) >= 0;
}

bool Vtl15CagRegisteredDevices::containsModule(const QString& moduleId) const
{
    QReadLocker locker(&m_lock);
    for (const Vtl15CmgAnalyzerUnit& unit : m_units) {
        if (unit.medium().module() == moduleId)
            return true;
    }
    return false;
}

int Vtl15CagRegisteredDevices::indexOf(const QString& moduleId, const QString& serial) const
{
    QReadLocker locker(&m_lock);
    return indexOfLocked(moduleId, serial);
}

Status Vtl15CagRegisteredDevices::remove(const Vtl15Imd& descriptor)
{
    {
        QWriteLocker locker(&m_lock);
        const int index = indexOfLocked(descriptor.module(), descriptor.serial());
        if (index < 0)
            return Status_NotFound;
        m_units.removeAt(index);
    }
    changed();
    return Status_Ok;
}

Status Vtl15CagRegisteredDevices::setAutomaticPin(const Vtl15Imd& descriptor, const QVariant& code)
{
    {
        QWriteLocker locker(&m_lock);
        const int index = indexOfLocked(descriptor.module(), descriptor.serial());
        if (index < 0)
            return Status_NotFound;
        Vtl15CmgAnalyzerUnit& unit = m_units[index];
        // The stored medium is replaced by the caller's descriptor; module and serial are equal by
        // the search, but its other details may differ.
        unit.setMedium(descriptor);
        unit.setCode(code);
        unit.setAutopin(true);
    }
    changed();
    return Status_Ok;
}

Status Vtl15CagRegisteredDevices::clearAutomaticPin(const Vtl15Imd& descriptor)
{
    {
        QWriteLocker locker(&m_lock);
        const int index = indexOfLocked(descriptor.module(), descriptor.serial());
        if (index < 0)
            return Status_NotFound;
        Vtl15CmgAnalyzerUnit& unit = m_units[index];
        unit.setMedium(descriptor);
        // The code is dropped together with the flag, so it does not stay in the list once its
        // automatic use ends.
        unit.setCode(QVariant());
        unit.setAutopin(false);
    }
    changed();
    return Status_Ok;
}

QVariant Vtl15CagRegisteredDevices::automaticPin(const Vtl15Imd& descriptor) const
{
    QReadLocker locker(&m_lock);
    const int index = indexOfLocked(descriptor.module(), descriptor.serial());
    if (index < 0)
        return QVariant();
    const Vtl15CmgAnalyzerUnit& unit = m_units.at(index);
    // Both tests are needed: a unit with autopin set but an empty code gives an invalid QVariant,
    // as an unregistered analyzer does.
    if (!unit.autopin() || unit.code().toString().isEmpty())
        return QVariant();
    return unit.code();
}

QString Vtl15CagRegisteredDevices::notes(const Vtl15Imd& descriptor) const
{
    QReadLocker locker(&m_lock);
    const int index = indexOfLocked(descriptor.module(), descriptor.serial());
    // An empty text therefore means either no notes or no such analyzer.
    return index < 0 ? QString() : m_units.at(index).notes();
}

bool Vtl15CagRegisteredDevices::isCalibrationExpired(int index) const
{
    // Without this test device() would give a default unit, whose calibration would then be
    // judged. count() and device() lock separately, and the rest works on a copy without the lock.
    if (index < 0 || index >= count())
        return false;
    const Vtl15CmgAnalyzerUnit unit = device(index);
    if (isSimulatorUnit(unit))
        return false;
    return isCalibrationDateExpired(
        unit.calibration(),
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase());
}

bool Vtl15CagRegisteredDevices::isCalibrationReminderDue(int index) const
{
    if (index < 0 || index >= count())
        return false;
    const Vtl15CmgAnalyzerUnit unit = device(index);
    if (isSimulatorUnit(unit))
        return false;
    return isCalibrationReminderDateDue(
        unit.calibration(),
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase());
}

bool Vtl15CagRegisteredDevices::isModified() const
{
    QReadLocker locker(&m_lock);
    return m_modified;
}

void Vtl15CagRegisteredDevices::setModified(bool modified)
{
    {
        QWriteLocker locker(&m_lock);
        m_modified = modified;
    }
    // Clearing the mark is silent, so a save does not make listeners refresh.
    if (modified)
        emit signalChanged();
}

QString Vtl15CagRegisteredDevices::searchedSerial() const
{
    QReadLocker locker(&m_lock);
    return m_searchedSerial;
}

void Vtl15CagRegisteredDevices::setSearchedSerial(const QString& serial)
{
    QWriteLocker locker(&m_lock);
    m_searchedSerial = serial;
}

Status Vtl15CagRegisteredDevices::load()
{
    return loadFrom(registeredAnalyzersFile());
}

Status Vtl15CagRegisteredDevices::save()
{
    // saveTo() does not make this test itself, so a caller that passes it the shared file's path
    // must do so first.
    if (areSharedUserFilesReadOnly()) {
        qWarning() << "registered analyzers not saved: this run leaves the user's files alone";
        return Status_AccessDenied;
    }
    return saveTo(writableRegisteredAnalyzersFile());
}

Status Vtl15CagRegisteredDevices::saveChanges()
{
    if (areSharedUserFilesReadOnly())
        return save();
    const QString path = writableRegisteredAnalyzersFile();
    QByteArray stored;
    if (readFile(stored, path) == Status_Ok) {
        FileContent content;
        Vtl15CsxgRegisteredDevices self(this, nullptr);
        // The order matters: deserialize fills content, which serialize then reads. Both lists are
        // written out by the same codec and the results compared, so a file whose bytes differ but
        // which reads as the same list is not rewritten.
        if (Vtl15CsxgRegisteredDevices(&content, nullptr).deserialize(stored) == Status_Ok
            && Vtl15CsxgRegisteredDevices(&content, nullptr).serialize() == self.serialize()) {
            setModified(false);
            return Status_Ok;
        }
    }
    // Reached when the file could not be read, did not decode or holds another list.
    return saveTo(path);
}

Status Vtl15CagRegisteredDevices::loadFrom(const QString& path)
{
    QByteArray bytes;
    Status status = readFile(bytes, path);
    if (status == Status_Ok)
        status = Vtl15CsxgRegisteredDevices(this, nullptr).deserialize(bytes);
    if (status == Status_Ok) {
        noteUserFileRead(path);
        // Comes after the decoding because add() and clear() set the mark when the codec calls
        // them on this list.
        setModified(false);
        return Status_Ok;
    }
    // A missing file is no loss; the list stays as it was in every case.
    if (!QFileInfo::exists(path))
        return status;
    return keepUnreadableAside(path, status);
}

Status Vtl15CagRegisteredDevices::keepUnreadableAside(const QString& path, Status readStatus)
{
    qWarning() << "registered analyzers file is not readable:" << path
               << "status:" << statusToString(readStatus);
    KeptAsideFile kept;
    const Status keeping = keepUnreadableUserFile(path, &kept);
    // A run beside the user's own instance leaves the user's files to it.
    if (keeping == Status_AccessDenied)
        return readStatus;
    if (keeping != Status_Ok)
        qWarning() << "registered analyzers file could not be kept aside and is not written over:"
                   << path << "status:" << statusToString(keeping);
    else
        qWarning() << "unreadable registered analyzers file kept as:" << kept.copy;
    // The result tells why the load failed; whether the file could be kept aside shows only in the
    // log.
    return readStatus;
}

Status Vtl15CagRegisteredDevices::saveTo(const QString& path)
{
    // Comes first because a refused path holds an unreadable file that could not be kept aside,
    // and a write would destroy its content.
    if (isWriteRefused(path)) {
        qWarning() << "registered analyzers not saved: the unreadable file is not written over:"
                   << path << "status:" << statusToString(Status_AccessDenied);
        return Status_AccessDenied;
    }
    const QByteArray bytes = Vtl15CsxgRegisteredDevices(this, nullptr).serialize();
    const Status status = writeFile(bytes, path);
    // After a failed write the mark is left as it was, so unsaved changes still count as unsaved.
    if (status == Status_Ok)
        setModified(false);
    else
        qWarning().noquote() << "unable to save registered analyzers. status:"
                             << statusToString(status);
    return status;
}

bool Vtl15CagRegisteredDevices::isSimulatorUnit(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString moduleId = unit.medium().module();
    // An analyzer whose module is not installed is no simulator here, and modelRoles is asked only
    // about installed modules.
    if (!Vtl15CagModuleFactory::instance()->moduleByName(moduleId))
        return false;
    return modelRoles(moduleId).simulator;
}

QString Vtl15CagRegisteredDevices::connectionFilter()
{
    // The filter is kept outside this class, so neither the instance nor m_lock is involved.
    return scanConnectionFilter();
}

void Vtl15CagRegisteredDevices::setConnectionFilter(const QString& serialNumber)
{
    setScanConnectionFilter(serialNumber);
}

} // namespace Vtl15
