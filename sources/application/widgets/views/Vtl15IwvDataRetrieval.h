#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15Iwv.h"

namespace Vtl15 {

// Base of the data retrieval pages of the analysis screen: a page lets the user choose what to
// read from the connected analyzer, reads it through the task admiral and reports what it made
// ready with signalAccepted. GUI thread.
class Vtl15IwvDataRetrieval : public Vtl15Iwv
{
    Q_OBJECT

public:
    // What a page has made ready.
    enum TypeData {
        // The chosen measurement points were read into the raw archive at the dump path.
        TypeData_Points = 0,
        // One recording of an R57-family analyzer was read into the raw archive.
        TypeData_Registration = 1,
        // Screenshots were copied into the screenshot folder.
        TypeData_Screens = 2
    };
    Q_ENUM(TypeData)

    explicit Vtl15IwvDataRetrieval(QWidget* parent = nullptr);
    ~Vtl15IwvDataRetrieval() override;

    // Refreshes the page from the presentation models and the present analyzer unit.
    virtual void updateView() = 0;

signals:
    void signalAccepted(Vtl15::Vtl15IwvDataRetrieval::TypeData eTypeData);

public slots:
    // The base's slots do nothing; a page overrides those it needs.
    virtual void slotAllClicked();
    virtual void slotReadData();
    virtual void slotImportProcessAbort();
    virtual void slotRecoveryProcessAborted();
    virtual void slotRecoveryProgressFinished();
    virtual void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    virtual void slotUpdate();
    virtual void slotUpdateImportProgress();
};

} // namespace Vtl15
