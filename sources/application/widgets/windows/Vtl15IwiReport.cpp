#include "Vtl15IwiReport.h"

#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"

#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtWidgets/QToolBar>

namespace Vtl15 {

namespace {

Vtl15IwiReport::SaveFileChooser& installedChooser()
{
    static Vtl15IwiReport::SaveFileChooser chooser;
    return chooser;
}

} // namespace

Vtl15IwiReport::Vtl15IwiReport(QWidget* parent)
    : QMainWindow(parent)
{
}

void Vtl15IwiReport::setSaveFileChooser(const SaveFileChooser& chooser)
{
    installedChooser() = chooser;
}

QString Vtl15IwiReport::chooseSaveFile()
{
    const SaveFileChooser& chooser = installedChooser();
    return chooser ? chooser(kSaveReportFileDialogType) : QString();
}

void Vtl15IwiReport::applyToolButtonStyle(QToolBar* toolBar)
{
    toolBar->setToolButtonStyle(
        Vtl15CagPresenterConfiguration::instance()->configuration()->display().toolButtonStyle());
}

bool Vtl15IwiReport::writeTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

bool Vtl15IwiReport::writeBinaryFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace Vtl15
