#pragma once

#include <QtCore/QString>

namespace Reports {

// The header data a user fills in before a report: report number, six titled items with a shown
// state each, the GOST header numbers, the analyzer class and the company logo. Plain value.
class ReportAdditionalData
{
public:
    // Longest text the form's GPS and notes line edits accept by default.
    static constexpr int kDefaultMaxLength = 192;
    // Analyzer measurement classes.
    static constexpr int kAnalyzerClassA = 0;
    static constexpr int kAnalyzerClassS = 1;

    // Empty values, the six titles in the current language, every item shown but the notes.
    ReportAdditionalData();
    ReportAdditionalData(const ReportAdditionalData&) = default;
    ReportAdditionalData& operator=(const ReportAdditionalData&) = default;

    // The six default titles in the current language.
    static QString defaultPlaceTitle();
    static QString defaultObjectTitle();
    static QString defaultReasonTitle();
    static QString defaultAuthorTitle();
    static QString defaultGpsCoordinateTitle();
    static QString defaultNoteTitle();
    // A title stored as one of the six default titles in English reads in the current language;
    // any other title as it stands.
    static QString shownTitle(const QString& title);

    QString reportNumber() const { return m_reportNumber; }
    void setReportNumber(const QString& value) { m_reportNumber = value; }

    QString placeTitle() const { return m_placeTitle; }
    void setPlaceTitle(const QString& value) { m_placeTitle = value; }
    QString place() const { return m_place; }
    void setPlace(const QString& value) { m_place = value; }
    bool placeState() const { return m_placeState; }
    void setPlaceState(bool value) { m_placeState = value; }

    QString objectTitle() const { return m_objectTitle; }
    void setObjectTitle(const QString& value) { m_objectTitle = value; }
    QString object() const { return m_object; }
    void setObject(const QString& value) { m_object = value; }
    bool objectState() const { return m_objectState; }
    void setObjectState(bool value) { m_objectState = value; }

    QString reasonTitle() const { return m_reasonTitle; }
    void setReasonTitle(const QString& value) { m_reasonTitle = value; }
    QString reason() const { return m_reason; }
    void setReason(const QString& value) { m_reason = value; }
    bool reasonState() const { return m_reasonState; }
    void setReasonState(bool value) { m_reasonState = value; }

    QString authorTitle() const { return m_authorTitle; }
    void setAuthorTitle(const QString& value) { m_authorTitle = value; }
    QString author() const { return m_author; }
    void setAuthor(const QString& value) { m_author = value; }
    bool authorState() const { return m_authorState; }
    void setAuthorState(bool value) { m_authorState = value; }

    QString gpsCoordinateTitle() const { return m_gpsCoordinateTitle; }
    void setGpsCoordinateTitle(const QString& value) { m_gpsCoordinateTitle = value; }
    // Several positions are separated by "\r\n".
    QString gpsCoordinate() const { return m_gpsCoordinate; }
    // A new text widens or narrows the GPS length limit to its length, never below 192, so that
    // the form's line edit holds the whole value; the same text again changes nothing.
    void setGpsCoordinate(const QString& value);
    bool gpsCoordinateState() const { return m_gpsCoordinateState; }
    void setGpsCoordinateState(bool value) { m_gpsCoordinateState = value; }
    int gpsCoordinateMaxLength() const { return m_gpsCoordinateMaxLength; }
    void setGpsCoordinateMaxLength(int value) { m_gpsCoordinateMaxLength = value; }

    QString noteTitle() const { return m_noteTitle; }
    void setNoteTitle(const QString& value) { m_noteTitle = value; }
    // Several notes are separated by "\r\n".
    QString note() const { return m_note; }
    // As setGpsCoordinate: the notes length limit follows a new text, never below 192.
    void setNote(const QString& value);
    bool noteState() const { return m_noteState; }
    void setNoteState(bool value) { m_noteState = value; }
    int noteMaxLength() const { return m_noteMaxLength; }
    void setNoteMaxLength(int value) { m_noteMaxLength = value; }

    QString applicationNumber() const { return m_applicationNumber; }
    void setApplicationNumber(const QString& value) { m_applicationNumber = value; }
    QString measurementProtocolNumber() const { return m_measurementProtocolNumber; }
    void setMeasurementProtocolNumber(const QString& value) { m_measurementProtocolNumber = value; }
    // kAnalyzerClassA or kAnalyzerClassS.
    int analyzerClass() const { return m_analyzerClass; }
    void setAnalyzerClass(int value) { m_analyzerClass = value; }
    QString logo() const { return m_logo; }
    void setLogo(const QString& value) { m_logo = value; }

    // Adds a position on a new line; a repeat of the whole value and the "---" of no position
    // (unless the value is empty) add nothing. Widens the GPS length limit to fit.
    void appendGpsCoordinate(const QString& text);
    // Adds a note on a new line and widens the notes length limit to fit.
    void appendNote(const QString& text);
    // Gives every item that has a value but no title its title in the current language.
    void retranslate();

private:
    QString m_reportNumber;
    QString m_placeTitle;
    QString m_place;
    bool m_placeState = true;
    QString m_objectTitle;
    QString m_object;
    bool m_objectState = true;
    QString m_reasonTitle;
    QString m_reason;
    bool m_reasonState = true;
    QString m_authorTitle;
    QString m_author;
    bool m_authorState = true;
    QString m_gpsCoordinateTitle;
    QString m_gpsCoordinate;
    bool m_gpsCoordinateState = true;
    int m_gpsCoordinateMaxLength = kDefaultMaxLength;
    QString m_noteTitle;
    QString m_note;
    bool m_noteState = false;
    int m_noteMaxLength = kDefaultMaxLength;
    QString m_applicationNumber;
    QString m_measurementProtocolNumber;
    int m_analyzerClass = kAnalyzerClassA;
    QString m_logo;
};

} // namespace Reports
