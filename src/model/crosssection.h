#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// A point: offset (m, negative left), elevation (m), a third value nothing computes with.
using SectionPoint = QList<double>;
using SectionPoints = QList<SectionPoint>;
// Paper position: x (cm), y (cm), top grid elevation (m).
using PaperPosition = QList<double>;

// One section of the ground or the typical sheet. Users pair sections by their
// position in a list, never by key; the key registry exists for parity only.
class CrossSection
{
public:
    // Throws InvalidValueError when a non-empty point list's shortest point has not
    // exactly three values; the registry is then unchanged.
    CrossSection(int uniqKey, const QString &sectionName, const PaperPosition &pos,
                 const SectionPoints &points);
    ~CrossSection();
    CrossSection(const CrossSection &) = delete;
    CrossSection &operator=(const CrossSection &) = delete;

    int getKey() const { return m_key; }
    int key() const { return m_key; }
    // Throws MissingFieldError when the registry holds no entry under the current key.
    void setKey(int newKey);

    const QString &sectionName() const { return m_sectionName; }
    void setSectionName(const QString &newName) { m_sectionName = newName; }

    const PaperPosition &paperPos() const { return m_paperPos; }
    PaperPosition &paperPos() { return m_paperPos; }
    void setPaperPos(const PaperPosition &newPos) { m_paperPos = newPos; }

    const SectionPoints &sectionPoints() const { return m_points; }
    SectionPoints &sectionPoints() { return m_points; }
    // Stores the points, then recomputes the extremes; throws like the constructor
    // (after storing, extremes unchanged).
    void setSectionPoints(const SectionPoints &newPoints);

    std::optional<double> minElevation() const { return m_minElev; }
    std::optional<double> maxElevation() const { return m_maxElev; }

    // The class-wide weak registry: the living section most recently entered under key.
    static CrossSection *registered(int key);
    static int registrySize();

private:
    int m_key;
    QString m_sectionName;
    PaperPosition m_paperPos;
    SectionPoints m_points;
    std::optional<double> m_minElev;
    std::optional<double> m_maxElev;
};

using CrossSectionPtr = std::shared_ptr<CrossSection>;
using CrossSectionList = QList<CrossSectionPtr>;

// A section as the survey import readers build it: a name and its points.
class SectionLine
{
public:
    explicit SectionLine(const QString &sectionName) : m_sectionName(sectionName) {}
    const QString &sectionName() const { return m_sectionName; }
    void setSectionName(const QString &name) { m_sectionName = name; }
    const SectionPoints &sectionPoints() const { return m_points; }
    void setSectionPoints(const SectionPoints &points) { m_points = points; }
    void addPoints(const SectionPoints &points) { m_points = points; }

private:
    QString m_sectionName;
    SectionPoints m_points;
};
