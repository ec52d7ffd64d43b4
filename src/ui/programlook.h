#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The program's font: Tahoma 8, Arial 12 on macOS.
QFont programFont();

// Moves a window so that its frame is centred on the primary screen's available
// area (the screen less task bars and docks).
void centerOnPrimaryScreen(QWidget *window);

// The style sheet of the section tables: a blue gradient on the horizontal header
// sections and the corner button.
QString tableHeaderStyleSheet();
