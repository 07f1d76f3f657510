#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {

// One line that tells how long the current measurement point's share of the memory card lasts
// with the settings of one document of the settings presenter: a clock picture, the point
// ("P1"), the caption "Estimated recording time:" and the duration. It computes only when asked
// (refresh). GUI thread.
class EstimatedRecordingTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EstimatedRecordingTimeWidget(QWidget* parent = nullptr);
    ~EstimatedRecordingTimeWidget() override = default;

    // The settings-document source described (0 edited locally, 1 read from the analyzer, 2 of
    // the opened recording); taken at the next refresh.
    void setSource(int source) { m_source = source; }
    int source() const { return m_source; }

    // Recomputes and shows the estimate; nothing while the locally edited document is being
    // read from the analyzer.
    void refresh();

    QLabel* pointLabel() const { return m_point; }
    QLabel* captionLabel() const { return m_caption; }
    QLabel* timeLabel() const { return m_time; }

    // The picture before the point label; the start has it decoded ahead of the main window.
    static QString picturePath();

    // The estimate in seconds: free x (share x card size / 100) / usage x 1 MiB, the share
    // rounded to tenths of a percent; 0 when the usage is not positive.
    static quint64 estimatedSeconds(double sharePercent, qint64 cardSizeMiB, double freeFraction,
                                    double bytesPerSecond);
    // The free fraction of the connected analyzer's card from the live status text ("87.5 %",
    // "87,5%"); 1.0 when the text is no number.
    static double freeFraction(const QString& freeMemoryText);
    // The bytes a second of recording takes with the document (of the given source) at its
    // current point, as the settings controller of the document's analyzer model estimates it;
    // 0 without a model or without a controller on the way to it.
    static double memoryUsage(int source, const Vtl15::Vtl15Cps& document);

private:
    QLabel* m_picture = nullptr;
    QLabel* m_point = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_time = nullptr;
    int m_source = 0;
};

} // namespace Vtl
