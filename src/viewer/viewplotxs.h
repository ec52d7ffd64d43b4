#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

class RecordType;

// The view of the section viewer: smooth drawing, zoom about the pointer by one step
// per wheel event, pan with the middle button, no scroll bars. Presses never reach
// the scene; moves do, so its items can highlight under the pointer.
class viewPlotXS : public QGraphicsView
{
    Q_OBJECT
public:
    explicit viewPlotXS(QWidget *parent = nullptr);

    // What the dialog built its last scene with; the view keeps them for its owner.
    QSizeF get_margin() const { return m_margin; }
    void set_margin(const QSizeF &value) { m_margin = value; }
    QSizeF get_picture_size() const { return m_picture_size; }
    void set_picture_size(const QSizeF &value) { m_picture_size = value; }
    QSizeF get_paper_size() const { return m_paper_size; }
    void set_paper_size(const QSizeF &value) { m_paper_size = value; }
    RecordType *get_dxfinfo() const { return m_dxfinfo; }
    void set_dxfinfo(RecordType *value) { m_dxfinfo = value; }

    static constexpr double WheelZoomIn = 1.15;
    static constexpr double WheelZoomOut = 1 / 1.15;

    // 1 while a middle-button pan is under way.
    int DragStatus = 0;
    // The scene point under the pointer at the last middle-button press.
    QPointF startPos;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QSizeF m_margin;
    QSizeF m_picture_size;
    QSizeF m_paper_size;
    RecordType *m_dxfinfo = nullptr;
    // Viewport position of the pointer at the last press or pan move.
    QPoint m_lastPanPos;
};
