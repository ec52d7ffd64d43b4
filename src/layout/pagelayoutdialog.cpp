/*
 * Lets the user choose rows, columns, grid distances, spacings and the title block of a sheet, and
 * previews the result. Activating a box writes the choice into the option record and enables
 * Apply; showEvent goes the other way, from record to boxes, and then lays the sheet out. Showing
 * and Apply share readTBlockAndCreateSections, which compiles the title block, computes the
 * section origins, keeps them in m_layout and redraws the preview. Copying sends the origins held
 * in m_layout, so a layout has to succeed first. Without an option record options() throws and
 * guarded reports it.
 */
#include "layout/pagelayoutdialog.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/resources.h"
#include "common/titleblockchoice.h"
#include "export/sheetplacement.h"
#include "layout/distancelists.h"
#include "layout/framelines.h"
#include "layout/glwidget.h"
#include "layout/overlapsection.h"
#include "model/recordtype.h"
#include "titleblock/compiletitleblock.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/restoreoncancel.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

namespace {

const QString kTitle = QStringLiteral("Section Layout");
const QString kCopyText = QStringLiteral("Copy layout coordinates to Typical/Grround section.");

// The fixed spacings of the two spacing boxes, in metres.
const QList<double> kHozSpacings{0.5, 1.0, 2.0, 2.5, 4.0, 5.0, 7.5, 10.0, 12.5, 15.0, 20.0, 25.0,
                                 40.0, 50.0, 75.0, 100.0, 125.0, 150.0, 175.0, 200.0, 250.0,
                                 400.0, 500.0};
const QList<double> kVertSpacings{0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 4.0, 5.0, 7.5, 10.0, 15.0, 20.0};

QString spacingLabel(double spacing)
{
    return numtext::repr(spacing) + QStringLiteral(" m.");
}

// Shared by writeInfoLabels and hozGridSpaceActivated, so the status line reads the same after a
// refresh and after a change of spacing. The numbers are counts of grid spacings, not metres.
QString hozGridText(qint64 left, qint64 right)
{
    return QStringLiteral("Number of horizontal grid - left = %1, right = %2")
        .arg(numtext::integer(left, 3), numtext::integer(right, 3));
}

QString vertGridText(qint64 count)
{
    return QStringLiteral("Number of vertical grid : %1").arg(numtext::integer(count, 3));
}

// Width beyond the least is shared in proportion to the least widths, so a larger
// window (a higher screen ratio) shows the groups and their boxes as at ratio 1.0, only
// wider: left alone, the expanding field of the "Section" group would take it all.
void stretchByMinimumWidth(QGridLayout *grid)
{
    for (int column = 0; column < grid->columnCount(); ++column) {
        int width = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            // itemAtPosition gives null for a cell without an item, which then adds nothing to the
            // column's width.
            if (const QLayoutItem *item = grid->itemAtPosition(row, column))
                width = std::max(width, item->minimumSize().width());
        }
        // Least widths of 100 and 50 become the stretch factors, so 180 pixels are shared as 120
        // and 60, leaving the gaps between columns aside.
        grid->setColumnStretch(column, width);
    }
}

void stretchByMinimumWidth(QBoxLayout *box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setStretch(i, box->itemAt(i)->minimumSize().width());
}

// The box is returned without a parent. It gets one when the layout it is put into is set on a
// widget, so a box left out of the layouts would have no owner to delete it.
QComboBox *namedCombo(const char *name)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel *namedLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// The first argument is not used: the dialog is created without a parent.
PageLayoutDialog::PageLayoutDialog(QWidget *, const QSizeF &papersize, double ratio)
    : QDialog(nullptr)
{
#ifdef Q_OS_MACOS
    setGeometry(200, 200, scaledPixels(650, ratio), scaledPixels(600, ratio));
#else
    setGeometry(0, 100, scaledPixels(650, ratio), scaledPixels(600, ratio));
#endif
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(programFont());

    m_papersize = papersize;
    // Starting values for the title block; layOutSheet replaces the size and the alignment with
    // those of the compiled block before it computes the origins.
    m_titlesize = QSizeF(m_papersize.width(), 22.0);
    m_titlealignment = STD_TB_ALIGNBOTTOM;
    InitUI(ratio);
    // The outer function gives an empty restorer while no record is set. Otherwise the inner one
    // carries its own copy of the options, taken when the outer one runs, so what the boxes write
    // into the record later does not reach the saved copy.
    m_restoreOnCancel = new RestoreOnCancel(this, [this]() -> RestoreOnCancel::Restorer {
        if (!m_sectopts)
            return {};
        // Filled back in place: the main window and the other dialogs hold this record.
        return [options = m_sectopts, saved = *m_sectopts] { *options = saved; };
    });
}

// Defined here, where OverlapSection is a complete type, because a unique_ptr needs that to delete
// what it owns. The members are destroyed before the child widgets, so the canvas must not use its
// painter while it is being destroyed.
PageLayoutDialog::~PageLayoutDialog() = default;

void PageLayoutDialog::InitUI(double ratio)
{
    m_overlapevent = std::make_unique<OverlapSection>();
    connect(m_overlapevent.get(), &OverlapSection::overlapped, this, &PageLayoutDialog::warningOverlap);

    mainWindow = new QMainWindow;
    mainWindow->setParent(this); // a plain child, not a window of its own
    mainWindow->setObjectName(QStringLiteral("mainWindow"));
    toolbar = new QToolBar(QStringLiteral("Copy to Typical/Ground section."));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    mainWindow->addToolBar(toolbar);
    mainWindow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    mainWindow->setFixedHeight(scaledPixels(38, ratio));
    const int iconSide = scaledPixels(36, ratio);
    toolbar->setIconSize(QSize(iconSide, iconSide));
    toolbar->setMovable(false);

    copyxyAction = new QAction(QIcon(QStringLiteral(":xycopy2xs-64.png")), kCopyText, this);
    copyxyAction->setObjectName(QStringLiteral("copyxyAction"));
    copyxyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    copyxyAction->setStatusTip(kCopyText);
    connect(copyxyAction, &QAction::triggered, this,
            [this] { guarded([this] { copySectionLayoutCoordinatesToPaper(); }); });
    toolbar->addAction(copyxyAction);

    // Made before the canvas, which keeps only a plain pointer to it and does not own it.
    m_pgpainter = std::make_unique<PagePainter>();
    pggl = new GLWidget(m_pgpainter.get(), this);
    pggl->setObjectName(QStringLiteral("pggl"));
    auto *vbox1 = new QVBoxLayout;
    vbox1->addWidget(pggl);
    vbox1->setSizeConstraint(QLayout::SetMaximumSize);

    // Each box's change of current entry marks the document changed; most are
    // connected before they are filled, so building emits the signal nine times
    // before anyone listens.
    auto notifyChanges = [this](QComboBox *box) {
        connect(box, &QComboBox::currentIndexChanged, this, &PageLayoutDialog::currentIndexChanged);
    };
    // activated comes from a choice by the user and not from setCurrentIndex. Filling the boxes
    // from the record in showEvent therefore neither writes back into the record nor enables
    // Apply.
    auto onActivated = [this](QComboBox *box, void (PageLayoutDialog::*slot)(int)) {
        connect(box, &QComboBox::activated, this,
                [this, slot](int index) { guarded([this, slot, index] { (this->*slot)(index); }); });
    };
    // For slots that read the box themselves: the index the signal brings is dropped.
    auto onActivatedNoIndex = [this](QComboBox *box, void (PageLayoutDialog::*slot)()) {
        connect(box, &QComboBox::activated, this,
                [this, slot](int) { guarded([this, slot] { (this->*slot)(); }); });
    };

    // Section group.
    auto *labtotal = new QLabel(QStringLiteral("Total sections : "));
    txttotalnumsec = new QLineEdit(QString());
    txttotalnumsec->setObjectName(QStringLiteral("txttotalnumsec"));
    auto *labrows = new QLabel(QStringLiteral("Number section on row : "));
    cmbnumrows = namedCombo("cmbnumrows");
    onActivatedNoIndex(cmbnumrows, &PageLayoutDialog::numRowsActivated);
    notifyChanges(cmbnumrows);
    // Entry i holds the number i + 1, which is why a stored count is reduced by one before it is
    // selected.
    for (int i = 1; i <= SectionLayoutInput::MaxRowsOrColumns; ++i)
        cmbnumrows->addItem(numtext::repr(i));
    auto *labcols = new QLabel(QStringLiteral("Number section on column : "));
    cmbnumcols = namedCombo("cmbnumcols");
    onActivatedNoIndex(cmbnumcols, &PageLayoutDialog::numColsActivated);
    notifyChanges(cmbnumcols);
    for (int i = 1; i <= SectionLayoutInput::MaxRowsOrColumns; ++i)
        cmbnumcols->addItem(numtext::repr(i));
    auto *gridbox2a = new QGridLayout;
    gridbox2a->addWidget(labtotal, 0, 0);
    gridbox2a->addWidget(txttotalnumsec, 0, 1);
    gridbox2a->addWidget(labrows, 1, 0);
    gridbox2a->addWidget(cmbnumrows, 1, 1);
    gridbox2a->addWidget(labcols, 2, 0);
    gridbox2a->addWidget(cmbnumcols, 2, 1);
    auto *grpnumsections = new QGroupBox(QStringLiteral("Section"));
    grpnumsections->setObjectName(QStringLiteral("grpnumsections"));
    grpnumsections->setLayout(gridbox2a);
    auto *vbox3a = new QVBoxLayout;
    vbox3a->addWidget(grpnumsections);
    // Index 1 is the entry "2", so both boxes start at two until the first showing selects the
    // stored counts.
    cmbnumrows->setCurrentIndex(1);
    cmbnumcols->setCurrentIndex(1);

    // Horizontal grid group.
    const QStringList placeholderDistances{"10", "20", "30", "40", "50", "60"};
    auto *lablt = new QLabel(QStringLiteral("Distance from CL to Left : "));
    cmbdistcl2lt = namedCombo("cmbdistcl2lt");
    // Holds only until the first showing, when fillComboboxGriddist clears both distance boxes and
    // fills them with multiples of the stored spacing.
    cmbdistcl2lt->addItems(placeholderDistances);
    onActivated(cmbdistcl2lt, &PageLayoutDialog::leftHozGridDistActivated);
    notifyChanges(cmbdistcl2lt);
    auto *labrt = new QLabel(QStringLiteral("Distance from CL to Right : "));
    cmbdistcl2rt = namedCombo("cmbdistcl2rt");
    notifyChanges(cmbdistcl2rt);
    cmbdistcl2rt->addItems(placeholderDistances);
    onActivated(cmbdistcl2rt, &PageLayoutDialog::rightHozGridDistActivated);
    auto *labhspace = new QLabel(QStringLiteral("Grid spacing : "));
    cmbhozgridspace = namedCombo("cmbhozgridspace");
    onActivated(cmbhozgridspace, &PageLayoutDialog::hozGridSpaceActivated);
    notifyChanges(cmbhozgridspace);
    // The spacing goes in as item data beside its label, so the slots and the search for a stored
    // spacing get the number back without parsing text.
    for (double s : kHozSpacings)
        cmbhozgridspace->addItem(spacingLabel(s), s);
    auto *gridbox2b = new QGridLayout;
    gridbox2b->addWidget(lablt, 0, 0);
    gridbox2b->addWidget(cmbdistcl2lt, 0, 1);
    gridbox2b->addWidget(labrt, 1, 0);
    gridbox2b->addWidget(cmbdistcl2rt, 1, 1);
    gridbox2b->addWidget(labhspace, 2, 0);
    gridbox2b->addWidget(cmbhozgridspace, 2, 1);
    auto *grphozgriddist = new QGroupBox(QStringLiteral("Horizontal grid"));
    grphozgriddist->setObjectName(QStringLiteral("grphozgriddist"));
    grphozgriddist->setLayout(gridbox2b);
    auto *vbox3b = new QVBoxLayout;
    vbox3b->addWidget(grphozgriddist);

    // Vertical grid group.
    auto *labvdist = new QLabel(QStringLiteral("Grid vertical distance : "));
    cmbvertdist = namedCombo("cmbvertdist");
    onActivated(cmbvertdist, &PageLayoutDialog::vertGridDistActivated);
    notifyChanges(cmbvertdist);
    // Replaced on showing as well, by the multiples of the vertical spacing.
    for (int i = 1; i <= 10; ++i)
        cmbvertdist->addItem(numtext::repr(i));
    auto *labvspace = new QLabel(QStringLiteral("Grid spacing : "));
    cmbvertgridspace = namedCombo("cmbvertgridspace");
    onActivated(cmbvertgridspace, &PageLayoutDialog::vertGridSpaceActivated);
    notifyChanges(cmbvertgridspace);
    for (double s : kVertSpacings)
        cmbvertgridspace->addItem(spacingLabel(s), s);
    auto *gridbox2c = new QGridLayout;
    gridbox2c->addWidget(labvdist, 0, 0);
    gridbox2c->addWidget(cmbvertdist, 0, 1);
    gridbox2c->addWidget(labvspace, 1, 0);
    gridbox2c->addWidget(cmbvertgridspace, 1, 1);
    auto *grpvertgriddist = new QGroupBox(QStringLiteral("Vertical grid"));
    grpvertgriddist->setObjectName(QStringLiteral("grpvertgriddist"));
    grpvertgriddist->setLayout(gridbox2c);

    // Title block.
    auto *labtblock = new QLabel(QStringLiteral("Title Block : "));
    cmbtitleblock = namedCombo("cmbtitleblock");
    onActivatedNoIndex(cmbtitleblock, &PageLayoutDialog::titleBlockChanged);
    notifyChanges(cmbtitleblock);
    cmbtitleblock->addItems({QStringLiteral("Type No.1"), QStringLiteral("Type No.2"),
                             QStringLiteral("Type No.3"), QStringLiteral("Type No.4")});
    auto *gridbox3 = new QGridLayout;
    gridbox3->addWidget(labtblock, 0, 0);
    gridbox3->addWidget(cmbtitleblock, 0, 1);
    auto *vbox3c = new QVBoxLayout;
    vbox3c->addWidget(grpvertgriddist);
    vbox3c->addLayout(gridbox3);

    auto *hbigbox = new QHBoxLayout;
    hbigbox->addLayout(vbox3a);
    hbigbox->addLayout(vbox3b);
    hbigbox->addLayout(vbox3c);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    applybtn = new QPushButton(QStringLiteral("Apply"));
    applybtn->setObjectName(QStringLiteral("applybtn"));
    connect(applybtn, &QPushButton::clicked, this, [this] { guarded([this] { applyClicked(); }); });
    // Enabled by the slots that change an option, and disabled again on showing, after Apply and
    // after a copy.
    applybtn->setEnabled(false);
    auto *hbox3 = new QHBoxLayout;
    hbox3->addWidget(buttons);
    hbox3->addWidget(applybtn);

    statusbar1 = new QStatusBar;
    statusbar1->setObjectName(QStringLiteral("statusbar1"));
    labpsize = namedLabel("labpsize");
    labrecgridspace = namedLabel("labrecgridspace");
    statusbar1->addWidget(labpsize);
    statusbar1->addWidget(labrecgridspace);
    auto *hbox4 = new QHBoxLayout;
    hbox4->addWidget(statusbar1);
    statusbar2 = new QStatusBar;
    statusbar2->setObjectName(QStringLiteral("statusbar2"));
    labhvscale = namedLabel("labhvscale");
    labnumhgrid = namedLabel("labnumhgrid");
    labnumvgrid = namedLabel("labnumvgrid");
    statusbar2->addWidget(labhvscale);
    statusbar2->addWidget(labnumhgrid);
    statusbar2->addWidget(labnumvgrid);
    auto *hbox5 = new QHBoxLayout;
    hbox5->addWidget(statusbar2);
    statusbar1->setSizeGripEnabled(false);
    statusbar2->setSizeGripEnabled(false);

    auto *vmainbox = new QVBoxLayout;
    vmainbox->addWidget(mainWindow);
    vmainbox->addLayout(vbox1);
    vmainbox->addLayout(hbigbox);
    vmainbox->addLayout(hbox4);
    vmainbox->addLayout(hbox5);
    vmainbox->addLayout(hbox3);
    setLayout(vmainbox);
    // Measured now that the controls carry the dialog's font.
    for (QGridLayout *grid : {gridbox2a, gridbox2b, gridbox2c, gridbox3})
        stretchByMinimumWidth(grid);
    stretchByMinimumWidth(hbigbox);

    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QStringLiteral(":sectionlayout-64.png")));
    center();
}

void PageLayoutDialog::center()
{
    centerOnPrimaryScreen(this);
}

// Runs an action for a slot or event and turns an exception into a warning box, since none may
// pass through Qt's event loop. The result is true only when the action ran to its end. What the
// action had already changed before it threw stays changed. The QuilletError clause has to come
// first, or the general one would catch those errors and their own message would be lost.
bool PageLayoutDialog::guarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const QuilletError &e) {
        dialogs().warning(this, kTitle, e.message());
    } catch (const std::exception &e) {
        dialogs().warning(this, kTitle, QString::fromUtf8(e.what()));
    }
    return false;
}

// The one way to the record for the slots and the layout. A missing record becomes an exception
// here, so callers have to run inside guarded, as the connections and showEvent do.
RecordType &PageLayoutDialog::options() const
{
    if (!m_sectopts)
        throw InvalidValueError(QStringLiteral("The section options are not set."));
    return *m_sectopts;
}

// The index is taken in 64 bits and narrowed only after the range check, so a huge stored count
// cannot wrap round to a valid entry. A stored count of 0 arrives as -1, and 301 arrives as 300 in
// a box of 300 entries; both leave the box without a choice.
void PageLayoutDialog::selectIndex(QComboBox *box, qint64 index)
{
    // An index outside the entries leaves the box without a current entry.
    box->setCurrentIndex(index >= 0 && index < box->count() ? int(index) : -1);
}

// The box has only a Close button and its answer is ignored: the overlap is told to the user and
// does not stop the layout.
void PageLayoutDialog::warningOverlap(const QString &message)
{
    dialogs().question(this, QStringLiteral("Warning"), message, QMessageBox::Close);
}

void PageLayoutDialog::titleBlockChanged()
{
    // The option counts from 2: the first entry, index 0, is stored as 2 and the fourth as 5.
    // showEvent takes the same 2 off again, so the two have to change together.
    options().setValue(QStringLiteral("SelectedTBlock"), cmbtitleblock->currentIndex() + 2);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::numRowsActivated()
{
    // The number is read from the entry's text, so index 2, the entry "3", stores 3.
    const qint64 rows = numtext::parseInt(cmbnumrows->itemData(cmbnumrows->currentIndex(), Qt::EditRole).toString());
    options().setValue(QStringLiteral("NumSectionRows"), rows);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::numColsActivated()
{
    const qint64 cols = numtext::parseInt(cmbnumcols->itemData(cmbnumcols->currentIndex(), Qt::EditRole).toString());
    options().setValue(QStringLiteral("NumSectionColumns"), cols);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::leftHozGridDistActivated(int index)
{
    // Stores a count of grid spacings, not the distance in the label. With a spacing of 2.5 m the
    // entry for 20 m has index 7 and stores 8.
    options().setValue(QStringLiteral("NumVertCLLeft"), index + 1);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::rightHozGridDistActivated(int index)
{
    options().setValue(QStringLiteral("NumVertCLRight"), index + 1);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::vertGridDistActivated(int index)
{
    // A count of spacings again: index 0 is one vertical spacing.
    options().setValue(QStringLiteral("NumHozTopBottom"), index + 1);
    applybtn->setEnabled(true);
}

// Unlike activated, this signal also comes when code changes the current entry, so filling a box
// sends the notice too.
void PageLayoutDialog::currentIndexChanged(int)
{
    emit needsaveevent(1);
}

// Compares for exact equality, which works for values picked from the same lists: 2.5 is found,
// 3.0 is not. Without a match, index and data are left at the last entry looked at, so a caller
// has to test found before using them.
PageLayoutDialog::SpacingMatch PageLayoutDialog::findIndexOfComboBoxGridSpaces(const QComboBox *cmb, double val)
{
    SpacingMatch match;
    for (int i = 0; i < cmb->count(); ++i) {
        match.index = i;
        match.data = cmb->itemData(i).toDouble();
        if (match.data == val) {
            match.found = true;
            return match;
        }
    }
    return match;
}

// Clearing loses the current entries, and the first item added to an empty box becomes current.
// Callers therefore read the old indexes before the call and select the wanted ones after it.
void PageLayoutDialog::setHozDistanceEntries(double spacing)
{
    const QList<GridDistanceEntry> entries = generateGridDistanceList(kMaxNumHGridDist, spacing);
    cmbdistcl2lt->clear();
    cmbdistcl2rt->clear();
    for (const GridDistanceEntry &e : entries) {
        cmbdistcl2lt->addItem(e.label, e.value);
        cmbdistcl2rt->addItem(e.label, e.value);
    }
}

void PageLayoutDialog::setVertDistanceEntries(double spacing)
{
    const QList<GridDistanceEntry> entries = generateGridDistanceList(kMaxNumVGridDist, spacing);
    cmbvertdist->clear();
    for (const GridDistanceEntry &e : entries)
        cmbvertdist->addItem(e.label, e.value);
}

// Moves the stored options into the boxes. The distance lists have to be rebuilt before their
// counts are selected, because rebuilding resets the current entry.
void PageLayoutDialog::fillComboboxGriddist()
{
    const RecordType &o = options();
    const double h = o.real(QStringLiteral("HozGridSpace"));
    const double v = o.real(QStringLiteral("VertGridSpace"));
    if (const SpacingMatch m = findIndexOfComboBoxGridSpaces(cmbhozgridspace, h); m.found)
        cmbhozgridspace->setCurrentIndex(m.index);
    if (const SpacingMatch m = findIndexOfComboBoxGridSpaces(cmbvertgridspace, v); m.found)
        cmbvertgridspace->setCurrentIndex(m.index);
    // Built from the record's spacing and not from the box, so a stored spacing that is not among
    // the fixed ones still gets its own distances.
    setHozDistanceEntries(h);
    setVertDistanceEntries(v);
    selectIndex(cmbnumcols, o.integer(QStringLiteral("NumSectionColumns")) - 1);
    selectIndex(cmbnumrows, o.integer(QStringLiteral("NumSectionRows")) - 1);
    selectIndex(cmbdistcl2lt, o.integer(QStringLiteral("NumVertCLLeft")) - 1);
    selectIndex(cmbdistcl2rt, o.integer(QStringLiteral("NumVertCLRight")) - 1);
    selectIndex(cmbvertdist, o.integer(QStringLiteral("NumHozTopBottom")) - 1);
}

void PageLayoutDialog::hozGridSpaceActivated(int index)
{
    RecordType &o = options();
    const double newSpacing = cmbhozgridspace->itemData(index).toDouble();
    const double oldSpacing = o.real(QStringLiteral("HozGridSpace"));
    // Keeps the distance in metres while the spacing changes. Eight spacings of 2.5 m are 20 m: a
    // new spacing of 5 m gives 4, and 7.5 m gives 2, the largest whole count within 20 m. At 25 m
    // the count is 0, and selectIndex then leaves the box without an entry.
    const int left = convertGridCount(cmbdistcl2lt->currentIndex() + 1, oldSpacing, newSpacing, kMaxNumHGridDist);
    const int right = convertGridCount(cmbdistcl2rt->currentIndex() + 1, oldSpacing, newSpacing, kMaxNumHGridDist);
    std::cout << "Horizontal grid spacing " << numtext::repr(oldSpacing).toStdString() << " m. -> "
              << numtext::repr(newSpacing).toStdString() << " m.\n"
              << "Grid count left " << left << ", right " << right << std::endl;
    // Only now may the lists be rebuilt, since both counts above were read from the boxes' current
    // entries.
    setHozDistanceEntries(newSpacing);
    o.setValue(QStringLiteral("NumVertCLLeft"), left);
    o.setValue(QStringLiteral("NumVertCLRight"), right);
    selectIndex(cmbdistcl2lt, left - 1);
    selectIndex(cmbdistcl2rt, right - 1);
    labnumhgrid->setText(hozGridText(left, right));
    // Written after the conversion, which needs the old spacing still in the record.
    o.setValue(QStringLiteral("HozGridSpace"), newSpacing);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::vertGridSpaceActivated(int index)
{
    RecordType &o = options();
    const double newSpacing = cmbvertgridspace->itemData(index).toDouble();
    const double oldSpacing = o.real(QStringLiteral("VertGridSpace"));
    // The vertical twin of the conversion above, with one count and a limit of 100. Sixty spacings
    // of 2 m changed to 0.5 m would need 240, so the count stops at 100, which is 50 m.
    const int count = convertGridCount(cmbvertdist->currentIndex() + 1, oldSpacing, newSpacing, kMaxNumVGridDist);
    setVertDistanceEntries(newSpacing);
    o.setValue(QStringLiteral("NumHozTopBottom"), count);
    selectIndex(cmbvertdist, count - 1);
    labnumvgrid->setText(vertGridText(count));
    o.setValue(QStringLiteral("VertGridSpace"), newSpacing);
    applybtn->setEnabled(true);
}

void PageLayoutDialog::writeInfoLabels()
{
    const RecordType &o = options();
    labpsize->setText(QStringLiteral("Paper size (Width x Height) : %1 x %2. mm.")
                          .arg(numtext::fixed(m_papersize.width(), 0, 3),
                               numtext::fixed(m_papersize.height(), 0, 3)));
    const double hozScale = o.real(QStringLiteral("HozScale"));
    const double vertScale = o.real(QStringLiteral("VertScale"));
    // A hundredth of the scale in metres is 10 mm on paper: at 1 : 500 the advice is 5 m.
    labrecgridspace->setText(
        QStringLiteral(" Recommend Horizontal grid space : %1 m., Vertical grid space : %2 m.")
            .arg(numtext::fixed(hozScale / 100.0, 1, 4), numtext::fixed(vertScale / 100.0, 1, 3)));
    labhvscale->setText(QStringLiteral("Horizontal scale 1 : %1, Vertical scale 1 : %2 ")
                            .arg(numtext::fixed(hozScale, 0, 5), numtext::fixed(vertScale, 0, 5)));
    labnumhgrid->setText(hozGridText(o.integer(QStringLiteral("NumVertCLLeft")),
                                     o.integer(QStringLiteral("NumVertCLRight"))));
    labnumvgrid->setText(vertGridText(o.integer(QStringLiteral("NumHozTopBottom"))));
}

void PageLayoutDialog::showEvent(QShowEvent *)
{
    // Each showing starts from the layout as it stands: nothing to apply yet.
    applybtn->setEnabled(false);
    // The order matters: the boxes are filled before the sheet is laid out, because layOutSheet
    // takes its counts from them. An exception skips the remaining steps, and the dialog still
    // opens after the warning.
    guarded([this] {
        selectIndex(cmbtitleblock, options().integer(QStringLiteral("SelectedTBlock")) - 2);
        // For display: the layout takes the number of sections from m_numsections, not from this
        // text.
        txttotalnumsec->setText(numtext::repr(m_numsections));
        fillComboboxGriddist();
        writeInfoLabels();
        readTBlockAndCreateSections();
    });
}

// Infinity passes the test above zero, so finiteness is checked as well. With an unusable size the
// callers leave the painter with the paper size it already had.
bool PageLayoutDialog::paperUsable() const
{
    const double w = m_papersize.width();
    const double h = m_papersize.height();
    return std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0;
}

void PageLayoutDialog::resizeEvent(QResizeEvent *)
{
    if (!pggl)
        return; // a resize delivered while the widgets are being built
    m_pgpainter->set_margin(m_margin);
    if (paperUsable())
        m_pgpainter->set_paper_size(m_papersize);
    // The canvas sets its own size again at each paint, so this value holds only until then.
    m_pgpainter->set_picture_size(pggl->frameGeometry().size());
}

// Compiles the title block first, since its size and alignment go into the computation of the
// origins. The result has no value when computeAutoSectionOrigins gives none.
std::optional<SectionLayout> PageLayoutDialog::layOutSheet()
{
    const RecordType &o = options();
    // Compiled afresh on each call, because the chosen type in the options may have changed since
    // the last one.
    m_processtbs = sheetplacement::compileTitleBlock(o, m_papersize, m_mapdict, m_projinfo);
    m_titlesize = QSizeF(m_processtbs->get_titlewidthmm(), m_processtbs->get_titleheightmm());
    m_titlealignment = m_processtbs->get_titlealignment();
    m_lineents = m_processtbs->get_lineents();

    // The options as the export reads them, with the counts the boxes show: they
    // hold the options' counts, and none for a count they have no entry for.
    SectionLayoutInput in =
        SectionLayoutInput::fromOptions(o, m_papersize, m_titlesize, m_titlealignment, m_numsections);
    // A box without a current entry counts as 0 rather than having its empty text parsed.
    const auto shown = [](const QComboBox *box) {
        return box->currentIndex() >= 0 ? int(numtext::parseInt(box->currentText())) : 0;
    };
    in.rows = shown(cmbnumrows);
    in.cols = shown(cmbnumcols);
    // These three are indexes, not counts like rows and cols: 0 stands for one spacing and -1 for
    // no entry.
    in.idxlt = cmbdistcl2lt->currentIndex();
    in.idxrt = cmbdistcl2rt->currentIndex();
    in.idxvt = cmbvertdist->currentIndex();
    in.gaps = m_gaps;
    return computeAutoSectionOrigins(in);
}

// Gives false when the paper size is unusable or no layout results, and m_layout then keeps the
// former layout. true means that a layout was stored, even if there was nothing to draw.
bool PageLayoutDialog::readTBlockAndCreateSections()
{
    m_pgpainter->set_margin(m_margin);
    m_pgpainter->set_picture_size(pggl->frameGeometry().size());
    if (!paperUsable())
        return false;
    m_pgpainter->set_paper_size(m_papersize);

    std::optional<SectionLayout> layout = layOutSheet();
    if (!layout)
        return false;

    m_hozoverlap = layout->hozoverlap;
    m_vertoverlap = layout->vertoverlap;
    const QString message = layout->overlapMessage();
    // The slot runs inside this call, so the user has closed the warning before the new layout is
    // stored and drawn. Overlapping sections are kept all the same.
    if (!message.isEmpty())
        m_overlapevent->emitOverlapSignal(message);
    m_layout = std::move(layout);

    const QList<ACadLineEntity> seclineents = createSectionLines(*m_layout, m_numsections, m_gaps);
    // The title block and the sections are handed over together or not at all, so the preview does
    // not mix a new set with an old one.
    if (!seclineents.isEmpty() && !m_lineents.isEmpty()) {
        m_pgpainter->set_tblineents(m_lineents);
        m_pgpainter->set_seclineents(seclineents);
        pggl->repaint();
    }
    return true;
}

void PageLayoutDialog::applyClicked()
{
    bool complete = false;
    // Both tests are needed: guarded gives false after an exception, while complete stays false
    // when the layout failed without one. Either way Apply remains enabled for another try.
    if (!guarded([this, &complete] { complete = readTBlockAndCreateSections(); }) || !complete)
        return;
    const auto answer = dialogs().question(
        this, QStringLiteral("Copy coordinates"),
        QStringLiteral("Do you want to copy section layout coordinates to Typical/Existing ground section."),
        QMessageBox::Ok | QMessageBox::Cancel);
    // After Cancel in this question the new choices stay in the record but nothing is sent, and
    // the saved options are not taken anew, so cancelling the dialog still brings the old ones
    // back.
    if (answer == QMessageBox::Ok)
        copySectionLayoutCoordinatesToPaper();
    applybtn->setEnabled(false);
}

void PageLayoutDialog::copySectionLayoutCoordinatesToPaper()
{
    // Nothing to send until a refresh has laid the sections out.
    if (!m_layout)
        return;
    // Rows and columns come from the layout and not from the boxes, so they fit the origins sent
    // with them.
    emit updatsectioncoors(m_layout->rows, m_layout->cols, m_layout->orgcls);
    // The sections now follow these choices: Cancel keeps them as it keeps the copy.
    m_restoreOnCancel->retake();
    applybtn->setEnabled(false);
}
