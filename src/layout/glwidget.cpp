#include "layout/glwidget.h"

#include "layout/pagepainter.h"

#include <QPainter>
#include <QPaintEvent>
#include <exception>
#include <iostream>

GLWidget::GLWidget(PagePainter *helper, QWidget *parent)
    : QWidget(parent), m_helper(helper)
{
    setGeometry(0, 0, 600, 600);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(false);
}

void GLWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter;
    painter.begin(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The dialog hands over the canvas size on its own resizes only; a layout change
    // inside the dialog resizes the canvas without one, and the sheet would be drawn
    // for the old size.
    m_helper->set_picture_size(size());
    try {
        m_helper->paint(&painter, event);
    } catch (const std::exception &e) {
        // The dialog hands over only sizes it has checked; a failure here leaves
        // the background and is reported, never thrown out of the event.
        std::cout << "Page preview not painted: " << e.what() << std::endl;
    }
    painter.end();
}
