/*
 * Drives the section layout dialog as its owner would and checks what it shows, writes and sends.
 * A Harness owns the records and a dialog working on them; a test changes record fields, shows the
 * dialog, plays choices and clicks, then reads the boxes, the record, the last layout, the preview
 * painter and the signals. Choices go into the record at once, but the layout is recomputed on a
 * showing or on Apply. ScriptedDialogs answers the message boxes: answers are queued before the
 * step that opens a box, and the requests are kept in order for checking.
 */
#include "common/icons/images_rc.h"
#include "common/resources.h"
#include "dismissdialog.h"
#include "recorddifference.h"
#include "layout/glwidget.h"
#include "layout/pagelayoutdialog.h"
#include "layoutfixture.h"
#include "scripteddialogs.h"
#include "ui/programlook.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using Grid = QList<QList<QPointF>>;
// The title alignment column needs this, as QTest moves column values by meta type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A dialog as the main window runs it: its own records, A1 paper, the built-in captions.
struct Harness
{
    // Declared before the dialog and so destroyed after it: the dialog works on these records
    // through pointers.
    layoutfixture::Records records;
    TitleCaptionMap captions = layoutfixture::captions();
    std::unique_ptr<PageLayoutDialog> dialog;

    // Hands the dialog its inputs before any showing. With 5 + 5 spacings of 10 mm a frame is 114
    // mm wide and fits the columns of 272 mm, so a plain showing raises no overlap warning.
    explicit Harness(double ratio = 1.0, QSizeF paper = QSizeF(817, 570))
        : dialog(std::make_unique<PageLayoutDialog>(nullptr, paper, ratio))
    {
        RecordType &o = records.options();
        o.setValue("SelectedTBlock", 2);
        o.setValue("NumVertCLLeft", 5);
        o.setValue("NumVertCLRight", 5);
        o.setValue("NumHozTopBottom", 10);
        dialog->set_gfilename(QStringLiteral("khlong.gxml"));
        dialog->set_papersize(paper);
        dialog->set_mapdict(captions);
        dialog->set_projinfo(&records.info());
        dialog->set_sectopts(&o);
        dialog->set_numsections(6);
    }
    RecordType &options() { return records.options(); }
    // findChild() gives null for an unknown name. qFatal() then ends the program and names the
    // child, before a null pointer can be used.
    template <typename T> T *child(const char *name) const
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QComboBox *box(const char *name) const { return child<QComboBox>(name); }
    QPushButton *apply() const { return child<QPushButton>("applybtn"); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    // A choice of the user: the entry becomes current, then the box reports it.
    void choose(const char *name, int index) const
    {
        QComboBox *b = box(name);
        b->setCurrentIndex(index);
        // setCurrentIndex() called from code does not send activated(), so it is sent by hand.
        // When the index is current already, this signal is the sole sign of the choice.
        emit b->activated(index);
    }
    // A failed wait returns from show() alone; the calling test runs on but is recorded as failed.
    void show()
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // The dialog reads the record when it is shown, so a field changed while it is open takes
    // effect by hiding and showing it again.
    void reshow()
    {
        dialog->hide();
        show();
    }
};

// One comparison of this list covers both which boxes came up and in what order.
QStringList titles(const ScriptedDialogs &seam)
{
    QStringList out;
    for (const MessageBoxRequest &r : seam.boxes())
        out << r.title;
    return out;
}

// Expected centres as grid[column][row] for 2 rows x 3 columns above the 22 mm title strip. k runs
// down each column first, so 4 sections fill columns 0 and 1 and leave column 2 at (0, 0). The
// centres do not depend on the number of grid spacings.
Grid workedCentres(int numsections)
{
    Grid g(3, QList<QPointF>(2, QPointF(0, 0)));
    int k = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j, ++k)
            if (k < numsections)
                g[i][j] = QPointF(817.0 / 6 * (2 * i + 1) + 7, j == 0 ? 439.0 : 165.0);
    return g;
}

const QString kHozOverlap = QStringLiteral("There are overlap in sections on horizontal direction!");

} // namespace

class TestPageLayoutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initialWindow_data();
    void initialWindow();
    void showingFillsTheBoxes_data();
    void showingFillsTheBoxes();
    void showingWritesTheLabels_data();
    void showingWritesTheLabels();
    void titleBlocks_data();
    void titleBlocks();
    void choicesWriteTheRecordAtOnce();
    void spacingChangeConvertsCounts_data();
    void spacingChangeConvertsCounts();
    void applyOkSendsTheLayout_data();
    void applyOkSendsTheLayout();
    void applyCancelSendsNothing();
    void dismissalDecidesTheOptions_data();
    void dismissalDecidesTheOptions();
    void cancelAfterACopyKeepsTheCopiedChoices();
    void warningComesBeforeTheQuestion();
    void copySendsTheLastRefresh();
    void copyBeforeAnyLayoutSendsNothing();
    void resizePassesSizesWithoutWarning();
    void unusableNumbersStopTheRefresh_data();
    void unusableNumbersStopTheRefresh();
    void badPaperKeepsThePaintersPaper();
    void recordErrorsGiveOneWarning_data();
    void recordErrorsGiveOneWarning();
    void previewFillsTheCanvas_data();
    void previewFillsTheCanvas();
    void groupsKeepTheirProportions();
    void pictures_data();
    void pictures();
};

// QTest calls this once before the other tests, so the icons are registered before any dialog is
// built.
void TestPageLayoutDialog::initTestCase()
{
    registerQuilletIcons();
}

// Sizes in pixels grow in proportion to the ratio: 650 x 600 with a strip of 38 and icons of 36
// doubles at 2.0.
void TestPageLayoutDialog::initialWindow_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("icon");
    QTest::newRow("ratio 1.0") << 1.0 << QSize(650, 600) << 38 << 36;
    QTest::newRow("ratio 2.0") << 2.0 << QSize(1300, 1200) << 76 << 72;
}

void TestPageLayoutDialog::initialWindow()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    QFETCH(int, strip);
    QFETCH(int, icon);
    QWidget owner;
    PageLayoutDialog dialog(&owner, QSizeF(817, 570), ratio);
    // The widget passed as owner does not become the Qt parent, so destroying it does not delete
    // the dialog.
    QCOMPARE(dialog.parentWidget(), nullptr);
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.findChild<QMainWindow *>("mainWindow")->height(), strip);
    // A QMainWindow is a window of its own by default. As a strip inside the dialog it must not be
    // one, or it would open separately.
    QVERIFY(!dialog.findChild<QMainWindow *>("mainWindow")->isWindow());
    QCOMPARE(dialog.findChild<QToolBar *>("toolbar")->iconSize(), QSize(icon, icon));
    QVERIFY(!dialog.findChild<QToolBar *>("toolbar")->isMovable());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Section Layout"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.font(), programFont());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint)
            && !flags.testFlag(Qt::WindowContextHelpButtonHint));

    auto *copy = dialog.findChild<QAction *>("copyxyAction");
    QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(copy->text(), QStringLiteral("Copy layout coordinates to Typical/Grround section."));
    QVERIFY(!copy->icon().isNull());

    // Before a showing the distance boxes hold bare numbers. The labels in metres come when a
    // showing fills the boxes from the record.
    const QList<QPair<const char *, QString>> current{
        {"cmbnumrows", "2"}, {"cmbnumcols", "2"}, {"cmbdistcl2lt", "10"}, {"cmbdistcl2rt", "10"},
        {"cmbhozgridspace", "0.5 m."}, {"cmbvertdist", "1"}, {"cmbvertgridspace", "0.1 m."},
        {"cmbtitleblock", "Type No.1"}};
    for (const auto &[name, text] : current)
        QCOMPARE(dialog.findChild<QComboBox *>(name)->currentText(), text);
    auto *hoz = dialog.findChild<QComboBox *>("cmbhozgridspace");
    auto *vert = dialog.findChild<QComboBox *>("cmbvertgridspace");
    QCOMPARE(hoz->count(), 23);
    QCOMPARE(vert->count(), 13);
    QCOMPARE(hoz->itemText(22), QStringLiteral("500.0 m."));
    // The spacing is kept as a double in the item data, so it can be read without parsing the
    // label.
    QCOMPARE(hoz->itemData(14).typeId(), QMetaType::Double);
    QCOMPARE(hoz->itemData(14).toDouble(), 75.0);
    QCOMPARE(vert->itemText(2), QStringLiteral("0.25 m."));
    QCOMPARE(vert->itemData(2).toDouble(), 0.25);

    QVERIFY(!dialog.findChild<QPushButton *>("applybtn")->isEnabled());
    QVERIFY(!dialog.findChild<QStatusBar *>("statusbar1")->isSizeGripEnabled());
    QVERIFY(!dialog.findChild<QStatusBar *>("statusbar2")->isSizeGripEnabled());
    // Title size, margin and alignment have usable values before the first showing, although no
    // layout exists yet.
    QCOMPARE(dialog.get_titlesize(), QSizeF(817, 22));
    QCOMPARE(dialog.get_margin(), QSizeF(24, 24));
    QCOMPARE(dialog.get_titlealignment(), std::optional<int>(STD_TB_ALIGNBOTTOM));
    QVERIFY(dialog.get_mapdict().isEmpty());
    QVERIFY(dialog.get_gfilename().isEmpty());
    QCOMPARE(dialog.get_numsections(), 6);
    QVERIFY(!dialog.hozoverlap() && !dialog.vertoverlap());
    QVERIFY(!dialog.lastLayout());
}

// A distance label is the count times the spacing of the record: 5 x 75 = 375.0 m. A spacing of
// 3.0 has no entry, so the spacing box shows 0.5 m. while the distances still go by 3 m: 15.0 and
// 9.0.
void TestPageLayoutDialog::showingFillsTheBoxes_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QString>("spacingText");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<QString>("rightText");
    QTest::newRow("10.0") << 10.0 << "10.0 m." << "50.0 m." << "30.0 m.";
    QTest::newRow("75.0") << 75.0 << "75.0 m." << "375.0 m." << "225.0 m.";
    QTest::newRow("3.0 is not offered") << 3.0 << "0.5 m." << "15.0 m." << "9.0 m.";
}

void TestPageLayoutDialog::showingFillsTheBoxes()
{
    QFETCH(double, spacing);
    QFETCH(QString, spacingText);
    QFETCH(QString, leftText);
    QFETCH(QString, rightText);
    ScriptedDialogs seam;
    Harness h;
    h.options().setValue("HozGridSpace", spacing);
    h.options().setValue("NumVertCLLeft", 5);
    h.options().setValue("NumVertCLRight", 3);
    // One column leaves the full 817 mm. 8 spacings of 75 mm plus 14 mm make 614 mm, so even the
    // widest row raises no overlap warning.
    h.options().setValue("NumSectionColumns", 1);
    h.dialog->set_numsections(12);
    QSignalSpy saves(h.dialog.get(), &PageLayoutDialog::needsaveevent);
    h.show();

    QCOMPARE(h.box("cmbhozgridspace")->currentText(), spacingText);
    QCOMPARE(h.box("cmbdistcl2lt")->currentIndex(), 4);
    QCOMPARE(h.box("cmbdistcl2lt")->currentText(), leftText);
    QCOMPARE(h.box("cmbdistcl2rt")->currentIndex(), 2);
    QCOMPARE(h.box("cmbdistcl2rt")->currentText(), rightText);
    QCOMPARE(h.box("cmbnumcols")->currentText(), QStringLiteral("1"));
    QCOMPARE(h.box("cmbvertdist")->currentText(), QStringLiteral("10.0 m."));
    for (const char *name : {"cmbdistcl2lt", "cmbdistcl2rt"}) {
        QCOMPARE(h.box(name)->count(), 300);
        QCOMPARE(h.box(name)->itemData(299).toDouble(), 300 * spacing);
    }
    QCOMPARE(h.box("cmbvertdist")->count(), 100);
    QCOMPARE(h.box("cmbvertdist")->itemData(99).toDouble(), 100.0);
    QCOMPARE(h.child<QLineEdit>("txttotalnumsec")->text(), QStringLiteral("12"));
    // Filling the boxes does report changes through needsaveevent, but it is no choice of the
    // user, so Apply stays disabled.
    QVERIFY(!h.apply()->isEnabled());
    QVERIFY(!saves.isEmpty());
    for (const QList<QVariant> &args : saves)
        QCOMPARE(args.at(0).toInt(), 1);
    QVERIFY(seam.boxes().isEmpty());
}

// The recommended spacing in metres is the scale divided by 100, which is 10 mm on paper: 1:250000
// gives 2500.0 m and 1:50 gives 0.5 m. Scales are padded to 5 characters and the counts below to
// 3; a longer number such as 250000 runs over its field.
void TestPageLayoutDialog::showingWritesTheLabels_data()
{
    QTest::addColumn<double>("hozScale");
    QTest::addColumn<double>("vertScale");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QString>("scales");
    QTest::newRow("1:1000 and 1:100")
        << 1000.0 << 100.0 << " Recommend Horizontal grid space : 10.0 m., Vertical grid space : 1.0 m."
        << "Horizontal scale 1 :  1000, Vertical scale 1 :   100 ";
    QTest::newRow("1:250000 and 1:50")
        << 250000.0 << 50.0 << " Recommend Horizontal grid space : 2500.0 m., Vertical grid space : 0.5 m."
        << "Horizontal scale 1 : 250000, Vertical scale 1 :    50 ";
}

void TestPageLayoutDialog::showingWritesTheLabels()
{
    QFETCH(double, hozScale);
    QFETCH(double, vertScale);
    QFETCH(QString, recommended);
    QFETCH(QString, scales);
    ScriptedDialogs seam;
    Harness h;
    h.options().setValue("HozScale", hozScale);
    h.options().setValue("VertScale", vertScale);
    h.options().setValue("NumVertCLRight", 12);
    h.show();
    QCOMPARE(h.label("labpsize"), QStringLiteral("Paper size (Width x Height) : 817 x 570. mm."));
    QCOMPARE(h.label("labrecgridspace"), recommended);
    QCOMPARE(h.label("labhvscale"), scales);
    QCOMPARE(h.label("labnumhgrid"), QStringLiteral("Number of horizontal grid - left =   5, right =  12"));
    QCOMPARE(h.label("labnumvgrid"), QStringLiteral("Number of vertical grid :  10"));
}

// The record counts the title blocks from 2, so the box index is the value minus 2. A value of 0
// matches no entry and leaves the box at -1, yet the first type is still used. Types 1 to 3 span
// the paper at the bottom; type 4 is a block of 150 x 70 mm at the bottom right.
void TestPageLayoutDialog::titleBlocks_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QSizeF>("titlesize");
    QTest::addColumn<std::optional<int>>("alignment");
    QTest::newRow("Type No.1") << 2 << 0 << QSizeF(817, 22) << std::optional<int>(STD_TB_ALIGNBOTTOM);
    QTest::newRow("Type No.2") << 3 << 1 << QSizeF(817, 40) << std::optional<int>(STD_TB_ALIGNBOTTOM);
    QTest::newRow("Type No.3") << 4 << 2 << QSizeF(817, 40) << std::optional<int>(STD_TB_ALIGNBOTTOM);
    QTest::newRow("Type No.4") << 5 << 3 << QSizeF(150, 70) << std::optional<int>(STD_TB_ALIGNBOTTOMRIGHT);
    QTest::newRow("0 compiles the first") << 0 << -1 << QSizeF(817, 22) << std::optional<int>(STD_TB_ALIGNBOTTOM);
}

void TestPageLayoutDialog::titleBlocks()
{
    QFETCH(int, selected);
    QFETCH(int, boxIndex);
    QFETCH(QSizeF, titlesize);
    QFETCH(std::optional<int>, alignment);
    ScriptedDialogs seam;
    Harness h;
    h.options().setValue("SelectedTBlock", selected);
    h.show();
    QCOMPARE(h.box("cmbtitleblock")->currentIndex(), boxIndex);
    QCOMPARE(h.dialog->get_titlesize(), titlesize);
    QCOMPARE(h.dialog->get_titlealignment(), alignment);
    QVERIFY(!h.dialog->get_lineents().isEmpty());
    // The preview holds the title block and the frames of the six sections.
    QCOMPARE(h.dialog->pgpainter().get_tblineents().size(), h.dialog->get_lineents().size());
    // Per section, 10 spacings up give 11 lines, 5 + 5 across give 11, and the frame adds 8.
    QCOMPARE(h.dialog->pgpainter().get_seclineents().size(), 6 * (11 + 11 + 8));
}

// The count boxes store index + 1 in the record and the title block box stores index + 2. The
// layout itself stays as the showing left it.
void TestPageLayoutDialog::choicesWriteTheRecordAtOnce()
{
    ScriptedDialogs seam;
    Harness h;
    h.show();
    QSignalSpy saves(h.dialog.get(), &PageLayoutDialog::needsaveevent);

    // Choosing the entry that is already current still enables Apply.
    h.choose("cmbnumcols", h.box("cmbnumcols")->currentIndex());
    QVERIFY(h.apply()->isEnabled());
    // Nothing changed, so there is nothing to save: enabling Apply follows activated(), while
    // needsaveevent follows a change of the current entry.
    QCOMPARE(saves.count(), 0);

    h.choose("cmbnumrows", 11);
    QCOMPARE(h.options().value("NumSectionRows").toInt(), 12);
    h.choose("cmbnumcols", 4);
    QCOMPARE(h.options().value("NumSectionColumns").toInt(), 5);
    h.choose("cmbdistcl2lt", 7);
    QCOMPARE(h.options().value("NumVertCLLeft").toInt(), 8);
    h.choose("cmbdistcl2rt", 0);
    QCOMPARE(h.options().value("NumVertCLRight").toInt(), 1);
    h.choose("cmbvertdist", 19);
    QCOMPARE(h.options().value("NumHozTopBottom").toInt(), 20);
    h.choose("cmbtitleblock", 3);
    QCOMPARE(h.options().value("SelectedTBlock").toInt(), 5);
    QCOMPARE(saves.count(), 6); // one per change of a current entry

    // No choice recomputes the layout.
    QCOMPARE(h.dialog->lastLayout()->rows, 2);
    QCOMPARE(h.dialog->get_titlealignment(), std::optional<int>(STD_TB_ALIGNBOTTOM));
    QVERIFY(seam.boxes().isEmpty());
}

// Choices written into the record while the dialog is open: OK keeps them; Cancel,
// Escape and the close button put the record back as it was at the showing, and the
// next showing shows it so.
void TestPageLayoutDialog::dismissalDecidesTheOptions_data()
{
    dismissdialog::addRows();
}

void TestPageLayoutDialog::dismissalDecidesTheOptions()
{
    QFETCH(Dismissal, how);
    ScriptedDialogs seam;
    Harness h;
    // The copy has to be taken before the first choice, because choices are written straight into
    // the record.
    const RecordType before = h.options();
    h.show();
    h.choose("cmbnumrows", 0);
    h.choose("cmbtitleblock", 2);
    h.choose("cmbhozgridspace", 6); // 7.5 m: the counts left and right follow
    h.choose("cmbvertdist", 4);
    // 5 spacings of 10 m reach 50 m, which holds 6 whole spacings of 7.5 m.
    QCOMPARE(h.options().value("NumVertCLLeft").toInt(), 6);
    // The dialog is dismissed with the focus in a combo box, not on one of its buttons.
    h.box("cmbnumcols")->setFocus(Qt::TabFocusReason);

    dismissdialog::dismiss(*h.dialog, how);
    QVERIFY(!h.dialog->isVisible());
    QCOMPARE(h.dialog->result(), int(how == Dismissal::Ok ? QDialog::Accepted : QDialog::Rejected));
    // Whatever is restored is restored inside the same record object; a pointer held by the owner
    // must go on pointing at the options in use.
    QCOMPARE(h.dialog->get_sectopts(), &h.options());
    if (how == Dismissal::Ok) {
        QCOMPARE(h.options().value("NumSectionRows").toInt(), 1);
        QCOMPARE(h.options().value("SelectedTBlock").toInt(), 4);
        QCOMPARE(h.options().value("HozGridSpace").toDouble(), 7.5);
        QCOMPARE(h.options().value("NumVertCLLeft").toInt(), 6);
        QCOMPARE(h.options().value("NumHozTopBottom").toInt(), 5);
        return;
    }
    // An empty text means that no field differs from the copy. That includes the count on the
    // right, which the new spacing rewrote without a choice in its own box.
    QCOMPARE(recordDifference(h.options(), before), QString());
    h.show();
    QCOMPARE(h.box("cmbnumrows")->currentIndex(), 1);
    QCOMPARE(h.box("cmbtitleblock")->currentIndex(), 0);
    QCOMPARE(h.box("cmbhozgridspace")->currentData().toDouble(), 10.0);
    QCOMPARE(h.box("cmbdistcl2lt")->currentIndex(), 4);
    QCOMPARE(h.box("cmbvertdist")->currentIndex(), 9);
    QVERIFY(seam.boxes().isEmpty());
}

// A layout copied to the sections stays with the choices it was made from: Cancel
// after the copy puts back only what changed since.
void TestPageLayoutDialog::cancelAfterACopyKeepsTheCopiedChoices()
{
    ScriptedDialogs seam;
    Harness h;
    h.show();
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    h.choose("cmbnumcols", 1);
    seam.answerBox(QMessageBox::Ok);
    QTest::mouseClick(h.apply(), Qt::LeftButton);
    QCOMPARE(copies.count(), 1);
    // These two choices come after the copy, so Escape takes them back to 2 rows and title block
    // 2. The 2 columns chosen before it went out with the layout and stay.
    h.choose("cmbnumrows", 3);
    h.choose("cmbtitleblock", 3);
    dismissdialog::dismiss(*h.dialog, Dismissal::Escape);
    QCOMPARE(h.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(h.options().value("NumSectionColumns").toInt(), 2);
    QCOMPARE(h.options().value("NumSectionRows").toInt(), 2);
    QCOMPARE(h.options().value("SelectedTBlock").toInt(), 2);
}

// Each row gives the spacing and count before, the entry chosen and the count after. The right
// count starts at 3 and is converted in the same way: 3 x 10 / 7.5 = 4 and 3 x 40 / 0.5 = 240. On
// the left 300 x 40 / 0.5 = 24000 is held at 300, the number of entries in the box.
void TestPageLayoutDialog::spacingChangeConvertsCounts_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("oldSpacing");
    QTest::addColumn<int>("oldCount");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<QString>("label");
    QTest::newRow("10 to 7.5") << true << 10.0 << 5 << 6 << 6
                               << "Number of horizontal grid - left =   6, right =   4";
    QTest::newRow("10 to 75 leaves no entry") << true << 10.0 << 5 << 14 << 0
                                              << "Number of horizontal grid - left =   0, right =   0";
    QTest::newRow("40 x 300 to 0.5 clamps") << true << 40.0 << 300 << 0 << 300
                                            << "Number of horizontal grid - left = 300, right = 240";
    QTest::newRow("123 at 7.5 again") << true << 7.5 << 123 << 6 << 123
                                      << "Number of horizontal grid - left = 123, right =   3";
    // A file may hold any number: the counts stay within the boxes' entries.
    QTest::newRow("-inf from a file to 7.5") << true << -kInf << 5 << 6 << 0
                                             << "Number of horizontal grid - left =   0, right =   0";
    QTest::newRow("inf from a file to 7.5") << true << kInf << 5 << 6 << 300
                                            << "Number of horizontal grid - left = 300, right = 300";
    QTest::newRow("vertical -inf from a file") << false << -kInf << 5 << 2 << 0 << "Number of vertical grid :   0";
    QTest::newRow("vertical 1 to 0.25") << false << 1.0 << 5 << 2 << 20 << "Number of vertical grid :  20";
    QTest::newRow("vertical 1 to 4.0") << false << 1.0 << 5 << 7 << 1 << "Number of vertical grid :   1";
}

void TestPageLayoutDialog::spacingChangeConvertsCounts()
{
    QFETCH(bool, horizontal);
    QFETCH(double, oldSpacing);
    QFETCH(int, oldCount);
    QFETCH(int, chosen);
    QFETCH(int, newCount);
    QFETCH(QString, label);
    ScriptedDialogs seam;
    Harness h;
    RecordType &o = h.options();
    // At this scale even 300 spacings of 40 m measure just 12 mm.
    o.setValue("HozScale", 1000000.0); // every grid fits: no warning at the showing
    o.setValue(horizontal ? "HozGridSpace" : "VertGridSpace", oldSpacing);
    o.setValue(horizontal ? "NumVertCLLeft" : "NumHozTopBottom", oldCount);
    o.setValue("NumVertCLRight", 3);
    h.show();

    const char *spacingBox = horizontal ? "cmbhozgridspace" : "cmbvertgridspace";
    const double newSpacing = h.box(spacingBox)->itemData(chosen).toDouble();
    h.choose(spacingBox, chosen);
    const char *countBox = horizontal ? "cmbdistcl2lt" : "cmbvertdist";
    QCOMPARE(o.value(horizontal ? "NumVertCLLeft" : "NumHozTopBottom").toInt(), newCount);
    QCOMPARE(o.value(horizontal ? "HozGridSpace" : "VertGridSpace").toDouble(), newSpacing);
    // Entry n - 1 stands for n spacings, so a count of 0 gives index -1 and no current entry. The
    // list itself is rebuilt for the new spacing, and its entry 0 is one such spacing.
    QCOMPARE(h.box(countBox)->currentIndex(), newCount - 1);
    QCOMPARE(h.box(countBox)->count(), horizontal ? 300 : 100);
    QCOMPARE(h.box(countBox)->itemData(0).toDouble(), newSpacing);
    QCOMPARE(h.label(horizontal ? "labnumhgrid" : "labnumvgrid"), label);
    QVERIFY(h.apply()->isEnabled());
    QVERIFY(seam.boxes().isEmpty());
}

void TestPageLayoutDialog::applyOkSendsTheLayout_data()
{
    QTest::addColumn<int>("numsections");
    QTest::newRow("six sections") << 6;
    QTest::newRow("four sections") << 4;
}

void TestPageLayoutDialog::applyOkSendsTheLayout()
{
    QFETCH(int, numsections);
    ScriptedDialogs seam;
    Harness h;
    h.dialog->set_numsections(numsections);
    h.show();
    QCOMPARE(h.dialog->get_titlesize(), QSizeF(817, 22));
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    // Three columns are current already. The choice serves to enable Apply and leaves the worked
    // layout as it is.
    h.choose("cmbnumcols", 2);
    seam.answerBox(QMessageBox::Ok);
    QTest::mouseClick(h.apply(), Qt::LeftButton);

    // The frames fit, so no overlap warning comes before the question.
    QCOMPARE(titles(seam), QStringList{"Copy coordinates"});
    const MessageBoxRequest question = seam.boxes().first();
    QCOMPARE(question.text, QStringLiteral("Do you want to copy section layout coordinates to Typical/Existing ground section."));
    QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(copies.count(), 1);
    // The signal carries the rows, the columns and the centres as [column][row]. Cells without a
    // section are sent as (0, 0): with four sections that is the whole third column.
    QCOMPARE(copies.first().at(0).toInt(), 2);
    QCOMPARE(copies.first().at(1).toInt(), 3);
    const Grid sent = copies.first().at(2).value<Grid>();
    const Grid expected = workedCentres(numsections);
    QCOMPARE(sent.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            QCOMPARE(sent[i][j], expected[i][j]);
    // A completed Apply disables the button; the next choice enables it again.
    QVERIFY(!h.apply()->isEnabled());
}

void TestPageLayoutDialog::applyCancelSendsNothing()
{
    ScriptedDialogs seam;
    Harness h;
    h.show();
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    h.choose("cmbnumrows", 0);
    seam.answerBox(QMessageBox::Cancel);
    QTest::mouseClick(h.apply(), Qt::LeftButton);
    QCOMPARE(titles(seam), QStringList{"Copy coordinates"});
    QCOMPARE(copies.count(), 0);
    // Cancel holds back the copy but still ends this Apply, so the button is disabled as after Ok.
    QVERIFY(!h.apply()->isEnabled());
    // The refresh of Apply took the new choice.
    QCOMPARE(h.dialog->lastLayout()->rows, 1);
}

void TestPageLayoutDialog::warningComesBeforeTheQuestion()
{
    ScriptedDialogs seam;
    Harness h;
    // 8 columns are 102.1 mm wide and a frame needs 114 mm, so the showing itself warns. The
    // answer must therefore be queued before show().
    h.options().setValue("NumSectionColumns", 8);
    seam.answerBox(QMessageBox::Close);
    h.show();
    QCOMPARE(titles(seam), QStringList{"Warning"});
    QCOMPARE(seam.boxes().first().text, kHozOverlap);
    QCOMPARE(seam.boxes().first().buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    QVERIFY(h.dialog->hozoverlap());

    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    h.choose("cmbnumrows", 1);
    // The answers are used in the order they are queued: Close for the warning of the refresh that
    // Apply makes, then Ok for the question.
    seam.answerBox(QMessageBox::Close);
    seam.answerBox(QMessageBox::Ok);
    QTest::mouseClick(h.apply(), Qt::LeftButton);
    QCOMPARE(titles(seam), (QStringList{"Warning", "Warning", "Copy coordinates"}));
    // An overlap never stops the copy.
    QCOMPARE(copies.count(), 1);
    QCOMPARE(copies.first().at(1).toInt(), 8);
}

// The copy action sends the layout of the last refresh as it stands, while Apply refreshes and
// asks first.
void TestPageLayoutDialog::copySendsTheLastRefresh()
{
    ScriptedDialogs seam;
    Harness h;
    h.show();
    h.dialog->activateWindow();
    // Shortcuts go to the active window, so the key press has to wait until the dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(h.dialog.get()));
    h.choose("cmbnumrows", 3);
    QCOMPARE(h.options().value("NumSectionRows").toInt(), 4);
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    // The total of sections is a QLineEdit, and a line edit with the focus takes Ctrl+C as its own
    // copy command. With the focus on the button the key reaches the action.
    h.apply()->setFocus();
    QTest::keyClick(h.dialog.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.count(), 1);
    QCOMPARE(copies.first().at(0).toInt(), 2); // rows of the showing, not the new choice
    QCOMPARE(copies.first().at(1).toInt(), 3);
    const Grid sent = copies.first().at(2).value<Grid>();
    QCOMPARE(sent[1][1], workedCentres(6)[1][1]);
    QVERIFY(!h.apply()->isEnabled());
    QVERIFY(seam.boxes().isEmpty()); // no question
}

void TestPageLayoutDialog::copyBeforeAnyLayoutSendsNothing()
{
    ScriptedDialogs seam;
    Harness h;
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    // Without a layout the action ends quietly: no signal and no message box.
    h.child<QAction>("copyxyAction")->trigger();
    QCOMPARE(copies.count(), 0);

    // A showing whose refresh stops early leaves nothing to send either.
    h.options().setValue("NumSectionRows", 0);
    // 0 rows have no entry in their box, so the refresh ends before it has a layout.
    h.show();
    h.child<QAction>("copyxyAction")->trigger();
    QCOMPARE(copies.count(), 0);
    QVERIFY(seam.boxes().isEmpty());
}

void TestPageLayoutDialog::resizePassesSizesWithoutWarning()
{
    ScriptedDialogs seam;
    Harness h;
    h.options().setValue("NumSectionColumns", 8);
    seam.answerBox(QMessageBox::Close);
    h.show();
    // Kept for its size: the resize must leave the preview with as many frame lines as the showing
    // drew.
    const QList<ACadLineEntity> lines = h.dialog->pgpainter().get_seclineents();
    h.dialog->resize(900, 820);
    // The window system may apply a resize later, so the size is polled instead of checked once.
    QTRY_COMPARE(h.dialog->size(), QSize(900, 820));
    const QWidget *canvas = h.child<GLWidget>("pggl");
    // The preview is scaled to the canvas inside the dialog, so the picture size has to follow the
    // canvas and not the dialog.
    QCOMPARE(h.dialog->pgpainter().get_picture_size(), canvas->frameGeometry().size());
    QCOMPARE(h.dialog->pgpainter().get_paper_size(), QSizeF(817, 570));
    QCOMPARE(h.dialog->pgpainter().get_seclineents().size(), lines.size());
    QCOMPARE(seam.boxes().size(), 1); // the warning of the showing only
}

// Scales and spacings have to be finite and above zero, and a count needs an entry in its box,
// which 0 rows and 51 columns lack. Such values stop the refresh without a message, unlike the
// values of the wrong type in recordErrorsGiveOneWarning().
void TestPageLayoutDialog::unusableNumbersStopTheRefresh_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("zero horizontal scale") << "HozScale" << QVariant(0.0);
    QTest::newRow("negative vertical scale") << "VertScale" << QVariant(-100.0);
    QTest::newRow("NaN horizontal spacing") << "HozGridSpace" << QVariant(kNan);
    QTest::newRow("infinite vertical spacing") << "VertGridSpace" << QVariant(kInf);
    QTest::newRow("no rows entry") << "NumSectionRows" << QVariant(0);
    QTest::newRow("no columns entry") << "NumSectionColumns" << QVariant(51);
}

void TestPageLayoutDialog::unusableNumbersStopTheRefresh()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    ScriptedDialogs seam;
    Harness h;
    h.show();
    // The first showing is a good one, so there is a layout and a preview that the stopped refresh
    // must leave untouched.
    const Grid before = h.dialog->lastLayout()->orgcls;
    const int previewLines = int(h.dialog->pgpainter().get_seclineents().size());

    h.options().setValue(field, value);
    h.reshow();
    QCOMPARE(h.dialog->lastLayout()->orgcls, before);
    QCOMPARE(h.dialog->pgpainter().get_seclineents().size(), previewLines);

    // Apply neither asks nor copies and stays enabled.
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    // The first title block is current already; choosing it again enables Apply.
    h.choose("cmbtitleblock", 0);
    QTest::mouseClick(h.apply(), Qt::LeftButton);
    QCOMPARE(copies.count(), 0);
    QVERIFY(h.apply()->isEnabled());
    QVERIFY(seam.boxes().isEmpty());
}

void TestPageLayoutDialog::badPaperKeepsThePaintersPaper()
{
    ScriptedDialogs seam;
    Harness h;
    h.show();
    // Zero, negative, NaN and infinite lengths are tried. The painter's paper and the layout stay
    // those of the first showing, while the picture size goes on following the canvas.
    for (const QSizeF &bad : {QSizeF(0, 570), QSizeF(817, -1), QSizeF(kNan, 570), QSizeF(817, kInf)}) {
        h.dialog->set_papersize(bad);
        h.reshow();
        // Widening by 10 px in every round makes a resize happen while the bad paper is set.
        h.dialog->resize(h.dialog->width() + 10, h.dialog->height());
        QTRY_COMPARE(h.dialog->pgpainter().get_picture_size(), h.child<GLWidget>("pggl")->frameGeometry().size());
        QCOMPARE(h.dialog->pgpainter().get_paper_size(), QSizeF(817, 570));
        QCOMPARE(h.dialog->lastLayout()->cols, 3);
    }
    QVERIFY(seam.boxes().isEmpty());
}

void TestPageLayoutDialog::recordErrorsGiveOneWarning_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("inMessage");
    QTest::addColumn<bool>("applyFails");
    QTest::newRow("scale that is text") << "HozScale" << QVariant(QStringLiteral("abc")) << "HozScale" << true;
    // Only the showing reads the counts; Apply reads the boxes and succeeds.
    QTest::newRow("count that is not whole") << "NumSectionRows" << QVariant(2.5) << "NumSectionRows" << false;
    // The empty field name marks the case without a project record. Its empty message part is
    // contained in any text, so this row asks for no particular wording.
    QTest::newRow("no project information") << "" << QVariant() << "" << true;
}

void TestPageLayoutDialog::recordErrorsGiveOneWarning()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, inMessage);
    QFETCH(bool, applyFails);
    ScriptedDialogs seam;
    Harness h;
    if (field.isEmpty())
        h.dialog->set_projinfo(nullptr);
    else
        h.options().setValue(field, value);
    seam.answerBox(QMessageBox::Ok);
    h.show();
    QCOMPARE(seam.boxes().size(), 1);
    const MessageBoxRequest box = seam.boxes().first();
    QCOMPARE(box.kind, MessageKind::Warning);
    QCOMPARE(box.title, QStringLiteral("Section Layout"));
    QVERIFY(!box.text.isEmpty());
    QVERIFY2(box.text.contains(inMessage), qPrintable(box.text));
    QVERIFY(!h.dialog->lastLayout());

    // Apply that meets the error: one warning, no question, Apply stays enabled.
    QSignalSpy copies(h.dialog.get(), &PageLayoutDialog::updatsectioncoors);
    h.choose("cmbtitleblock", 1);
    // An Apply that fails shows the warning, answered with Ok. One that works reaches the
    // question, answered with Cancel, so nothing is copied in either case.
    seam.answerBox(applyFails ? QMessageBox::Ok : QMessageBox::Cancel);
    QTest::mouseClick(h.apply(), Qt::LeftButton);
    QCOMPARE(seam.boxes().size(), 2);
    QCOMPARE(seam.boxes().last().title, applyFails ? QStringLiteral("Section Layout") : QStringLiteral("Copy coordinates"));
    QCOMPARE(copies.count(), 0);
    // The button is disabled once the question has been answered, but an error leaves it enabled,
    // so Apply can be tried again.
    QCOMPARE(h.apply()->isEnabled(), applyFails);
}

// The sheet is drawn for the canvas as it is when painted, also when the canvas
// changed size without a resize of the dialog (a relayout inside it).
void TestPageLayoutDialog::previewFillsTheCanvas_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("change");
    for (double ratio : {1.0, 2.0}) {
        const QByteArray r = QByteArray::number(ratio, 'f', 1);
        QTest::newRow("as laid out, " + r) << ratio << QSize(0, 0);
        QTest::newRow("4 px taller, " + r) << ratio << QSize(0, 4);
        QTest::newRow("wider and lower, " + r) << ratio << QSize(100, -50);
        QTest::newRow("narrow and tall, " + r) << ratio << QSize(-400, 200);
    }
}

void TestPageLayoutDialog::previewFillsTheCanvas()
{
    QFETCH(double, ratio);
    QFETCH(QSize, change);
    ScriptedDialogs seam;
    Harness h(ratio);
    h.dialog->set_numsections(200);
    h.show();
    auto *canvas = h.child<GLWidget>("pggl");
    if (!change.isNull())
        canvas->resize(canvas->size() + change);
    const QSize size = canvas->size();
    QImage image(size, QImage::Format_ARGB32);
    // Black marks untouched pixels: the scans below fail on any that is still black after
    // painting.
    image.fill(Qt::black);
    canvas->render(&image);

    // The sheet (paper and margins, 865 x 618 mm) fits the canvas and is centred.
    const double scale = std::min(size.width() / 865.0, size.height() / 618.0);
    // The margins add 24 mm on each side: 817 + 48 = 865 and 570 + 48 = 618. The smaller of the
    // two scales is used, so the sheet touches one pair of canvas edges. On a canvas of 865 x 700
    // px the scale is 1, left is 0 and top is (700 - 618) / 2 = 41.
    const double left = (size.width() - 865.0 * scale) / 2;
    const double top = (size.height() - 618.0 * scale) / 2;
    const QColor background(0, 32, 64);
    // Walks along the middle row or column and takes the first and last pixels that are not
    // background as the edges of the sheet. Each may lie up to 2 px from the computed margin,
    // which leaves room for rounding. A failed check returns from the lambda alone but still fails
    // the test.
    auto sheetSpan = [&](bool across) {
        const int length = across ? size.width() : size.height();
        int first = -1, last = -1;
        for (int i = 0; i < length; ++i) {
            const QColor c = across ? image.pixelColor(i, size.height() / 2) : image.pixelColor(size.width() / 2, i);
            QVERIFY2(c != QColor(Qt::black), "a pixel was left unpainted");
            if (c != background) {
                last = i;
                if (first < 0)
                    first = i;
            }
        }
        const double margin = across ? left : top;
        QVERIFY2(std::abs(first - margin) <= 2, qPrintable(QStringLiteral("sheet starts at %1").arg(first)));
        QVERIFY2(std::abs(length - 1 - last - margin) <= 2, qPrintable(QStringLiteral("sheet ends at %1").arg(last)));
    };
    sheetSpan(true);
    sheetSpan(false);
    // Fitted by its height, the sheet reaches the bottom row: no dark strip below it.
    if (top < 1)
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() - 1), QColor(Qt::white));
}

// A larger window shares its width among the three groups, and within them among
// labels and boxes, as at ratio 1.0.
void TestPageLayoutDialog::groupsKeepTheirProportions()
{
    const QList<const char *> groups{"grpnumsections", "grphozgriddist", "grpvertgriddist"};
    const QList<const char *> boxes{"txttotalnumsec", "cmbnumrows", "cmbhozgridspace", "cmbvertgridspace",
                                    "cmbtitleblock"};
    // Gives each widget's share of the summed width. emplace_back() returns the new element, so
    // one statement stores the width and adds it to the total.
    auto widths = [](Harness &h, const QList<const char *> &names) {
        QList<double> shares;
        double total = 0;
        for (const char *name : names)
            total += shares.emplace_back(h.child<QWidget>(name)->width());
        for (double &share : shares)
            share /= total;
        return shares;
    };
    ScriptedDialogs seam;
    Harness small(1.0);
    small.dialog->set_numsections(200);
    small.show();
    Harness large(2.0);
    large.dialog->set_numsections(200);
    large.show();
    // Without this check the shares could agree merely because the larger window gave the groups
    // no more room.
    QVERIFY(large.child<QWidget>("grpnumsections")->width() > 1.5 * small.child<QWidget>("grpnumsections")->width());
    for (const auto &names : {groups, boxes}) {
        const QList<double> before = widths(small, names);
        const QList<double> after = widths(large, names);
        // The tolerance is relative to the share: 0.20 at ratio 1.0 may become 0.18 to 0.22 at
        // 2.0.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(std::abs(after[i] - before[i]) <= 0.1 * before[i],
                     qPrintable(QStringLiteral("%1: %2 of the width at 1.0, %3 at 2.0")
                                    .arg(QLatin1String(names[i])).arg(before[i]).arg(after[i])));
    }
}

void TestPageLayoutDialog::pictures_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1.0") << 1.0;
    QTest::newRow("ratio 2.0") << 2.0;
}

void TestPageLayoutDialog::pictures()
{
    QFETCH(double, ratio);
    ScriptedDialogs seam;
    Harness h(ratio);
    RecordType &o = h.options();
    // Value 5 is the bottom right block, 70 mm high, which leaves 500 mm for 3 rows. Frames of 120
    // + 14 by 80 + 28 mm fit cells of about 204 x 167 mm, so no warning interrupts the showing.
    o.setValue("SelectedTBlock", 5);
    o.setValue("NumSectionRows", 3);
    o.setValue("NumSectionColumns", 4);
    o.setValue("NumVertCLLeft", 6);
    o.setValue("NumVertCLRight", 6);
    o.setValue("NumHozTopBottom", 8);
    h.records.info().setValue("LocaleLang", -1);
    h.records.info().setValue("ProjectName", QStringLiteral("ขุดลอกคลองบางไผ่"));
    // A long canal: only the first 12 of 200 sections fit on the sheet.
    h.dialog->set_numsections(200);
    h.show();
    QVERIFY(seam.boxes().isEmpty());
    QCOMPARE(h.child<QLineEdit>("txttotalnumsec")->text(), QStringLiteral("200"));
    // 3 x 4 cells hold 12 sections, each with 8 + 1 horizontal, 12 + 1 vertical and 8 frame lines.
    QCOMPARE(h.dialog->pgpainter().get_seclineents().size(), 12 * (9 + 13 + 8));

    const QImage image = h.dialog->grab().toImage();
    // grab() gives physical pixels, so the dialog's size is multiplied by the pixel ratio of the
    // image.
    QCOMPARE(image.size(), h.dialog->size() * image.devicePixelRatio());
    // The preview shows the white sheet at its centre.
    const QWidget *canvas = h.child<GLWidget>("pggl");
    const QPoint centre = canvas->mapTo(h.dialog.get(), canvas->rect().center());
    QVERIFY(image.pixelColor(centre) != QColor(0, 32, 64));
    QDir().mkpath(QStringLiteral(QUILLET_TEST_OUTPUT_DIR));
    // The directory macro has to be a string literal, since it is joined to the file name at
    // compile time. int(ratio) names the files 1 and 2; a further ratio with the same whole part,
    // such as 1.5, would overwrite one of them.
    const QString path = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/pagelayoutdialog-ratio%1.png").arg(int(ratio));
    QVERIFY(image.save(path));
}

// Widgets need the application object with window support that QTEST_MAIN sets up.
QTEST_MAIN(TestPageLayoutDialog)
#include "tst_pagelayoutdialog.moc"
