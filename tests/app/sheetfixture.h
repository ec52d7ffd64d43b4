#pragma once

#include "appfixture.h"
#include "drawnsections.h"
#include "exportfixture.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include "base/numtext.h"
#include "export/sheetplacement.h"
#include "export_ui/savetodxfdialog.h"
#include "layout/settitleblockdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What the tests of the sheet as laid out share: the layout the window's records give,
// the position cells of a table, the DXF export through its dialog, the ground lines
// of a drawing read by two readers, and the layout dialogs' keyboard.
namespace sheetfixture {

using namespace appfixture;

// The page layout the window's records give its ground sections now.
inline sheetplacement::SheetLayout layoutOf(Window &w)
{
    const SetTitleBlockDialog::Values titles = w->settitleblock->getValues();
    return sheetplacement::layOut(*w->sectopts, sheetplacement::paperOf(*w->papersize), titles.mapdct,
                                  &titles.projinfo, w->NumGSection);
}

inline QPointF tablePosition(InputTableWidget *table, int k)
{
    return QPointF(numtext::parseFloat(table->item(6 * k + 1, 0)->text()),
                   numtext::parseFloat(table->item(6 * k + 2, 0)->text()));
}

inline QStringList positionTexts(InputTableWidget *table, int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts << table->item(6 * k + 1, 0)->text() << table->item(6 * k + 2, 0)->text();
    return texts;
}

// Ctrl+D: the name typed into the dialog and Enter; the question about the sheet
// (when asked) answered by `answer`, the closing box by OK.
inline void exportDxf(Window &w, ScriptedDialogs &seam, const QString &path,
                      std::optional<QMessageBox::StandardButton> answer)
{
    seam.answerDialog([path](QDialog &dialog) {
        auto &dxf = static_cast<SaveToDXFDialog &>(dialog);
        dxf.txtfilename->setText(path);
        QTest::keyClick(dxf.txtfilename, Qt::Key_Return);
        return int(QDialog::Rejected);
    });
    if (answer)
        seam.answerBox(*answer);
    if (!answer || *answer == QMessageBox::Yes)
        seam.answerBox(QMessageBox::Ok);
    w->savetodxfAction->trigger();
}

// The ground lines of a written drawing, read by our reader and by ezdxf, which
// must agree.
inline QList<QRectF> groundLines(const QString &path)
{
    const QList<QRectF> own = drawnsections::groundLineBoxes(DxfGroupReader(testfiles::readBytes(path)).entities());
    const exportfixture::ScriptResult audit = exportfixture::runReader("dxfaudit.py", path);
    if (audit.exitCode != 0 || !audit.json.value("errors").toArray().isEmpty()) {
        qWarning("ezdxf: %s", qPrintable(audit.errors));
        return {};
    }
    const QList<QRectF> independent = drawnsections::groundLineBoxes(audit.json);
    if (independent.size() != own.size())
        return {};
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (std::abs(own[i].left() - independent[i].left()) > 1e-6 ||
            std::abs(own[i].bottom() - independent[i].bottom()) > 1e-6)
            return {};
    }
    return own;
}

// Shows a dialog the seam runs, as exec would.
inline bool show(QDialog &dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Chooses in a layout box with the keyboard, as a user steps through it.
inline void step(QDialog &dialog, const char *box, Qt::Key key)
{
    auto *combo = dialog.findChild<QComboBox *>(box);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, key);
}

// Clicks a button of the dialog's button box.
inline void clickButton(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
}

inline void clickOk(QDialog &dialog)
{
    clickButton(dialog, QDialogButtonBox::Ok);
}

// Steps the rows and the columns of Section Layout with one key each, then OK.
inline int stepRowsAndColumnsThenOk(QDialog &dialog, Qt::Key key)
{
    if (!show(dialog))
        return -1;
    step(dialog, "cmbnumrows", key);
    step(dialog, "cmbnumcols", key);
    clickOk(dialog);
    return dialog.result();
}

// A ground sheet of six sections on A3 without a position of their own, opened.
inline void openUnplacedSix(Window &w, const WorkFolder &work)
{
    QVERIFY(openUnplacedGroundFile(w, work.path("unplaced.gxml"), 6));
}

// A ground sheet of 12 sections at A1, 1:1000, each at a place of its own.
inline void loadTwelve(Window &w, const WorkFolder &work)
{
    CrossSectionList sections = makeSections(12, 100.0);
    // Each with a top grid of its own, so its ground line runs inside its grid.
    for (const CrossSectionPtr &section : sections)
        section->paperPos()[2] = 103.0;
    writeGroundFile(work.path("g.gxml"), sections, defaultCaptions(), QStringLiteral("คลอง"), 2);
    QVERIFY(w->loadXMLFile(work.path("g.gxml")));
    w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
}

} // namespace sheetfixture
