/*
 * Builds the viewer window and, at each showing, draws the ground sections into scenes that one
 * shared view displays in turn. Three parallel lists hold the scenes, their transforms and their
 * scroll positions, and m_secno is the index in use. showEvent empties the lists, fills them again
 * through createTotalScenes and puts the first scene on view. Paging goes through turnTo, which
 * stores the view's zoom and pan before it switches, while the zoom buttons act on the view
 * itself. The inputs must therefore be set before the dialog is shown.
 */
#include "viewer/sectionviewerdialog.h"

#include "drawing/createlinetexts.h"
#include "model/recordtype.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/waitcursor.h"
#include "viewer/sceneplotxs.h"
#include "viewer/viewplotxs.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString ViewerTitle = QStringLiteral("Section Viewer");

// An empty path means there is no icon for this ratio; the result is then a null QIcon, which
// actions and buttons accept.
QIcon ratioIcon(const QString &family, double ratio)
{
    const QString path = iconPathForRatio(family, ratio, AboveLastStep::NoIcon);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QFont labelFont()
{
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    return font;
}

} // namespace

SectionViewerDialog::SectionViewerDialog(QWidget *parent, double ratio) : QDialog(nullptr)
{
    Q_UNUSED(parent);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    InitUI(ratio);
}

// The scenes are children of the dialog too, but they are deleted here, while the view still
// exists and can be detached from them first.
SectionViewerDialog::~SectionViewerDialog()
{
    deleteScenes();
}

// Widgets made here without a parent get one when they are added to the tool bar, the main window
// or the layout, so the dialog ends up owning them.
void SectionViewerDialog::InitUI(double ratio)
{
#ifdef Q_OS_LINUX
    setFont(QFont(QStringLiteral("Noto Serif"), 9));
#else
    setFont(QFont(QStringLiteral("Tahoma"), 8));
#endif
    const int iconSide = scaledPixels(32, ratio);

    // A QMainWindow nested in the dialog provides the tool bar and the status bar, where the
    // status tips set below appear.
    mainWindow = new QMainWindow;
    mainWindow->setObjectName(QStringLiteral("mainWindow"));
    toolbar = new QToolBar(QStringLiteral("View"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    mainWindow->addToolBar(toolbar);
    toolbar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    toolbar->setFixedHeight(iconSide);
    toolbar->setIconSize(QSize(iconSide, iconSide));
    toolbar->setMovable(false);

    exitAction = new QAction(ratioIcon(QStringLiteral("exit"), ratio), QStringLiteral("Exit"), this);
    exitAction->setObjectName(QStringLiteral("exitAction"));
    zoomExAction = new QAction(ratioIcon(QStringLiteral("zoom-extent"), ratio), QStringLiteral("Zoom Extent"), this);
    zoomExAction->setObjectName(QStringLiteral("zoomExAction"));
    zoomInAction = new QAction(ratioIcon(QStringLiteral("zoom-in"), ratio), QStringLiteral("Zoom in"), this);
    zoomInAction->setObjectName(QStringLiteral("zoomInAction"));
    zoomOutAction = new QAction(ratioIcon(QStringLiteral("zoom-out"), ratio), QStringLiteral("Zoom out"), this);
    zoomOutAction->setObjectName(QStringLiteral("zoomOutAction"));

    connect(zoomInAction, &QAction::triggered, this, &SectionViewerDialog::zoomInClicked);
    zoomInAction->setStatusTip(QStringLiteral("ขยายแผนที่"));
    toolbar->addAction(zoomInAction);
    connect(zoomOutAction, &QAction::triggered, this, &SectionViewerDialog::zoomOutClicked);
    zoomOutAction->setStatusTip(QStringLiteral("ย่อแผนที่"));
    toolbar->addAction(zoomOutAction);
    connect(zoomExAction, &QAction::triggered, this, &SectionViewerDialog::zoomExClicked);
    zoomExAction->setStatusTip(QStringLiteral("ดูแผนที่เต็มจอ"));
    toolbar->addAction(zoomExAction);
    connect(exitAction, &QAction::triggered, this, &SectionViewerDialog::exitClicked);
    exitAction->setStatusTip(QStringLiteral("ออกจากดูแผนที่รูปตัด"));
    toolbar->addAction(exitAction);

    // The expanding spacer takes up the free width, which pushes the section controls to the right
    // end of the tool bar.
    auto *rightspacer = new QWidget;
    rightspacer->setObjectName(QStringLiteral("rightspacer"));
    rightspacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolbar->addWidget(rightspacer);

    auto *secnumlab = new QLabel(QStringLiteral(" Section : "), toolbar);
    secnumlab->setObjectName(QStringLiteral("secnumlab"));
    secnumlab->setFont(labelFont());
    toolbar->addWidget(secnumlab);

    leftbtn = new QPushButton;
    leftbtn->setObjectName(QStringLiteral("leftbtn"));
    leftbtn->setIconSize(QSize(iconSide, iconSide));
    connect(leftbtn, &QPushButton::clicked, this, &SectionViewerDialog::leftButtonClicked);
    leftbtn->setStatusTip(QStringLiteral("เลื่อนรูปตัดไปก่อนหน้านี้"));
    leftbtn->setEnabled(true);
    toolbar->addWidget(leftbtn);

    sectionname = new QLineEdit(this);
    sectionname->setObjectName(QStringLiteral("sectionname"));
    sectionname->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    toolbar->addWidget(sectionname);
    // Only a placeholder: showEvent replaces it with the first section's name, or with nothing
    // when there are no sections.
    sectionname->setText(QStringLiteral("3 + 550"));
    sectionname->setReadOnly(true);
    sectionname->setAlignment(Qt::AlignHCenter);
    sectionname->setFont(labelFont());
    sectionname->setStatusTip(QStringLiteral("ชื่อรูปตัด"));

    rightbtn = new QPushButton;
    rightbtn->setObjectName(QStringLiteral("rightbtn"));
    rightbtn->setIconSize(QSize(iconSide, iconSide));
    connect(rightbtn, &QPushButton::clicked, this, &SectionViewerDialog::rightButtonClicked);
    rightbtn->setStatusTip(QStringLiteral("เลื่อนดูรูปตัดถัดไป"));
    rightbtn->setEnabled(true);
    toolbar->addWidget(rightbtn);

    leftbtn->setIcon(ratioIcon(QStringLiteral("previous"), ratio));
    rightbtn->setIcon(ratioIcon(QStringLiteral("next"), ratio));

    grview = new viewPlotXS(this);
    grview->setObjectName(QStringLiteral("grview"));
    mainWindow->setCentralWidget(grview);

    auto *statusbar = new QStatusBar;
    statusbar->setObjectName(QStringLiteral("statusbar"));
    statusbar->setFixedHeight(scaledPixels(20, ratio));
    mainWindow->setStatusBar(statusbar);

    auto *layout = new QVBoxLayout;
    layout->addWidget(mainWindow);
    setLayout(layout);

    setGeometry(100, 100, scaledPixels(1200, ratio), scaledPixels(600, ratio));
    setWindowTitle(ViewerTitle);
    setWindowIcon(QIcon(QStringLiteral(":sectionviewer-64.png")));
    center();
}

void SectionViewerDialog::center()
{
    centerOnPrimaryScreen(this);
}

void SectionViewerDialog::exitClicked()
{
    close();
}

// Rebuilds everything from the current inputs, so nothing of an earlier showing remains.
// Exceptions are turned into warnings here because Qt does not support throwing out of an event
// handler.
void SectionViewerDialog::showEvent(QShowEvent *)
{
    try {
        deleteScenes();
        m_secno = 0;
        sectionname->setText(m_gsections.isEmpty() ? QString() : m_gsections.first()->sectionName());
        QApplication::processEvents();
        QString failure;
        {
            // The inner block ends the wait cursor before a warning opens. The first scene is put
            // on view even after a failure, so the sections drawn before it can still be seen.
            WaitCursor wait;
            failure = createTotalScenes();
            updateGraphicView(0);
        }
        if (!failure.isEmpty())
            dialogs().warning(this, ViewerTitle, failure);
    } catch (const std::exception &error) {
        dialogs().warning(this, ViewerTitle, QString::fromUtf8(error.what()));
    } catch (...) {
        dialogs().warning(this, ViewerTitle, QStringLiteral("Cannot show the sections."));
    }
}

// The three lists share their indexes and must be emptied together. With no scenes yet, as on the
// first showing, this does nothing harmful and can be called again.
void SectionViewerDialog::deleteScenes()
{
    // The view lets go of its scene before the scene goes.
    if (grview)
        grview->setScene(nullptr);
    qDeleteAll(m_scenes);
    m_scenes.clear();
    m_transforms.clear();
    m_scrolls.clear();
}

QString SectionViewerDialog::createTotalScenes()
{
    // Interval points are used only when the option holds exactly -1; 0, 1, a missing entry or
    // null options leave them out.
    const bool useIntervals = m_sectopts && m_sectopts->has(QStringLiteral("UseIntervalText")) &&
                              m_sectopts->value(QStringLiteral("UseIntervalText")).toInt() == -1;
    for (int v = 0; v < m_gsections.size(); ++v) {
        try {
            CreateLinesTexts drawing;
            drawing.set_numgsections(m_numgsections);
            drawing.set_numtsections(m_numtsections);
            drawing.set_dxfinfo(m_sectopts);
            drawing.set_groundsections(m_gsections);
            drawing.set_typicalsections(m_tsections);
            drawing.set_papersize(m_papersize);
            drawing.set_gtintersects(m_gtints);
            drawing.set_sectionno(v);
            drawing.set_drawdxf(false);
            if (useIntervals)
                drawing.set_intervalpoints(m_gintervals);
            const auto dcents = drawing.createDCLinesTexts();
            if (!dcents || dcents->isEmpty())
                continue;
            auto *scene = new scenePlotXS(this);
            // The scene is not in m_scenes yet, so deleteScenes would not find it; it is deleted
            // here before the error goes on to the outer handlers.
            try {
                scene->addEntities(dcents);
            } catch (...) {
                delete scene;
                throw;
            }
            // Shrinks the scene to what was drawn; this rectangle is what the fit below and
            // zoomExClicked show.
            scene->setSceneRect(scene->itemsBoundingRect());
            m_scenes.append(scene);
            // The view has one set of these values, so after the loop it holds those of the last
            // scene built.
            grview->set_dxfinfo(m_sectopts);
            grview->set_margin(scene->get_margin());
            grview->set_paper_size(scene->get_paper_size());
            grview->set_picture_size(scene->get_picture_size());
            // The view itself works out the starting state: the scene is fitted at the present
            // viewport size, and the resulting transform and scroll position are stored for its
            // first display.
            grview->setScene(scene);
            grview->fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
            m_transforms.append(grview->transform());
            m_scrolls.append(QPoint(grview->horizontalScrollBar()->value(), grview->verticalScrollBar()->value()));
        } catch (const std::exception &error) {
            return QStringLiteral("Cannot draw section %1: %2")
                .arg(m_gsections[v]->sectionName(), QString::fromUtf8(error.what()));
        } catch (...) {
            // Both values go in through a single arg call, so a "%2" inside a section name stays
            // plain text.
            return QStringLiteral("Cannot draw section %1: %2")
                .arg(m_gsections[v]->sectionName(), QStringLiteral("unknown error"));
        }
    }
    return {};
}

// Restores a stored zoom and pan. With no scenes the view is left as it is; a number outside the
// list blanks it.
void SectionViewerDialog::updateGraphicView(int secno)
{
    if (m_scenes.isEmpty())
        return;
    if (secno < 0 || secno >= m_scenes.size()) {
        grview->setScene(nullptr);
        return;
    }
    grview->setScene(m_scenes[secno]);
    grview->resetTransform();
    grview->setInteractive(false);
    // The transform comes before the scroll positions, because it changes the scroll ranges and
    // may move the view by its anchor; positions set earlier would be lost.
    grview->setTransform(m_transforms[secno]);
    grview->horizontalScrollBar()->setValue(m_scrolls[secno].x());
    grview->verticalScrollBar()->setValue(m_scrolls[secno].y());
    grview->setInteractive(true);
    grview->repaint();
}

// Guards the zoom buttons and the saving in turnTo: the index must be valid and its scene must be
// the one the view really shows.
bool SectionViewerDialog::hasSceneOnView() const
{
    return m_secno >= 0 && m_secno < m_scenes.size() && grview->scene() == m_scenes[m_secno];
}

// Does not check secno, so callers must pass a valid section number. Going from 2 to 3 first
// stores the view's state in entry 2, then loads entry 3.
void SectionViewerDialog::turnTo(int secno)
{
    if (hasSceneOnView()) {
        m_transforms[m_secno] = grview->transform();
        m_scrolls[m_secno] = QPoint(grview->horizontalScrollBar()->value(), grview->verticalScrollBar()->value());
    }
    m_secno = secno;
    sectionname->setText(m_gsections[m_secno]->sectionName());
    updateGraphicView(m_secno);
}

void SectionViewerDialog::leftButtonClicked()
{
    // The second test matters when the scenes are fewer than the sections: at 1 with no scenes, 0
    // < 0 fails and the page stays.
    if (m_secno > 0 && m_secno - 1 < m_scenes.size())
        turnTo(m_secno - 1);
}

void SectionViewerDialog::rightButtonClicked()
{
    if (!m_sectopts)
        return;
    try {
        const qint64 numSection = m_sectopts->integer(QStringLiteral("NumSection"));
        // The last page is limited by both counts: with NumSection 12 and 10 scenes, last is 9, so
        // paging stops there. Without scenes it is -1 and nothing moves.
        const int last = int(std::min<qint64>(numSection, m_scenes.size())) - 1;
        if (m_secno < last)
            turnTo(m_secno + 1);
    } catch (const std::exception &) {
        // An options record without a section count pages nowhere.
    }
}

// Doubles the scale, and zoomOutClicked halves it, so one click of each restores the scale. turnTo
// later stores the result for this section.
void SectionViewerDialog::zoomInClicked()
{
    if (!hasSceneOnView())
        return;
    grview->scale(2.0, 2.0);
    grview->setDragMode(QGraphicsView::NoDrag);
}

void SectionViewerDialog::zoomOutClicked()
{
    if (!hasSceneOnView())
        return;
    grview->scale(0.5, 0.5);
    grview->setDragMode(QGraphicsView::NoDrag);
}

// Fits the whole drawing to the window's present size, so it also suits a window resized since the
// scenes were built.
void SectionViewerDialog::zoomExClicked()
{
    if (!hasSceneOnView())
        return;
    grview->fitInView(m_scenes[m_secno]->sceneRect(), Qt::KeepAspectRatio);
}
