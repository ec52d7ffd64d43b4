#pragma once

#include "titleblock/titleblockscript.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

// The compiler's boxes by key, in the order each key was first stored. Storing
// under a present key replaces the box and keeps its place. Records are shared:
// every stage changes the same box objects.
class BoxCollection
{
public:
    using BoxPtr = std::shared_ptr<TitleBlockScript>;

    void store(const QString &key, BoxPtr box);
    bool contains(const QString &key) const { return m_boxes.contains(key); }
    // Throws TitleBlockError (MissingKey) naming the key.
    BoxPtr at(const QString &key) const;

    qsizetype size() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    const QStringList &keys() const { return m_keys; }
    QList<BoxPtr> boxes() const; // in key order

private:
    QStringList m_keys;
    QHash<QString, BoxPtr> m_boxes;
};
