#pragma once

#include <QWidget>

class PagePainter;

// The preview canvas: hands every paint event to the page painter, with its own
// current size as the picture size. A plain widget painted by QPainter, so the
// preview needs no OpenGL and also runs where none is.
class GLWidget : public QWidget
{
    Q_OBJECT
public:
    GLWidget(PagePainter *helper, QWidget *parent);

    PagePainter *helper() const { return m_helper; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PagePainter *m_helper; // not owned: the dialog keeps it
};
