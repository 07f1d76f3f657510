#pragma once

#include "Vtl15FileDialogType.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace Vtl15 {

class Vtl15CdfFileDialog;

// Every file and folder choice of the application: a dialog of the named type (title, accept
// mode, name filters), opened in the folder of the previous choice with the previous filter
// selected. Folder and filter are remembered for the run, across all types. GUI thread.
class Vtl15CagFileDialogFactory : public QObject,
                                  public Vtl15IagSingleton<Vtl15CagFileDialogFactory>
{
    Q_OBJECT

public:
    using FileDialogType = Vtl15::FileDialogType;

    // Runs a dialog (QDialog's exec); tests replace it.
    using DialogRunner = std::function<int(Vtl15CdfFileDialog& dialog)>;

    Vtl15CagFileDialogFactory();
    ~Vtl15CagFileDialogFactory() override = default;

    // The chosen path, empty when cancelled.
    QString getFileName(int type, const QString& proposed = QString());
    QString getDirectoryName(int type);
    // A save dialog with the model's own analysis file type.
    QString getModelFileName(QWidget* parent, const QString& moduleId);

    // The name filters of a type, "Any files (*)" last; a type outside 0 to 14 logs "invalid
    // filedialog type:" and offers "Any files (*)" alone.
    static QStringList nameFilters(int type);
    static QStringList modelNameFilters(const QString& moduleId);
    static QString title(int type);
    static bool isSaveType(int type);

    QString lastDirectory() const { return m_lastDirectory; }
    QString lastFilter() const { return m_lastFilter; }
    void setDialogRunner(const DialogRunner& runner) { m_runner = runner; }

private:
    void prepare(Vtl15CdfFileDialog& dialog, const QStringList& filters);
    QString run(Vtl15CdfFileDialog& dialog);

    QString m_lastDirectory;
    QString m_lastFilter;
    DialogRunner m_runner;
};

} // namespace Vtl15
