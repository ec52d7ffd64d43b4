#pragma once

#include "model/crosssection.h"
#include "model/groundtypicalintersection.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QTransform>

class QAction;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QShowEvent;
class QToolBar;
class RecordType;
class scenePlotXS;
class viewPlotXS;

// Section Viewer : Shown the cross-section one by one.
//
// Made once by the main window and shown again for every use: the owner sets the
// eight inputs, then runs the dialog modally. Every showing draws each ground section
// into a scene of its own and puts the first on view; the user pages through the
// sections and zooms, each section keeping its zoom and pan while the dialog is open.
class SectionViewerDialog : public QDialog
{
    Q_OBJECT
public:
    // parent is accepted and not handed to QDialog: the viewer is a top-level window.
    // ratio scales the sizes and picks the icons while the window is built.
    SectionViewerDialog(QWidget *parent, double ratio);
    ~SectionViewerDialog() override;

    const CrossSectionList &get_gsections() const { return m_gsections; }
    void set_gsections(const CrossSectionList &value) { m_gsections = value; }
    const CrossSectionList &get_tsections() const { return m_tsections; }
    void set_tsections(const CrossSectionList &value) { m_tsections = value; }
    // The records are shared objects: the viewer keeps a pointer, the owner keeps them alive.
    RecordType *get_sectopts() const { return m_sectopts; }
    void set_sectopts(RecordType *value) { m_sectopts = value; }
    RecordType *get_papersize() const { return m_papersize; }
    void set_papersize(RecordType *value) { m_papersize = value; }
    const GroundTypicalIntersectionList &get_gtints() const { return m_gtints; }
    void set_gtints(const GroundTypicalIntersectionList &value) { m_gtints = value; }
    const CrossSectionList &get_gintervals() const { return m_gintervals; }
    void set_gintervals(const CrossSectionList &value) { m_gintervals = value; }
    int get_numgsections() const { return m_numgsections; }
    void set_numgsections(int value) { m_numgsections = value; }
    int get_numtsections() const { return m_numtsections; }
    void set_numtsections(int value) { m_numtsections = value; }

    // Navigation state, read-only: the section on view, its scenes and their transforms.
    int secno() const { return m_secno; }
    const QList<scenePlotXS *> &scenes() const { return m_scenes; }
    const QList<QTransform> &transforms() const { return m_transforms; }

    // Builds the whole window; called once, by the constructor.
    void InitUI(double ratio);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void zoomInClicked();
    void zoomOutClicked();
    void zoomExClicked();
    void exitClicked();
    void leftButtonClicked();
    void rightButtonClicked();

private:
    void center();
    // Builds the scenes of all ground sections; on a failure stops there and returns
    // the message to show, scenes built so far kept.
    QString createTotalScenes();
    void updateGraphicView(int secno);
    void deleteScenes();
    void turnTo(int secno);
    bool hasSceneOnView() const;

    CrossSectionList m_gsections;
    CrossSectionList m_tsections;
    RecordType *m_sectopts = nullptr;
    RecordType *m_papersize = nullptr;
    GroundTypicalIntersectionList m_gtints;
    CrossSectionList m_gintervals;
    int m_numgsections = 0;
    int m_numtsections = 0;

    int m_secno = 0;
    QList<scenePlotXS *> m_scenes;
    QList<QTransform> m_transforms;
    // The pan of each section: scroll positions kept beside its transform.
    QList<QPoint> m_scrolls;

    QMainWindow *mainWindow = nullptr;
    QToolBar *toolbar = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *zoomExAction = nullptr;
    QAction *exitAction = nullptr;
    QPushButton *leftbtn = nullptr;
    QLineEdit *sectionname = nullptr;
    QPushButton *rightbtn = nullptr;
    viewPlotXS *grview = nullptr;
};
