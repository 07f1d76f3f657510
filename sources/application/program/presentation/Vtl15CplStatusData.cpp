/*
 * Collects the analyzer's status one field at a time, with each setter comparing before it stores
 * and emits. clear() resets the fields silently ahead of an update, so the setters called
 * afterwards compare with the defaults and not with the previous status. The point is the
 * exception: its signal is judged by a separately kept index that survives clear(). State texts
 * are held untranslated in one shared table and translated on request.
 */
#include "Vtl15CplStatusData.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// Returns whether the field changed, which lets the setters tie their signal to the same
// comparison that guards the write.
template <typename T>
bool store(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

const Vtl15CmgMap<Vtl15CplStatusData::AnalyzerState, const char*>& Vtl15CplStatusData::stateTexts()
{
    using Row = QPair<AnalyzerState, const char*>;
    // Built once, on the first call. The rows hold only marked source texts, since a translation
    // stored here would stay in the language active at that moment; stateText() looks it up on
    // each call.
    static const Vtl15CmgMap<AnalyzerState, const char*> kTexts =
        Vtl15CmgMap<AnalyzerState, const char*>()
        << Row(AnalyzerState_Unknown, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Unknown state"))
        << Row(AnalyzerState_Stopped, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Recording stopped"))
        << Row(AnalyzerState_InProgress,
               QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Logging in progress"))
        << Row(AnalyzerState_Format, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Format"))
        << Row(AnalyzerState_NoCard, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "No memory card"))
        << Row(AnalyzerState_CardFailure,
               QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Memory card failure"))
        << Row(AnalyzerState_EnterPin, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Waiting for PIN"))
        << Row(AnalyzerState_Update, QT_TRANSLATE_NOOP("Vtl15CplStatusData", "Update in progress"));
    return kTexts;
}

QString Vtl15CplStatusData::stateText(int state)
{
    // Any integer may be passed: 9, for example, matches no row and gives the empty text.
    const auto found = stateTexts().constFind(static_cast<AnalyzerState>(state));
    if (found == stateTexts().constEnd())
        return QString();
    return QCoreApplication::translate("Vtl15CplStatusData", found.value());
}

Vtl15CplStatusData::Vtl15CplStatusData(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplStatusData::Vtl15CplStatusData(const Vtl15CplStatusData& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplStatusData& Vtl15CplStatusData::operator=(const Vtl15CplStatusData& other)
{
    m_texts = other.m_texts;
    m_recordingState = other.m_recordingState;
    m_currentPoint = other.m_currentPoint;
    // Copied along with the point, so the copy's next setCurrentPoint() is judged against the
    // index the source last reported.
    m_reportedPointIndex = other.m_reportedPointIndex;
    m_gpsTimeSynchronized = other.m_gpsTimeSynchronized;
    m_gpsTimeFix = other.m_gpsTimeFix;
    m_gps2dFix = other.m_gps2dFix;
    m_gpsSignalLevel = other.m_gpsSignalLevel;
    m_simCardRequest = other.m_simCardRequest;
    return *this;
}

void Vtl15CplStatusData::clear()
{
    // The index last reported stays: listeners still show that point until told otherwise.
    m_texts.clear();
    m_recordingState = AnalyzerState_Unknown;
    m_currentPoint = Vtl15CmgMeasurementPointNumber();
    m_gpsTimeSynchronized = false;
    m_gpsTimeFix = false;
    m_gps2dFix = false;
    m_gpsSignalLevel = 0;
    m_simCardRequest = SimCardRequest_None;
}

void Vtl15CplStatusData::setText(int key, const QString& text)
{
    const auto found = m_texts.constFind(key);
    // The presence test matters for empty texts: storing one under a new key is a change, and
    // text() then returns it empty instead of "Not available".
    if (found != m_texts.constEnd() && found.value() == text)
        return;
    m_texts.insert(key, text);
    emit signalDataChanged();
}

QString Vtl15CplStatusData::text(int key) const
{
    const auto found = m_texts.constFind(key);
    if (found == m_texts.constEnd())
        return QCoreApplication::translate("Vtl15CplStatusData", "Not available");
    return found.value();
}

void Vtl15CplStatusData::setRecordingState(quint32 state)
{
    // After clear() the stored state is 0, so an analyzer that goes on recording (state 2)
    // triggers the signal again on the next update.
    if (store(m_recordingState, state))
        emit signalConfigChanged();
}

void Vtl15CplStatusData::setCurrentPoint(const Vtl15CmgMeasurementPointNumber& point)
{
    // Stored before the index test, so a point with the same index but other details still
    // replaces the old one, without a signal. If index 3 was reported, then clear() ran and 3
    // arrives again, listeners hear nothing.
    m_currentPoint = point;
    if (point.index() == m_reportedPointIndex)
        return;
    // Updated before the signal, so a directly connected slot that sets the same point again
    // returns early and does not recurse.
    m_reportedPointIndex = point.index();
    emit signalCurrentPointChanged();
}

void Vtl15CplStatusData::setGpsTimeSynchronized(bool synchronized)
{
    if (store(m_gpsTimeSynchronized, synchronized))
        emit signalDataChanged();
}

void Vtl15CplStatusData::setGpsTimeFix(bool fix)
{
    if (store(m_gpsTimeFix, fix))
        emit signalDataChanged();
}

void Vtl15CplStatusData::setGps2dFix(bool fix)
{
    if (store(m_gps2dFix, fix))
        emit signalDataChanged();
}

void Vtl15CplStatusData::setGpsSignalLevel(quint8 level)
{
    // Limited before the comparison: a level of 7 after 4 is stored as 4 and emits nothing.
    const quint8 stored = qMin(level, kMaximumGpsSignalLevel);
    if (store(m_gpsSignalLevel, stored))
        emit signalDataChanged();
}

void Vtl15CplStatusData::setSimCardRequest(int request)
{
    if (store(m_simCardRequest, request))
        emit signalDataChanged();
}

} // namespace Vtl15
