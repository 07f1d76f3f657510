#pragma once

#include <QtWidgets/QFileDialog>

namespace Vtl15 {

// The application's file dialog. In save mode a name typed without a suffix that one of the
// dialog's name filters lists gets the first suffix of the selected filter (or of the first
// filter, when the selected one names none) before the dialog accepts. Suffixes compare without
// regard to case, so "report.PDF" stays as typed. A folder typed as the name (in a dialog that
// chooses files) is entered, with the name field emptied, instead of being accepted.
class Vtl15CdfFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfFileDialog(QWidget* parent = nullptr);
    ~Vtl15CdfFileDialog() override = default;

    // The suffixes of a name filter ("Image files (*.jpeg *.jpg)" gives "jpeg", "jpg").
    static QStringList suffixesOf(const QString& nameFilter);
    // The file name completed with the first of the preferred suffixes when it ends with none of
    // them nor of the other known suffixes.
    static QString completed(const QString& fileName, const QStringList& preferred,
                             const QStringList& known = QStringList());

public slots:
    void accept() override;
};

} // namespace Vtl15
