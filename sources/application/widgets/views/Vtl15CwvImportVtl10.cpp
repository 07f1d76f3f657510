#include "Vtl15CwvImportVtl10.h"

#include "ImportAbortMessages.h"
#include "ViewsLogging.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwvAnalysisWindows.h"

#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwvImportVtl10::Vtl15CwvImportVtl10(QWidget* parent)
    : Vtl15Iwv(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvImportVtl10"));
    resize(704, 445);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setPixmap(QPixmap(QStringLiteral(":/pixmaps/dialogs/import/import_detected.png")));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("label_text"));
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    m_labelText->setFont(font);
    m_labelText->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_labelText);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();
}

void Vtl15CwvImportVtl10::retranslate()
{
    if (m_labelText)
        m_labelText->setText(tr("Importing data from legacy file format"));
}

bool Vtl15CwvImportVtl10::start(const QString& file)
{
    qCDebug(lcWidgetsViews).noquote() << "importing the earlier-generation file" << file;
    auto* import = new Vtl15CwvImportDatabaseData(
        file, Vtl15CefTemporaryFilename::analysisFilePath(), Vtl15CmtDateTimeRange(), -1, this);
    connect(import, &Vtl15CwvImportDatabaseData::signalAccept, this,
            &Vtl15CwvImportVtl10::slotImportAccepted, Qt::QueuedConnection);
    connect(import, &Vtl15CwvImportDatabaseData::signalAbort, this,
            &Vtl15CwvImportVtl10::slotImportAbort, Qt::QueuedConnection);
    import->start();
    return true;
}

void Vtl15CwvImportVtl10::slotImportAccepted()
{
    delete qobject_cast<Vtl15CwvImportDatabaseData*>(sender());
    emit signalAccepted();
}

void Vtl15CwvImportVtl10::slotImportAbort(Vtl15::Status eStatus)
{
    delete qobject_cast<Vtl15CwvImportDatabaseData*>(sender());
    Vtl15IdgMessages::exec(importAbortMessage(eStatus));
    if (Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed())
        windows->closeAnalysisScreen();
    else
        qWarning() << "no analysis windows registered: the analysis screen stays open";
}

} // namespace Vtl15
