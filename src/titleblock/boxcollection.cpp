/*
 * Keeps shared boxes under text keys: a hash finds a box, while a separate key list remembers the
 * order of first storing, which boxes() follows.
 */
#include "titleblock/boxcollection.h"

#include "titleblock/titleblockerror.h"

void BoxCollection::store(const QString &key, BoxPtr box)
{
    // Asked before the insert, after which the key would look present and miss its place in the
    // order.
    if (!m_boxes.contains(key))
        m_keys.append(key);
    m_boxes.insert(key, std::move(box));
}

BoxCollection::BoxPtr BoxCollection::at(const QString &key) const
{
    const auto it = m_boxes.constFind(key);
    if (it == m_boxes.constEnd())
        throw TitleBlockError(TitleBlockError::Kind::MissingKey,
                              QStringLiteral("Title block: no box \"%1\"").arg(key));
    return it.value();
}

QList<BoxCollection::BoxPtr> BoxCollection::boxes() const
{
    QList<BoxPtr> result;
    result.reserve(m_keys.size());
    for (const QString &key : m_keys)
        result.append(m_boxes.value(key));
    return result;
}
