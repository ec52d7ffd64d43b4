#pragma once

#include "model/crosssection.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The second page of the section import. The constructor reads the chosen file with
// the reader its layout calls for (0 to 24 the survey text layouts, 25 HEC-RAS) and
// lists the sections found; the user selects and orders the sections to take, and
// "Copy >>" turns them into sheet sections for the main window.
class ImportTextFileDialog : public QDialog
{
    Q_OBJECT

public:
    // The parent is accepted and not used: the dialog is a window of its own.
    ImportTextFileDialog(QWidget *parent, const QString &filename, int formatindex);

    // true: sections listed, show the dialog; false: a box told why the file could
    // not be read; no value: nothing to show (a box said so, unless no layout was
    // chosen).
    std::optional<bool> success() const { return m_success; }

    // Appends one row per section to the found list and writes their number.
    void setValues(const QList<SectionLine> &secs);
    // The copied sections, the very list on every call; no value before a copy.
    std::optional<CrossSectionList> getSectionLines() const;
    // 0 the ground sheet, 1 the typical sheet.
    std::optional<int> getSectionType() const;

    void InitUI();

    // "[{:7.3f}," + "{:7.3f}]" of each point's offset and elevation.
    static QStringList convertToList(const SectionPoints &pts);
    // Station names in plain decimal notation become kilometre and metre ("  1+000").
    static void convertStaFormat(CrossSectionList &lxses);

    QLineEdit *editNumXS = nullptr;
    QListWidget *lstFoundXS = nullptr;
    QCheckBox *chkstaform = nullptr;
    QRadioButton *radGrnd = nullptr;
    QRadioButton *radTyp = nullptr;
    QListWidget *lstSelectedXS = nullptr;
    QPushButton *btnselectedxs = nullptr;
    QPushButton *btnmoveup = nullptr;
    QPushButton *btnmovedn = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnRemoveAll = nullptr;

private slots:
    void selectedXSClicked();
    void moveItemUp();
    void moveItemDown();
    void removeSelectedClicked();
    void removeAllSelectedClicked();
    void copyXSClicked();
    void closeClicked();

private:
    std::optional<bool> parseProcessTextFile(const QString &filename, int formatindex);
    void showReadFailure(const QString &text, const QString &heading, int formatindex);
    void showNothingFound(const QString &filename, const QString &layout);
    void showWarning(const QString &text);
    static std::optional<CrossSectionList> convertSectionLines(const QList<SectionLine> &seclines);
    void center();

    QList<SectionLine> sectionlines;
    CrossSectionList selectedXSs;
    // The found-list row of each row of the selected list, in the same order.
    QList<int> indexes;
    std::optional<bool> m_success;
};
