#pragma once

#include "Vtl15Iwv.h"
#include "Vtl15Status.h"
#include "ui_Vtl15CwvImportVtl10.h"

#include <QtCore/QString>

namespace Vtl15 {

// The page of the analysis screen shown while an analysis file of the earlier program generation
// (an SQLite database) is converted into the temporary analysis archive: starts the conversion
// dialog and turns its outcome into acceptance, or a message and the closing of the analysis
// screen. Its form is the Designer form Vtl15CwvImportVtl10.ui. GUI thread.
class Vtl15CwvImportVtl10 : public Vtl15Iwv
{
    Q_OBJECT

public:
    explicit Vtl15CwvImportVtl10(QWidget* parent = nullptr);
    ~Vtl15CwvImportVtl10() override = default;

    // Starts the conversion of file into the temporary analysis archive; true once started.
    bool start(const QString& file);
    void retranslate() override;

signals:
    void signalAccepted();

public slots:
    void slotImportAccepted();
    void slotImportAbort(Vtl15::Status eStatus);

private:
    Ui::Vtl15CwvImportVtl10 m_ui{};
};

} // namespace Vtl15
