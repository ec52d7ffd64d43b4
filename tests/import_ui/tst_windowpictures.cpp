// Pictures of the four export and import windows with real data, at ratio 1.0 and
// 2.0. Run headless it grabs the widgets; run under an X server (QUILLET_REAL_WINDOWS
// set) it shows real windows and takes the screen's own picture of each.

#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "export_ui/doiexportdialog.h"
#include "export_ui/savetodxfdialog.h"
#include "import/compilexsfile.h"
#include "import_ui/importtextfiledialog.h"
#include "import_ui/openchecktextfiledialog.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "capturedlines.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "titleblock/titleblockfields.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace {

// The placeholder takes a station such as 1+025, so each name mixes Thai letters with digits.
const QString kThaiName = QStringLiteral("กม. %1 คลองลาด");

// Only the presence of the variable counts; a value of 0 also turns real windows on.
bool realWindows()
{
    return qEnvironmentVariableIsSet("QUILLET_REAL_WINDOWS");
}

// mkpath creates missing parent folders too and accepts a folder that already exists, so this can
// be called for each picture.
QString pictureDir()
{
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/windows");
    QDir().mkpath(dir);
    return dir;
}

// A survey of twelve stations in the station, offset, elevation layout, with CR LF ends.
QByteArray survey()
{
    QByteArray text;
    // Stations run from 1000.0 to 1275.0 in steps of 25, and each one lies 0.05 lower than the one
    // before. For i = 1 the first line is 1025.0,-20.00,14.150; six points for each station give
    // 72 lines.
    for (int i = 0; i < 12; ++i) {
        const QByteArray sta = QByteArray::number(1000 + 25 * i) + ".0";
        const double drop = 0.05 * i;
        for (const auto &[offset, elevation] : {std::pair{-20.0, 14.2}, {-12.5, 13.85}, {-4.0, 12.1},
                                                {3.5, 11.95}, {11.0, 13.4}, {22.0, 14.6}})
            text += sta + "," + QByteArray::number(offset, 'f', 2) + "," + QByteArray::number(elevation - drop, 'f', 3) +
                    "\r\n";
    }
    return text;
}

// The sections share one ground line and differ in number, station and place: 7000 at 0+0, 7001 at
// 0+25, 7002 at 0+50, with the first paper value moving 30, 50, 70.
CrossSectionList groundSections(int count)
{
    CrossSectionList sections;
    for (int i = 0; i < count; ++i) {
        SectionPoints pts{{-15.0, 10.4, 0.0}, {-5.0, 10.2, 0.0}, {0.0, 9.8, 0.0}, {5.0, 10.1, 0.0}, {15.0, 10.6, 0.0}};
        sections.append(std::make_shared<CrossSection>(7000 + i, QStringLiteral("0+%1").arg(i * 25),
                                                       PaperPosition{30.0 + 20.0 * i, 30.0, 14.0}, pts));
    }
    return sections;
}

} // namespace

class TestWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerQuilletIcons();
        QVERIFY(m_dir.isValid());
        // With real windows asked for, another platform plugin would not draw on the X server, so
        // the run stops here.
        if (realWindows())
            QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Written once and used in both ratio rows, by the chooser and by the reader.
        m_survey = m_dir.filePath(QStringLiteral("khlong_lat_survey.txt"));
        QVERIFY(testfiles::writeBytes(m_survey, survey()));
    }
    void cleanup() { setRatioOverride(std::nullopt); }

    void windows_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1.0") << 1.0;
        QTest::newRow("2.0") << 2.0;
    }

    // Builds the windows one after another, fills each with data, and passes it to checkPicture.
    // The survey file links the last two: the chooser shows it and the review lists what the
    // reader finds in it.
    void windows()
    {
        QFETCH(double, ratio);
        setRatioOverride(ratio);
        // Gives endings such as -1.0.png or -2.0-x11.png, so the two ways of running do not
        // overwrite each other's pictures. Any ratio but 1.0 is labelled 2.0, so a further row
        // needs a label here.
        const QString suffix = QStringLiteral("-%1%2.png")
                                   .arg(ratio == 1.0 ? QStringLiteral("1.0") : QStringLiteral("2.0"),
                                        realWindows() ? QStringLiteral("-x11") : QString());

        // The DXF export after a real write through the browse button.
        RecordTable records;
        fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
        fillDefaultPaperSize(records.PaperSizeRec);
        fillDefaultProjectInformation(records.QuilletInformationRec);
        TitleCaptionMap captions;
        for (const TitleBlockCaption &caption : titleBlockCaptions())
            captions.insert(caption.key, {caption.english, caption.locale});
        // The dialog receives pointers into records, which is declared earlier and therefore
        // outlives it.
        SaveToDXFDialog dxf;
        const CrossSectionList ground = groundSections(3);
        // The count is passed apart from the list and has to match the number given to
        // groundSections.
        dxf.set_numgsections(3);
        dxf.set_sectopts(&records.QuilletSectionOptionsRec);
        dxf.set_gsections(ground);
        dxf.set_papersize(&records.PaperSizeRec);
        dxf.set_mapdict(captions);
        dxf.set_projinfo(&records.QuilletInformationRec);
        {
            // The block ends the scripted answers before the picture is taken. Both are queued
            // ahead of the click: a name for the file to write and an OK for the box that follows.
            ScriptedDialogs seam;
            seam.answerFile(m_dir.filePath(QStringLiteral("khlong_lat_sheet.dxf")));
            seam.answerBox(QMessageBox::Ok);
            QTest::mouseClick(dxf.findChild<QPushButton *>(QStringLiteral("btnbrowse")), Qt::LeftButton);
            QCOMPARE(seam.boxes().first().title, QStringLiteral("Save to Autocad DXF"));
        }
        checkPicture(dxf, QStringLiteral("savetodxf") + suffix);

        DOIExportDialog doi(nullptr, groundSections(12));
        doi.output_path->setText(m_dir.filePath(QStringLiteral("khlong_lat_doi.xlsx")));
        doi.station_prefix->setText(QStringLiteral("STA-"));
        checkPicture(doi, QStringLiteral("doiexport") + suffix);

        OpenCheckTextFileDialog chooser;
        chooser.formatlst->setCurrentRow(19);
        {
            ScriptedDialogs seam;
            seam.answerFile(m_survey);
            QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("filebtn")), Qt::LeftButton);
        }
        // Makes sure the file was taken, so the picture does not show an empty chooser.
        QCOMPARE(chooser.getFileName(), m_survey);
        checkPicture(chooser, QStringLiteral("importchooser") + suffix);

        // The review lists the sections of the survey under Thai station names.
        ProcessXSTextFile reader(m_survey, 19);
        QList<SectionLine> read;
        {
            // Holds back the lines the reader prints for as long as the object lives; it needs a
            // name, since an unnamed one would be gone before the next statement.
            const CapturedLines quiet;
            read = reader.mainProcess().value_or(QList<SectionLine>());
        }
        // A failed read becomes an empty list through value_or and is caught here as 0 instead of
        // 12.
        QCOMPARE(read.size(), 12);
        // The offset is padded to three digits, so i = 1 gives 1+025 and i = 11 gives 1+275.
        for (int i = 0; i < read.size(); ++i)
            read[i].setSectionName(kThaiName.arg(QStringLiteral("%1+%2").arg(1).arg(25 * i, 3, 10, QLatin1Char('0'))));
        ImportTextFileDialog review(nullptr, m_survey, -1);
        review.setValues(read);
        // Row 0 is not selected here; it is the row whose dark pixels checkThai counts.
        for (int row : {1, 4, 7})
            review.lstFoundXS->item(row)->setSelected(true);
        QTest::mouseClick(review.btnselectedxs, Qt::LeftButton);
        const QImage picture = checkPicture(review, QStringLiteral("importreview") + suffix);
        checkThai(review, picture);
    }

private:
    // Shows the window, takes its picture, saves it and checks its size and content.
    QImage checkPicture(QWidget &window, const QString &name)
    {
        QImage image;
        if (realWindows()) {
            window.show();
            // A window that is not exposed in time gives only a warning, so its picture is still
            // taken and judged by the checks below.
            if (!QTest::qWaitForWindowExposed(&window))
                qWarning("window not exposed: %s", qPrintable(name));
            QTest::qWait(200);
            // Reads the pixels of the screen, not the widget, so the picture shows what the X
            // server really displays.
            image = window.screen()->grabWindow(window.winId()).toImage();
        } else {
            window.show();
            image = window.grab().toImage();
        }
        // Takes the window away so that it cannot cover the next one in a screen picture.
        window.hide();
        // Saved before the checks, so a picture that fails them can still be looked at.
        image.save(pictureDir() + QLatin1Char('/') + name);

        const qreal dpr = image.devicePixelRatio();
        // QCOMPARE returns without a value on failure, which a function returning QImage does not
        // allow. The lambda takes that return: the failure is recorded and the function goes on.
        [&] { QCOMPARE(image.size(), window.size() * dpr); }();
        QSet<QRgb> colours;
        // Every third pixel in both directions is enough to count colours and reads about a ninth
        // of the picture.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        if (colours.size() < 8)
            QTest::qFail(qPrintable(name + QStringLiteral(" is nearly one flat colour")), __FILE__, __LINE__);
        return image;
    }

    // The Thai names are drawn with a font that has Thai, and their row is not blank.
    void checkThai(ImportTextFileDialog &review, const QImage &picture)
    {
        QListWidget *list = review.lstFoundXS;
        const QString text = list->item(0)->text();
        QTextLayout layout(text, list->font());
        // Glyph runs exist only after a line has been laid out, so this has to come before the
        // loop.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool thaiDrawn = false;
        // Text that needs several fonts is split into runs. U+0E01 is a Thai letter, so a run
        // whose font lacks it, perhaps one for the digits, is passed over.
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont font = run.rawFont();
            if (!font.supportsCharacter(QChar(0x0E01)))
                continue;
            QVERIFY2(QFontDatabase::writingSystems(font.familyName()).contains(QFontDatabase::Thai),
                     qPrintable(font.familyName()));
            // Glyph index 0 is the sign a font draws for a character it lacks.
            QVERIFY(!run.glyphIndexes().contains(0));
            thaiDrawn = true;
        }
        QVERIFY2(thaiDrawn, "no glyph run of the Thai name uses a Thai font");

        // The item's rectangle is relative to the viewport, while the picture covers the whole
        // window, so it is cut to the visible part and then moved.
        const QRect row = list->visualItemRect(list->item(0))
                              .intersected(list->viewport()->rect())
                              .translated(list->viewport()->mapTo(&review, QPoint(0, 0)));
        // Widget coordinates become picture pixels through this factor: with 2.0 a row starting at
        // 30 is read from pixel 60.
        const qreal dpr = picture.devicePixelRatio();
        int dark = 0;
        for (int y = int(row.top() * dpr); y < int(row.bottom() * dpr); ++y)
            for (int x = int(row.left() * dpr); x < int(row.right() * dpr); ++x)
                dark += qGray(picture.pixel(x, y)) < 110;
        // Each pixel with a grey value under 110 of 255 adds one; more than 50 are needed, so a
        // few stray dark pixels do not pass for text.
        QVERIFY2(dark > 50, "the row of the Thai name is blank");
    }

    // Holds the survey and the exported files and is deleted at the end; the pictures go to
    // pictureDir() and stay.
    QTemporaryDir m_dir;
    QString m_survey;
};

QTEST_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
