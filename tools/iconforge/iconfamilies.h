#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

// The toolbar and menu icons: each family is drawn once in a 128-unit square and
// rendered at every size it exists in.
namespace iconfamilies {

using Drawer = void (*)(QPainter &);

struct Family {
    QString name;
    QList<int> sizes;
    Drawer draw;
};

const QList<Family> &all();

QImage render(const Family &family, int size);

} // namespace iconfamilies
