#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <clocale>

// A C locale with a decimal comma, for tests that printf-based libraries ignore the
// user's locale. Debian installs no such locale by default, so it is built here.
namespace testlocale {

inline constexpr const char *DecimalCommaLocale = "de_DE.UTF-8";

// Builds DecimalCommaLocale with localedef into `folder` and points LOCPATH there, so
// that setlocale finds it whatever the machine has installed. Returns what went
// wrong, or an empty text.
inline QString buildDecimalCommaLocale(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder ") + folder;
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     folder + QLatin1Char('/') + QLatin1String(DecimalCommaLocale)});
    if (!localedef.waitForFinished(120000) || localedef.exitStatus() != QProcess::NormalExit
        || localedef.exitCode() != 0)
        return QStringLiteral("localedef (Debian package locales) failed: ")
               + QString::fromLocal8Bit(localedef.readAll()) + localedef.errorString();
    qputenv("LOCPATH", QFile::encodeName(folder));
    if (!std::setlocale(LC_NUMERIC, DecimalCommaLocale))
        return QStringLiteral("the built locale cannot be set");
    std::setlocale(LC_NUMERIC, "C");
    return {};
}

} // namespace testlocale
