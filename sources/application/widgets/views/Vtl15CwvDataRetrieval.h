#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15IwvDataRetrieval.h"
#include "ui_Vtl15CwvDataRetrieval.h"

#include <array>

namespace Vtl15 {

// The data retrieval page for the measurement-point analyzers: lists the four measurement points
// with their share of the analyzer memory and their amount of data, lets the user choose the
// points and whether the analyzer's data are erased afterwards, checks the free disk space and
// then reads the data through the task admiral one task at a time (clock read on telegram media,
// point download into the raw archive at the dump path, log import, the optional removal). It
// shows the import progress, offers data recovery when the imported log is damaged and ends with
// signalAccepted(TypeData_Points). Every task completion but its own is ignored. Its form is the
// Designer form Vtl15CwvDataRetrieval.ui. GUI thread.
class Vtl15CwvDataRetrieval : public Vtl15IwvDataRetrieval
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;
    // Above this amount of selected data a capable link reads through mass storage.
    static constexpr quint64 kMassStorageThreshold = 1048576;

    explicit Vtl15CwvDataRetrieval(QWidget* parent = nullptr);
    ~Vtl15CwvDataRetrieval() override;

    // The check box of point index 0-3; null for any other index.
    virtual QCheckBox* pointCheckBox(int index) const;

    void updateView() override;
    void retranslate() override;

public slots:
    void slotAllClicked() override;
    void slotReadData() override;
    void slotValidateDiskFreeSpaceAvailabilityAndReadData();
    void slotRecoveryProcessAborted() override;
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task) override;
    void slotMassStorageDataChanged();

private:
    void updateUsageLabels();
    void readData();
    void finish();

    Ui_Vtl15CwvDataRetrieval m_ui{};
    // The form's widgets of each point, by point index.
    std::array<QCheckBox*, kPointCount> m_pointBoxes{};
    std::array<QProgressBar*, kPointCount> m_progressBars{};
    std::array<QLabel*, kPointCount> m_usages{};
};

} // namespace Vtl15
