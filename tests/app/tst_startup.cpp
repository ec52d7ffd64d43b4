/*
 * Launches the built program in a throwaway folder, gathers its standard output until four line
 * ends, its exit or a minute, then kills it and checks that it was still running, what it printed
 * and that no settings file appeared.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the program itself, headless, and reads the lines it prints at start.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsAndPrintsItsLines()
    {
        QTemporaryDir work;
        QProcess program;
        program.setWorkingDirectory(work.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path());
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program.setProcessEnvironment(env);
        // Keeps error output out of the counted lines and leaves it for the failure message below.
        program.setProcessChannelMode(QProcess::SeparateChannels);
        // Arguments change nothing: Qt is given the program name only.
        program.start(QStringLiteral(QUILLET_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("none")});
        QVERIFY(program.waitForStarted());
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        // The splash stays a second; then the window is built and the loop runs.
        while (timer.elapsed() < 60000 && out.count('\n') < 4 && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            out += program.readAllStandardOutput();
        }
        // The loop can end at the fourth line end, so this gives a later crash or late output time
        // to show.
        QTest::qWait(1500);
        out += program.readAllStandardOutput();
        // Must be read before the kill, which ends the process; checking it only afterwards means
        // a failure leaves no process behind.
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY2(running, program.readAllStandardError().constData());

        const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        // Guards the at() calls below; empty lines were dropped, so four line ends may yield three
        // lines.
        QVERIFY2(lines.size() >= 3, out.constData());
        QVERIFY(lines.at(0).startsWith(QStringLiteral("plugin_path =  /")));
        QVERIFY(lines.at(0).endsWith('/'));
        // The label with its two spaces takes 15 characters, so mid(15) starts at the path's
        // leading slash.
        QVERIFY(QDir(lines.at(0).mid(15)).exists());
        QVERIFY(lines.at(1).startsWith(QStringLiteral("+++++ height, width, dpi =  ")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("ratio =  ")));
        QVERIFY(!out.contains("Resources path"));
        // Nothing is written at start.
        QVERIFY(!QFile::exists(QDir(work.path()).filePath(QStringLiteral("quillet.ini"))));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
