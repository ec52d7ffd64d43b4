/*
 * Builds the four-page dialog for the section options record and the top grid elevations, and
 * carries values both ways. setValues() remembers the record and fills the controls from it;
 * getValues() writes the controls back into that record and the elevations into the caller's
 * section list. accept() only checks the entries, so the record holds them once getValues() has
 * run. The controls report changes through needsaveevent, whether the user or the code changed
 * them. The pages are built in order, because later ones use widgets made by earlier ones.
 */
#include "settings/sectionsettings.h"

#include "base/numtext.h"
#include "settings/settopelevgridwidget.h"
#include "table/celleditingtable.h"
#include "table/editcolumndoubledelegate.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/restoreoncancel.h"
#include "ui/storecommand.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

const QString DialogTitle = QStringLiteral("Section settings");

// The tab bar's look for each screen ratio step.
const char *const TabStyleSheets[] = {
    "QTabWidget::tab-bar { left: 5px; }\n"
    "QTabBar::tab { padding: 10px; height: 18px; width: 160px; }\n"
    "QTabBar::tab:selected { font: bold; }",
    "QTabWidget::tab-bar { left: 8px; }\n"
    "QTabBar::tab { padding: 8px; height: 20px; width: 220px; }\n"
    "QTabBar::tab:selected { font: bold; }",
    "QTabWidget::tab-bar { left: 10px; }\n"
    "QTabBar::tab { padding: 20px; height: 20px; width: 340px; }\n"
    "QTabBar::tab:selected { font: bold; }",
};

// The field's number, or nothing when it holds no value or no number. A field with
// no value counts neither as 0 nor as -1.
std::optional<double> numberField(const RecordType &opts, const char *name)
{
    const QString field = QLatin1String(name);
    if (!opts.has(field))
        return std::nullopt;
    const QVariant value = opts.value(field);
    if (!numtext::isNumber(value))
        return std::nullopt;
    return value.toDouble();
}

// False for a field with no value or no number, so the caller's other branch decides: in
// setPage1() a missing GridLineType selects the dotted line.
bool fieldEquals(const RecordType &opts, const char *name, double code)
{
    const std::optional<double> value = numberField(opts, name);
    return value && *value == code;
}

// The value as the line edits show it: the shortest text that reads back the same,
// a real keeping its ".0", a whole number without it. Nothing for no value.
std::optional<QString> fieldText(const RecordType &opts, const char *name)
{
    const QString field = QLatin1String(name);
    if (!opts.has(field) || !numtext::isNumber(opts.value(field)))
        return std::nullopt;
    return numtext::str(opts.value(field));
}

// The finite test is separate because text such as "inf" or "nan" may parse as a number.
std::optional<double> finiteNumber(const QString &text)
{
    double value = 0.0;
    if (numtext::tryParseFloat(text, &value) && std::isfinite(value))
        return value;
    return std::nullopt;
}

// Scales and the interval distance divide in the drawing: only a finite number
// above 0 is taken.
std::optional<double> positiveNumber(const QString &text)
{
    const std::optional<double> value = finiteNumber(text);
    if (value && *value > 0.0)
        return value;
    return std::nullopt;
}

// The combo box index of a decimals value 1 to 3; -1 (no current item) otherwise.
int decimalsIndex(const std::optional<double> &value)
{
    // The items read "1", "2" and "3", so 3 gives index 2, and getValuesPage1() adds the 1 back. A
    // value such as 2.5 or 4 selects nothing.
    if (value && (*value == 1.0 || *value == 2.0 || *value == 3.0))
        return int(*value) - 1;
    return -1;
}

// The pictures are large drawings shown small: each is decoded and scaled once per
// box size. Images, unlike pixmaps, may outlive the application object.
QImage scaledPicture(const QString &path, const QSize &box)
{
    static QHash<QString, QImage> scaled;
    // The box is part of the key, so one picture asked for at two sizes is kept twice. The hash
    // has no lock; calls have to come from one thread.
    const QString key = path + u'@' + numtext::repr(box.width()) + u'x' + numtext::repr(box.height());
    auto found = scaled.find(key);
    if (found == scaled.end())
        found = scaled.insert(key, QImage(path).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return *found;
}

// A label showing one of the pictures. Decoding them costs more than building the
// rest of the dialog, which is made with the main window and often never shown: until
// the label is first painted it holds a blank picture of the same size, read from the
// file's header.
class PictureLabel : public QLabel
{
public:
    // The blank is scaled by the same rule as the real picture, so the layout does not move when
    // the picture arrives. A 500 by 250 drawing in a box of 250 takes 250 by 125 both times.
    PictureLabel(QWidget *parent, const QString &path, const QSize &box) : QLabel(parent), m_path(path), m_box(box)
    {
        QPixmap blank(QImageReader(path).size().scaled(box, Qt::KeepAspectRatio));
        blank.fill(Qt::transparent);
        setPixmap(blank);
    }

protected:
    // The path doubles as the flag for "not loaded yet". Clearing it makes later paints, including
    // one that setPixmap() itself asks for, go straight to the label's own painting.
    void paintEvent(QPaintEvent *event) override
    {
        if (!m_path.isEmpty()) {
            setPixmap(QPixmap::fromImage(scaledPicture(m_path, m_box)));
            m_path.clear();
        }
        QLabel::paintEvent(event);
    }

private:
    QString m_path;
    QSize m_box;
};

QLabel *pictureLabel(QWidget *page, const QString &path, const QSize &box)
{
    return new PictureLabel(page, path, box);
}

// Keeps a tab page while the cell editor of its table holds a number the cell will not
// take: a click or a wheel turn on the tab bar that would leave the page takes what is
// typed first, as OK does, and the page stays, its editor open and the limits said
// there, when the cell refuses it. Leaving would hide the editor, and with it the only
// place that can say why.
class KeepPageWhileRefused : public QObject
{
public:
    // The tab widget is the parent and so deletes this filter; no caller has to keep the pointer.
    KeepPageWhileRefused(QTabWidget *tabs, QWidget *page, CellEditingTable *table)
        : QObject(tabs), m_tabs(tabs), m_page(page), m_table(table)
    {
        tabs->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only input is looked at: other events reach the tab bar while the tab widget
        // is being destroyed.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::Wheel)
            return false;
        // The order matters: takeOpenEdit() stores what is typed, so it may run only once the
        // event is known to be one that could leave this page.
        if (m_tabs->currentWidget() != m_page || !mayLeave(event))
            return false;
        // Returning true swallows the event, so the tab bar does not see the click and the page
        // stays. An edit that was taken lets the event through.
        return !m_table->takeOpenEdit();
    }

private:
    // A wheel turn counts as leaving without a look at its direction. A press counts only with the
    // left button on another tab; tabAt() gives -1 beside the tabs.
    bool mayLeave(const QEvent *event) const
    {
        if (event->type() == QEvent::Wheel)
            return true;
        const auto *press = static_cast<const QMouseEvent *>(event);
        const int tab = m_tabs->tabBar()->tabAt(press->position().toPoint());
        return press->button() == Qt::LeftButton && tab >= 0 && tab != m_tabs->currentIndex();
    }

    QTabWidget *m_tabs;
    QWidget *m_page;
    CellEditingTable *m_table;
};

// The validator uses the C locale, so the decimal sign is a point on any system, and "1,000" is
// not accepted. While the text is not acceptable the field sends no editingFinished, so
// storeFieldText() is not reached, yet the text can stay in the field. That is why accept() tests
// the text again.
QLineEdit *scaleEdit(QWidget *page, const QString &name, double top, const QFont &font)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setFont(font);
    auto *validator = new QDoubleValidator(1, top, 1, edit);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(c);
    edit->setValidator(validator);
    return edit;
}

} // namespace

// The record is kept by pointer and must live as long as the dialog, or until setValues() names
// another. No values are loaded here; the controls wait for initVariables() or setValues().
// createTabs() has to come first because the page functions put their widgets on its pages, and
// page 4 reads a radio button that page 1 makes.
SectionSettingsDialog::SectionSettingsDialog(RecordType &sectopts, const CrossSectionList &gsections,
                                             double ratio)
    : QDialog(nullptr), m_sectops(&sectopts), m_gsections(gsections), m_undoStack(new QUndoStack(this))
{
    setObjectName(QStringLiteral("SectionSettingsDialog"));
    m_undoStack->setObjectName(QStringLiteral("undoStack"));
    resize(scaledPixels(650, ratio), scaledPixels(400, ratio));
    setWindowTitle(DialogTitle);
    const QFont font = programFont();
    setFont(font);

    createTabs(ratio, font);
    initUIPage1(font);
    initUIPage2(ratio, font);
    initUIPage3(ratio, font);
    initUIPage4(ratio, font);
    // Where each top grid elevation came from is kept beside its cell: it goes back
    // with the cells.
    new RestoreOnCancel(this, [this]() -> RestoreOnCancel::Restorer {
        return [this, kept = gridtable->origins()] { gridtable->restoreOrigins(kept); };
    });

    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QString icon = iconPathForRatio(QStringLiteral("xsection-setting"), ratio);
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    center();
}

SectionSettingsDialog::~SectionSettingsDialog() = default;

// Sets tab_widget and the pointers tab1 to tab4, on which the four page functions build.
void SectionSettingsDialog::createTabs(double ratio, const QFont &font)
{
    tab_widget = new QTabWidget(this);
    tab_widget->setObjectName(QStringLiteral("tab_widget"));
    tab_widget->setFont(font);
    // The step is the index into the style sheets, so it must stay within that array. A ratio
    // without a step keeps the default look.
    if (const std::optional<int> step = ratioStep(ratio))
        tab_widget->setStyleSheet(QLatin1String(TabStyleSheets[*step]));
    // The fixed tab widths are wider than the dialog at the smallest ratio: the window
    // widens to show every tab whole rather than scroll them under arrow buttons.
    tab_widget->setUsesScrollButtons(false);

    // The order of the rows is the order of the tabs from left to right.
    const struct {
        QWidget **page;
        const char *name;
        const char *caption;
    } pages[] = {{&tab1, "tab1", "General"},
                 {&tab2, "tab2", "Offset/Elevation format"},
                 {&tab3, "tab3", "Grid datum postfix/prefix"},
                 {&tab4, "tab4", "Top grid elevation"}};
    for (const auto &page : pages) {
        *page.page = new QWidget;
        (*page.page)->setObjectName(QLatin1String(page.name));
        tab_widget->addTab(*page.page, QLatin1String(page.caption));
    }
}

// The General tab, and the dialog's frame: the tabs above the OK and Cancel buttons.
void SectionSettingsDialog::initUIPage1(const QFont &font)
{
    // The member is taken by reference, so the dialog's pointer is set before the signal is
    // connected and the handlers can rely on it.
    auto radio = [&](QRadioButton *&member, const char *name, const char *caption) {
        member = new QRadioButton(QLatin1String(caption), tab1);
        member->setObjectName(QLatin1String(name));
        member->setFont(font);
        connect(member, &QRadioButton::toggled, this, &SectionSettingsDialog::radioToggled);
    };
    auto group = [&](const char *caption) {
        auto *box = new QGroupBox(QLatin1String(caption), tab1);
        box->setFont(font);
        return box;
    };
    auto label = [&](const char *caption) {
        auto *l = new QLabel(QLatin1String(caption), tab1);
        l->setFont(font);
        return l;
    };
    // Makes no connection itself; the callers connect the signals, since chkuseint needs one more
    // than the others.
    auto check = [&](QCheckBox *&member, const char *name, const char *caption) {
        member = new QCheckBox(QLatin1String(caption), tab1);
        member->setObjectName(QLatin1String(name));
        member->setFont(font);
    };

    QGroupBox *grpsurveytype = group("Survey type");
    radio(radlandsurvey, "radlandsurvey", "Land Survey");
    radio(radhysurvey, "radhysurvey", "Hydrographic Survey");
    // The layout moves both buttons from tab1 into the group box. Radio buttons exclude one
    // another within one parent, so this is what keeps the survey pair apart from the grid line
    // pair.
    auto *vbox1 = new QVBoxLayout(grpsurveytype);
    vbox1->addWidget(radlandsurvey);
    vbox1->addWidget(radhysurvey);

    QGroupBox *grpgridtype = group("Grid line type");
    radio(radCont, "radCont", "Continuous line");
    radio(radDotted, "radDotted", "Dotted line");
    auto *vbox2 = new QVBoxLayout(grpgridtype);
    vbox2->addWidget(radCont);
    vbox2->addWidget(radDotted);

    QGroupBox *grpnumdec = group("Number of decimal");
    QLabel *labndelev = label("Number decimal of elevation");
    QLabel *labnddist = label("Number decimal of distance");
    for (auto [member, name] : {std::pair{&cmbndelev, "cmbndelev"}, std::pair{&cmbnddist, "cmbnddist"}}) {
        *member = new QComboBox(tab1);
        (*member)->setObjectName(QLatin1String(name));
        (*member)->setFont(font);
        (*member)->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // Connected after the items are in: the first item added to an empty combo box makes it
        // current, which would already report a change.
        connect(*member, &QComboBox::currentIndexChanged, this, &SectionSettingsDialog::currentIndexChanged);
    }
    auto *gridbox2 = new QGridLayout(grpnumdec);
    gridbox2->addWidget(labndelev, 0, 1);
    gridbox2->addWidget(cmbndelev, 0, 2);
    gridbox2->addWidget(labnddist, 1, 1);
    gridbox2->addWidget(cmbnddist, 1, 2);

    QGroupBox *grptxtint = group("Interval distance");
    check(chkuseint, "chkuseint", "Use interval dist to draw offset/elevation number");
    // Both signals fire on one click, so a tick reports the change twice. Only the toggled handler
    // also enables or disables the distance field.
    connect(chkuseint, &QCheckBox::toggled, this, &SectionSettingsDialog::toggledUseIntDist);
    connect(chkuseint, &QCheckBox::stateChanged, this, &SectionSettingsDialog::stateChanged);
    QLabel *labintdist = label("Interval distance : ");
    editintdist = new QLineEdit(tab1);
    editintdist->setObjectName(QStringLiteral("editintdist"));
    editintdist->setFont(font);
    connect(editintdist, &QLineEdit::editingFinished, this, &SectionSettingsDialog::storeFieldText);
    QLabel *labunit = label("m.");
    auto *vbox4 = new QVBoxLayout(grptxtint);
    vbox4->addWidget(chkuseint);
    auto *hbox3 = new QHBoxLayout;
    hbox3->addWidget(labintdist);
    hbox3->addWidget(editintdist);
    hbox3->addWidget(labunit);
    vbox4->addLayout(hbox3);

    QGroupBox *grphvscale = group("Scale");
    QLabel *labhscale = label("Horizontal scale (H)  1 : ");
    edithscale = scaleEdit(tab1, QStringLiteral("edithscale"), 50000, font);
    QLabel *labvscale = label("Vertical scale (V)  1 : ");
    editvscale = scaleEdit(tab1, QStringLiteral("editvscale"), 1000, font);
    for (QLineEdit *edit : {edithscale, editvscale}) {
        connect(edit, &QLineEdit::editingFinished, this, &SectionSettingsDialog::storeFieldText);
        // textChanged comes with each keystroke and with setText(), so the exaggeration follows
        // the typing, while the undo entry waits for editingFinished.
        connect(edit, &QLineEdit::textChanged, this, &SectionSettingsDialog::textChangedScale);
    }
    QLabel *lblvexag = label("Vertical Exaggeration (H/V) = ");
    // The stars stand until a scale text changes or the dialog is shown with two usable scales.
    lblexag = label("***");
    lblexag->setObjectName(QStringLiteral("lblexag"));
    auto *vbox5 = new QVBoxLayout(grphvscale);
    auto *gridbox1 = new QGridLayout;
    gridbox1->addWidget(labhscale, 0, 1);
    gridbox1->addWidget(edithscale, 0, 2);
    gridbox1->addWidget(labvscale, 1, 1);
    gridbox1->addWidget(editvscale, 1, 2);
    gridbox1->addWidget(lblvexag, 2, 1);
    gridbox1->addWidget(lblexag, 2, 2);
    vbox5->addLayout(gridbox1);

    QGroupBox *grpintarea = group("Intersection and area");
    check(chkints, "chkints", "Calculate intersection between Typical and Exist ground");
    check(chkcutarea, "chkcutarea", "Calculate cut area");
    check(chkfillarea, "chkfillarea", "Calculate fill area");
    check(chktrim, "chktrim", "Trim Typical line");
    auto *vbox6 = new QVBoxLayout(grpintarea);
    for (QCheckBox *box : {chkints, chkcutarea, chkfillarea, chktrim}) {
        connect(box, &QCheckBox::stateChanged, this, &SectionSettingsDialog::stateChanged);
        vbox6->addWidget(box);
    }

    auto *vboxBigLt = new QVBoxLayout;
    for (QGroupBox *box : {grpsurveytype, grpgridtype, grpnumdec, grptxtint})
        vboxBigLt->addWidget(box);
    auto *vboxBigRt = new QVBoxLayout;
    vboxBigRt->addWidget(grphvscale);
    vboxBigRt->addWidget(grpintarea);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setFont(font);
    connect(buttons, &QDialogButtonBox::accepted, this, &SectionSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SectionSettingsDialog::reject);
    // A click on OK or Cancel leaves the keyboard where it is, so that a cell editor
    // still open is there for OK to take or refuse; Tab still reaches the buttons.
    for (QAbstractButton *button : buttons->buttons())
        button->setFocusPolicy(Qt::TabFocus);

    auto *p1_vbox1 = new QVBoxLayout(tab1);
    auto *hboxBigLR = new QHBoxLayout;
    hboxBigLR->addLayout(vboxBigLt);
    hboxBigLR->addLayout(vboxBigRt);
    p1_vbox1->addLayout(hboxBigLR);

    // Setting this layout on the dialog also places the tab widget, which createTabs() made but
    // did not lay out.
    auto *mainvbox = new QVBoxLayout(this);
    mainvbox->addWidget(tab_widget);
    auto *hboxbtn = new QHBoxLayout;
    hboxbtn->addWidget(buttons);
    mainvbox->addLayout(hboxbtn);
}

// Each button stands at its row and column with its picture one column to the right, so types 1
// and 2 share the first row and type 3 lies below type 1.
void SectionSettingsDialog::initUIPage2(double ratio, const QFont &font)
{
    const int side = scaledPixels(250, ratio);
    const struct {
        QRadioButton **member;
        const char *name;
        const char *caption;
        const char *picture;
        int row, column;
    } choices[] = {{&radoselevtype1, "radoselevtype1", "Type 1", ":oselevtype_a.png", 0, 1},
                   {&radoselevtype2, "radoselevtype2", "Type 2", ":oselevtype_b.png", 0, 3},
                   {&radoselevtype3, "radoselevtype3", "Type 3", ":oselevtype_c.png", 1, 1}};
    auto *gridbox1 = new QGridLayout;
    int n = 1;
    for (const auto &choice : choices) {
        auto *button = new QRadioButton(QLatin1String(choice.caption), tab2);
        button->setObjectName(QLatin1String(choice.name));
        button->setFont(font);
        connect(button, &QRadioButton::toggled, this, &SectionSettingsDialog::radioToggled);
        *choice.member = button;
        QLabel *picture = pictureLabel(tab2, QLatin1String(choice.picture), QSize(side, side));
        // Gives lblimg1 to lblimg3. Page 3 uses the names lblimg1 and lblimg2 again, so a search
        // by object name has to start from the page.
        picture->setObjectName(QStringLiteral("lblimg%1").arg(n++));
        gridbox1->addWidget(button, choice.row, choice.column);
        gridbox1->addWidget(picture, choice.row, choice.column + 1);
    }
    auto *p2_vbox1 = new QVBoxLayout(tab2);
    p2_vbox1->addLayout(gridbox1);
}

// The three choices share tab3 as their parent and so exclude one another. Each has its own
// handler, which switches the text fields to match.
void SectionSettingsDialog::initUIPage3(double ratio, const QFont &font)
{
    const int side = scaledPixels(240, ratio);
    raddontuse = new QRadioButton(QStringLiteral("Don't use"), tab3);
    raddontuse->setObjectName(QStringLiteral("raddontuse"));
    raddontuse->setFont(font);
    connect(raddontuse, &QRadioButton::toggled, this, &SectionSettingsDialog::toggledDontUse);

    radprefix = new QRadioButton(QStringLiteral("Use prefix to indicate zero datum"), tab3);
    radprefix->setObjectName(QStringLiteral("radprefix"));
    radprefix->setFont(font);
    connect(radprefix, &QRadioButton::toggled, this, &SectionSettingsDialog::toggledPrefix);

    // The rest of the page keeps the application's own font.
    const QFont plainFont;
    editprefix = new QLineEdit(tab3);
    editprefix->setObjectName(QStringLiteral("editprefix"));
    editprefix->setFont(plainFont);
    QLabel *lblimg1 = pictureLabel(tab3, QStringLiteral(":prefix_gridelev.png"), QSize(side, side));
    lblimg1->setObjectName(QStringLiteral("lblimg1"));

    radpostfix = new QRadioButton(QStringLiteral("Use postfix to indicate zero datum"), tab3);
    radpostfix->setObjectName(QStringLiteral("radpostfix"));
    radpostfix->setFont(plainFont);
    connect(radpostfix, &QRadioButton::toggled, this, &SectionSettingsDialog::toggledPostfix);
    editpostfix = new QLineEdit(tab3);
    editpostfix->setObjectName(QStringLiteral("editpostfix"));
    editpostfix->setFont(plainFont);
    QLabel *lblimg2 = pictureLabel(tab3, QStringLiteral(":postfix_gridelev.png"), QSize(side, side));
    lblimg2->setObjectName(QStringLiteral("lblimg2"));

    auto *gridbox = new QGridLayout;
    gridbox->addWidget(raddontuse, 0, 1);
    gridbox->addWidget(radprefix, 1, 1);
    gridbox->addWidget(editprefix, 1, 2);
    gridbox->addWidget(lblimg1, 1, 3);
    gridbox->addWidget(radpostfix, 2, 1);
    gridbox->addWidget(editpostfix, 2, 2);
    gridbox->addWidget(lblimg2, 2, 3);
    auto *p3_vbox1 = new QVBoxLayout(tab3);
    p3_vbox1->addLayout(gridbox);
}

void SectionSettingsDialog::initUIPage4(double ratio, const QFont &font)
{
    btnauto = new QPushButton(QStringLiteral("Automatic set top grid elevation"), tab4);
    btnauto->setObjectName(QStringLiteral("btnauto"));
    btnauto->setFont(font);
    connect(btnauto, &QPushButton::clicked, this, &SectionSettingsDialog::clickedAutoTopGrid);
    btnauto->setFixedWidth(scaledPixels(240, ratio));
    btnauto->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    gridtable = new SetTopElevGridWidget(tab4, ratio, font);
    gridtable->setObjectName(QStringLiteral("gridtable"));
    // Column 3 takes numbers from -10000 to 10000 with at most one decimal.
    gridtable->setItemDelegate(
        new EditColumnDoubleDelegate(SetTopElevGridWidget::TopGridColumn, -10000, 10000, 1, this));
    // The automatic top grid depends on which way the values grow.
    gridtable->setHydrographic(radhysurvey->isChecked());
    connect(radhysurvey, &QRadioButton::toggled, gridtable, &SetTopElevGridWidget::setHydrographic);
    connect(gridtable, &SetTopElevGridWidget::topGridTyped, this, &SectionSettingsDialog::noteChosenTopGrid);
    // Needs the finished tab widget, page and table; the tab widget owns it.
    new KeepPageWhileRefused(tab_widget, tab4, gridtable);

    auto *lblexample = new QLabel(QStringLiteral("Ex. 300.0 m. is top grid elevation. ==>"), tab4);
    lblexample->setObjectName(QStringLiteral("lblexample"));
    QLabel *lblimg = pictureLabel(tab4, QStringLiteral(":topgrid_elev.png"),
                                  QSize(scaledPixels(306, ratio), scaledPixels(155, ratio)));
    lblimg->setObjectName(QStringLiteral("lblimg"));

    auto *vbox = new QVBoxLayout;
    auto *hboxButton = new QHBoxLayout;
    hboxButton->addWidget(btnauto);
    vbox->addLayout(hboxButton);
    vbox->addWidget(gridtable);
    auto *hboxExample = new QHBoxLayout;
    hboxExample->addWidget(lblexample);
    hboxExample->addWidget(lblimg);
    vbox->addLayout(hboxExample);
    auto *p4_vbox1 = new QVBoxLayout(tab4);
    p4_vbox1->addLayout(vbox);
}

void SectionSettingsDialog::center()
{
    centerOnPrimaryScreen(this);
}

// Index 2 is the item "3", so both decimals start at three, and the scales of 1000 and 100 give an
// exaggeration of 10. The signals are live, so each control that really changes reports it. The
// check boxes and the interval distance keep their state.
void SectionSettingsDialog::initVariables()
{
    radlandsurvey->setChecked(true);
    radDotted->setChecked(true);
    cmbndelev->setCurrentIndex(2);
    cmbnddist->setCurrentIndex(2);
    edithscale->setText(QStringLiteral("1000"));
    editvscale->setText(QStringLiteral("100"));
    radoselevtype2->setChecked(true);
    raddontuse->setChecked(true);
}

// Keeps the address of opts, which getValues() later writes to, so the record must still exist
// then. Page 1 comes with a possible write to the record; pages 2 and 3 only read it.
void SectionSettingsDialog::setValues(RecordType &opts, const CrossSectionList &gsections)
{
    m_sectops = &opts;
    m_gsections = gsections;
    setPage1(*m_sectops);
    setPage2(*m_sectops);
    setPage3(*m_sectops);
    setGroundValues(m_gsections);
}

// The nested calls run from the inside out, page 1 first, and each passes on the same record.
// Texts that give no usable number are skipped and leave the old value in the record, so this
// belongs after an accepted dialog.
SectionSettingsValues SectionSettingsDialog::getValues(CrossSectionList &gsections)
{
    RecordType &opts = getValuesPage3(getValuesPage2(getValuesPage1(*m_sectops)));
    m_gsections = gsections;
    CrossSectionList &sections = getValuesPage4(gsections);
    return {opts, sections};
}

// Fills the table and leaves m_gsections alone; setValues() stores the list before it calls this,
// whereas updateGroundRows() stores it itself.
void SectionSettingsDialog::setGroundValues(const CrossSectionList &gsections)
{
    gridtable->setGroundValues(gsections);
}

void SectionSettingsDialog::updateGroundRows(const CrossSectionList &gsections)
{
    m_gsections = gsections;
    gridtable->updateGroundRows(gsections);
}

void SectionSettingsDialog::setTypicalValues(const CrossSectionList &tsections)
{
    gridtable->setTypicalValues(tsections);
}

void SectionSettingsDialog::clearGroundValues()
{
    gridtable->clearGroundValues();
}

// The fill runs with the signals live: every control it changes reports as if the
// user had changed it.
void SectionSettingsDialog::setPage1(RecordType &opts)
{
    // Only 0 selects the land survey. Any other number, and a field without a value, selects the
    // hydrographic one, for which getValuesPage1() writes -1.
    const std::optional<double> survey = numberField(opts, "SurveyType");
    (survey && *survey == 0.0 ? radlandsurvey : radhysurvey)->setChecked(true);
    (fieldEquals(opts, "GridLineType", 0.0) ? radCont : radDotted)->setChecked(true);

    // 0x2020: two blank bytes of the old binary file's field.
    for (const char *name : {"NumDecimalElev", "NumDecimalDist"}) {
        // The 3 goes into the record itself, which is why this function takes it non-const. The
        // boxes below read the field again and so show the item "3".
        if (fieldEquals(opts, name, 8224.0))
            opts.setValue(QLatin1String(name), qlonglong(3));
    }
    cmbndelev->setCurrentIndex(decimalsIndex(numberField(opts, "NumDecimalElev")));
    cmbnddist->setCurrentIndex(decimalsIndex(numberField(opts, "NumDecimalDist")));

    // Only 0 turns the interval off, so a missing field counts as on. The distance field is
    // enabled or disabled here directly, because setChecked() sends no toggled signal when the box
    // already has that state.
    if (!fieldEquals(opts, "UseIntervalText", 0.0)) {
        chkuseint->setChecked(true);
        editintdist->setEnabled(true);
        if (const std::optional<QString> text = fieldText(opts, "IntervalDist"))
            editintdist->setText(*text);
    } else {
        chkuseint->setChecked(false);
        editintdist->setEnabled(false);
    }

    // A scale without a number leaves the text that was there before, which may come from a record
    // shown earlier.
    if (const std::optional<QString> text = fieldText(opts, "HozScale"))
        edithscale->setText(*text);
    if (const std::optional<QString> text = fieldText(opts, "VertScale"))
        editvscale->setText(*text);

    // The record marks a ticked box with -1. A field holding 1, like a missing one, shows as
    // unticked.
    chkints->setChecked(fieldEquals(opts, "CalcInt", -1.0));
    chkcutarea->setChecked(fieldEquals(opts, "CalcPlotAreaCut", -1.0));
    chkfillarea->setChecked(fieldEquals(opts, "CalcPlotAreaFill", -1.0));
    chktrim->setChecked(fieldEquals(opts, "TrimTypical", -1.0));
}

// Codes 0, 1 and 2 stand for types 1, 2 and 3. With any other value, or none, the choice made
// before stays.
void SectionSettingsDialog::setPage2(const RecordType &opts)
{
    if (fieldEquals(opts, "UseOffsetElevFormat", 0.0))
        radoselevtype1->setChecked(true);
    else if (fieldEquals(opts, "UseOffsetElevFormat", 1.0))
        radoselevtype2->setChecked(true);
    else if (fieldEquals(opts, "UseOffsetElevFormat", 2.0))
        radoselevtype3->setChecked(true);
}

// Loads only the text that is in use; the other field keeps what it showed and is disabled. The
// enabled states are set here as well as in the handlers, which do not run when the button was
// already checked. An unknown code changes nothing.
void SectionSettingsDialog::setPage3(const RecordType &opts)
{
    const QString prefixField = QStringLiteral("PrefixText");
    const QString postfixField = QStringLiteral("PostfixText");
    if (fieldEquals(opts, "UsePostPrefix", 0.0)) {
        raddontuse->setChecked(true);
        editpostfix->setEnabled(false);
        editprefix->setEnabled(false);
    } else if (fieldEquals(opts, "UsePostPrefix", 1.0)) {
        radprefix->setChecked(true);
        editprefix->setEnabled(true);
        if (opts.has(prefixField))
            editprefix->setText(numtext::str(opts.value(prefixField)));
        editpostfix->setEnabled(false);
    } else if (fieldEquals(opts, "UsePostPrefix", 2.0)) {
        radpostfix->setChecked(true);
        editpostfix->setEnabled(true);
        if (opts.has(postfixField))
            editpostfix->setText(numtext::str(opts.value(postfixField)));
        editprefix->setEnabled(false);
    }
}

// Writes the same codes that setPage1() reads. A pair with neither button checked leaves its field
// as it was.
RecordType &SectionSettingsDialog::getValuesPage1(RecordType &opts)
{
    if (radhysurvey->isChecked())
        opts.setValue(QStringLiteral("SurveyType"), qlonglong(-1));
    else if (radlandsurvey->isChecked())
        opts.setValue(QStringLiteral("SurveyType"), qlonglong(0));

    if (radCont->isChecked())
        opts.setValue(QStringLiteral("GridLineType"), qlonglong(0));
    else if (radDotted->isChecked())
        opts.setValue(QStringLiteral("GridLineType"), qlonglong(1));

    // The index counts from 0 and the record from 1: the item "2" has index 1 and is stored as 2.
    opts.setValue(QStringLiteral("NumDecimalElev"), qlonglong(cmbndelev->currentIndex() + 1));
    opts.setValue(QStringLiteral("NumDecimalDist"), qlonglong(cmbnddist->currentIndex() + 1));

    // Switching the interval off does not touch IntervalDist, so the old distance is still in the
    // record when the box is ticked again.
    if (chkuseint->isChecked()) {
        opts.setValue(QStringLiteral("UseIntervalText"), qlonglong(-1));
        if (const std::optional<double> interval = positiveNumber(editintdist->text()))
            opts.setValue(QStringLiteral("IntervalDist"), *interval);
    } else {
        opts.setValue(QStringLiteral("UseIntervalText"), qlonglong(0));
    }

    // Scales are stored as reals, whatever was typed: "1000" becomes 1000.0, and the field reads
    // "1000.0" when the record is next loaded.
    if (const std::optional<double> scale = positiveNumber(edithscale->text()))
        opts.setValue(QStringLiteral("HozScale"), *scale);
    if (const std::optional<double> scale = positiveNumber(editvscale->text()))
        opts.setValue(QStringLiteral("VertScale"), *scale);

    const auto flag = [](const QCheckBox *box) { return qlonglong(box->isChecked() ? -1 : 0); };
    opts.setValue(QStringLiteral("CalcInt"), flag(chkints));
    opts.setValue(QStringLiteral("CalcPlotAreaCut"), flag(chkcutarea));
    opts.setValue(QStringLiteral("CalcPlotAreaFill"), flag(chkfillarea));
    opts.setValue(QStringLiteral("TrimTypical"), flag(chktrim));
    return opts;
}

RecordType &SectionSettingsDialog::getValuesPage2(RecordType &opts)
{
    const QString field = QStringLiteral("UseOffsetElevFormat");
    if (radoselevtype1->isChecked())
        opts.setValue(field, qlonglong(0));
    else if (radoselevtype2->isChecked())
        opts.setValue(field, qlonglong(1));
    else if (radoselevtype3->isChecked())
        opts.setValue(field, qlonglong(2));
    return opts;
}

// The text of an unused choice stays in the record as it was, so switching from prefix to postfix
// does not erase PrefixText.
RecordType &SectionSettingsDialog::getValuesPage3(RecordType &opts)
{
    const QString field = QStringLiteral("UsePostPrefix");
    if (raddontuse->isChecked()) {
        opts.setValue(field, qlonglong(0));
    } else if (radprefix->isChecked()) {
        opts.setValue(field, qlonglong(1));
        opts.setValue(QStringLiteral("PrefixText"), editprefix->text());
    } else if (radpostfix->isChecked()) {
        opts.setValue(field, qlonglong(2));
        opts.setValue(QStringLiteral("PostfixText"), editpostfix->text());
    }
    return opts;
}

CrossSectionList &SectionSettingsDialog::getValuesPage4(CrossSectionList &sections)
{
    return gridtable->getValues(sections);
}

// An open cell editor comes first, because its number is not in the table until it is taken. If
// the cell refuses it, the page is brought forward and the dialog stays open.
void SectionSettingsDialog::accept()
{
    if (!gridtable->takeOpenEdit()) {
        tab_widget->setCurrentWidget(tab4);
        return;
    }
    // The interval distance counts only while its box is ticked; an unused field may hold
    // anything. The rows are tested in this order and the first failure ends the test, so the user
    // sees one message at a time.
    const struct {
        QLineEdit *field;
        bool inUse;
        const char *message;
    } checks[] = {{edithscale, true, "Horizontal scale must be a number greater than 0."},
                  {editvscale, true, "Vertical scale must be a number greater than 0."},
                  {editintdist, chkuseint->isChecked(), "Interval distance must be a number greater than 0."}};
    for (const auto &check : checks) {
        if (check.inUse && !positiveNumber(check.field->text())) {
            dialogs().warning(this, DialogTitle, QLatin1String(check.message));
            // The page is turned before the focus is set, since the field may lie on a hidden
            // page.
            tab_widget->setCurrentWidget(tab1);
            check.field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QDialog::accept();
}

// The editor is dropped without taking its text. The list of chosen rows is cleared before
// QDialog::reject() sends its signals, so whoever listens to them finds it empty.
void SectionSettingsDialog::reject()
{
    gridtable->dropOpenEdit();
    m_chosenTopGrids.clear();
    QDialog::reject();
}

// Starts each showing with no chosen rows. The exaggeration is refreshed here as well; if the
// scales give none, the label keeps its text, unlike in textChangedScale(), which blanks it.
void SectionSettingsDialog::showEvent(QShowEvent *event)
{
    // A window shown again after being minimized is still the same showing.
    if (!event->spontaneous())
        m_chosenTopGrids.clear();
    if (const std::optional<QString> text = exaggerationText())
        lblexag->setText(*text);
    QDialog::showEvent(event);
}

// The handlers below all report through here. Nothing is compared with the old value, so changing
// a control and changing it back reports twice.
void SectionSettingsDialog::emitChanged()
{
    emit needsaveevent(1);
}

// Works only as a slot: sender() is null in a direct call, and then the change is reported without
// an undo entry. The stack owns the pushed command and runs its redo() at once.
void SectionSettingsDialog::storeFieldText()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()))
        m_undoStack->push(new StoreCommand(field));
    emitChanged();
}

// A new choice toggles two buttons, the old one off and the new one on. Reporting only the one
// that went on gives one report for one choice.
void SectionSettingsDialog::radioToggled(bool checked)
{
    if (checked)
        emitChanged();
}

void SectionSettingsDialog::currentIndexChanged(int)
{
    emitChanged();
}

void SectionSettingsDialog::stateChanged(int)
{
    emitChanged();
}

void SectionSettingsDialog::toggledUseIntDist()
{
    emitChanged();
    editintdist->setEnabled(chkuseint->isChecked());
}

// Blanks the label while a scale is empty, is no number, or the vertical scale is 0.
void SectionSettingsDialog::textChangedScale()
{
    lblexag->setText(exaggerationText().value_or(QString()));
}

// Horizontal over vertical: 1000 and 200 give 5. The vertical scale is tested for 0 before the
// division; the looser parse, which takes negative numbers, only affects this display, as accept()
// checks the scales itself.
std::optional<QString> SectionSettingsDialog::exaggerationText() const
{
    double hoz = 0.0;
    double vert = 0.0;
    if (!numtext::tryParseFloat(edithscale->text(), &hoz) || !numtext::tryParseFloat(editvscale->text(), &vert)
        || vert == 0.0)
        return std::nullopt;
    return numtext::fixed(hoz / vert, 2, 4);
}

// Also called when the button goes off. It then leaves both fields alone, because the handler of
// the newly chosen button enables the right one.
void SectionSettingsDialog::toggledDontUse()
{
    emitChanged();
    if (raddontuse->isChecked()) {
        editpostfix->setEnabled(false);
        editprefix->setEnabled(false);
    }
}

// Handles both directions: switching from prefix to postfix calls this with the button off, which
// disables the prefix field, while toggledPostfix() enables the other.
void SectionSettingsDialog::toggledPrefix()
{
    emitChanged();
    editprefix->setEnabled(radprefix->isChecked());
}

void SectionSettingsDialog::toggledPostfix()
{
    emitChanged();
    editpostfix->setEnabled(radpostfix->isChecked());
}

// No is the default answer, so pressing Enter keeps the elevations. After a Yes each row counts as
// chosen, even one whose automatic value equals the old one.
void SectionSettingsDialog::clickedAutoTopGrid()
{
    const QMessageBox::StandardButton answer =
        dialogs().question(this, QStringLiteral("Set top grid elevation automatically"),
                           QStringLiteral("Replace top grid elevation?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    emitChanged();
    updateAutoTopGridElev();
    for (int row = 0; row < gridtable->rowCount(); ++row)
        noteChosenTopGrid(row);
}

// Keeps each row once, in the order of first choice. accept() leaves the list standing, while
// reject() and the next showing clear it. Entries are row numbers and do not follow a row that
// moves.
void SectionSettingsDialog::noteChosenTopGrid(int row)
{
    if (!m_chosenTopGrids.contains(row))
        m_chosenTopGrids.append(row);
}

void SectionSettingsDialog::updateAutoTopGridElev()
{
    gridtable->setAutoTopGridEelv();
}
