#pragma once

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <QTemporaryFile>
#include <QTextLayout>

#include <cstdio>
#include <unistd.h>

// Checks shared by the tests of the program's windows.
namespace windowchecks {

// Whether an icon shows exactly the picture of a resource path ("" : no icon at all).
inline bool iconIs(const QIcon &icon, const QString &path)
{
    if (path.isEmpty())
        return icon.isNull();
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (icon.isNull() || expected.isNull() || !icon.availableSizes().contains(expected.size()))
        return false;
    return icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected;
}

// A title bar with a close button and nothing else: no minimise, maximise or help
// button (Qt adds the system menu hint to a close button of its own accord).
inline bool titleAndCloseOnly(Qt::WindowFlags flags)
{
    return flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::WindowCloseButtonHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint) &&
           !flags.testFlag(Qt::WindowContextHelpButtonHint);
}

// Whether a text holding Thai is laid out with a font that really draws Thai: every
// glyph run that covers U+0E01 comes from a font of the Thai writing system and has
// no missing glyph. An empty answer means yes; otherwise it says what went wrong.
inline QString thaiDrawnWithThaiFont(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool thaiDrawn = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        if (!rawFont.supportsCharacter(QChar(0x0E01)))
            continue;
        if (!QFontDatabase::writingSystems(rawFont.familyName()).contains(QFontDatabase::Thai))
            return QStringLiteral("font without Thai: ") + rawFont.familyName();
        if (run.glyphIndexes().contains(0))
            return QStringLiteral("missing glyphs in ") + rawFont.familyName();
        thaiDrawn = true;
    }
    return thaiDrawn ? QString() : QStringLiteral("no glyph run of the text uses a Thai font");
}

// Catches what the code under test prints on standard output meanwhile.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Everything printed since the capture began; the capture ends here.
    QString text()
    {
        restore();
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace windowchecks
