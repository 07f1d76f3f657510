#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Names of the mains-signalling (control-signal) quantities with their signalling frequency,
// and the aggregation kinds of control signals the report options offer. The QObject is the
// translation context; build and use it on one thread.
class Vtl15CegControlSignalsFormater : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CegControlSignalsFormater(QObject* parent = nullptr);
    Vtl15CegControlSignalsFormater(const QString& firstFrequency, const QString& secondFrequency,
                                   QObject* parent = nullptr);

    // ":217Hz" for 216.6 Hz (no decimals).
    static QString frequencyText(double frequencyHz);
    // Adds the frequency of the first (measure types 33, 228) or second (34, 229) control signal
    // to text: mode 0 after every occurrence of the longest control-signal name the text
    // contains, mode 1 the same with the phase labels, mode 2 at the end. Other measure types
    // and modes leave the text as it is.
    void appendFrequency(quint8 measureType, QString& text, int mode) const;
    // 1 "All", 4 "Average" (or "Average (and 3s)"), 8 "Maximum", any other "???".
    static QString aggregationName(int code, bool withThreeSeconds);
    static QList<int> aggregationCodes();

    // The frequency texts appendFrequency inserts for the first and second control signal.
    void setFirstFrequency(const QString& text) { m_firstFrequency = text; }
    void setSecondFrequency(const QString& text) { m_secondFrequency = text; }

    const QStringList& phaseLabels() const { return m_phaseLabels; }
    const QStringList& controlSignalNames() const { return m_names; }

private:
    void buildLists();

    QStringList m_phaseLabels;
    QStringList m_names;
    QString m_firstFrequency;
    QString m_secondFrequency;
};

} // namespace Vtl15
