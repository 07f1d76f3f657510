#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Reports {

// The user's layout choices for CSV output: field separator, text delimiter and file splitting.
class ReportsModelSettingsCsv : public QObject
{
    Q_OBJECT

public:
    enum FieldSeparator : int {
        Comma = 0,
        Semicolon = 1,
        Space = 2,
        Tab = 3,
        Other = 4
    };

    enum TextDelimiter : int {
        QuotationMark = 0,
        Apostrophe = 1
    };

    static constexpr int kDefaultRowsPerFile = 65000;
    static constexpr int kDefaultColumnsPerFile = 256;

    ReportsModelSettingsCsv();
    ~ReportsModelSettingsCsv() override;

    // Copies the seven settings; the QObject identity stays.
    ReportsModelSettingsCsv& operator=(const ReportsModelSettingsCsv& other);

    FieldSeparator separatorType() const { return m_separatorType; }
    void setSeparatorType(FieldSeparator type) { m_separatorType = type; }
    TextDelimiter textDelimiterType() const { return m_textDelimiterType; }
    void setTextDelimiterType(TextDelimiter type) { m_textDelimiterType = type; }
    QString otherSeparator() const { return m_otherSeparator; }
    void setOtherSeparator(const QString& separator) { m_otherSeparator = separator; }
    bool splitRows() const { return m_splitRows; }
    void setSplitRows(bool split) { m_splitRows = split; }
    int rowsPerFile() const { return m_rowsPerFile; }
    void setRowsPerFile(int rows) { m_rowsPerFile = rows; }
    bool splitColumns() const { return m_splitColumns; }
    void setSplitColumns(bool split) { m_splitColumns = split; }
    int columnsPerFile() const { return m_columnsPerFile; }
    void setColumnsPerFile(int columns) { m_columnsPerFile = columns; }

    // The separator text; for Other the custom separator. An unknown type gives a null string.
    QString separator() const;
    // The delimiter text; an unknown type gives a null string.
    QString textDelimiter() const;

private:
    FieldSeparator m_separatorType = Semicolon;
    TextDelimiter m_textDelimiterType = Apostrophe;
    QString m_otherSeparator = QStringLiteral("|");
    bool m_splitRows = false;
    int m_rowsPerFile = kDefaultRowsPerFile;
    bool m_splitColumns = false;
    int m_columnsPerFile = kDefaultColumnsPerFile;
};

} // namespace Reports
