// iconforge: draws every picture of the program's icon bundle and writes them, with
// the resource file that lists them, into one folder (src/common/icons).
// Run with QT_QPA_PLATFORM=offscreen; the output is the same on every run.

#include "iconfamilies.h"
#include "illustrations.h"
#include "pngencoder.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

// One file of the bundle. The picture is not painted until make is called, so the list itself
// stays cheap to build.
struct Picture {
    QString fileName;
    std::function<QImage()> make;
    pngencoder::ColourType colour;
};

// For example, cut and 48 give cut-48.png.
QString sizedName(const QString &stem, int size)
{
    return QStringLiteral("%1-%2.png").arg(stem).arg(size);
}

// Lists the files in the order they are written. File names must be unique, as a later picture
// would replace an earlier one of the same name.
QList<Picture> catalog()
{
    using illustrations::OffsetElevationStyle;
    using pngencoder::ColourType;
    QList<Picture> pictures;
    for (const iconfamilies::Family &family : iconfamilies::all()) {
        for (int size : family.sizes) {
            // The 48 and 128 pixel scissors are kept grey with alpha.
            const bool grey = family.name == QLatin1String("cut") && (size == 48 || size == 128);
            // make runs after this function has returned. The size is therefore copied, while the
            // family is held by reference into the list from all(), which must stay alive and
            // unchanged until then.
            pictures.append({sizedName(family.name, size),
                             [&family, size] { return iconfamilies::render(family, size); },
                             grey ? ColourType::GreyAlpha : ColourType::Rgba});
        }
    }
    // Drawn at 64 pixels, half the square it is designed in.
    pictures.append({QStringLiteral("quillet410.png"), [] { return illustrations::programIcon(64); },
                     ColourType::Rgba});
    // The sizes keep close to the ratio of 1645 to 620, because splash would stretch the picture
    // otherwise.
    for (const QSize size : {QSize(400, 151), QSize(600, 226), QSize(823, 310), QSize(1645, 620)}) {
        pictures.append({QStringLiteral("splash-%1x%2.png").arg(size.width()).arg(size.height()),
                         [size] { return illustrations::splash(size); }, ColourType::Rgb});
    }
    pictures.append({QStringLiteral("paper-size.png"),
                     [] { return illustrations::paperSizes(QSize(450, 318)); }, ColourType::Rgb});
    pictures.append({QStringLiteral("oselevtype_a.png"),
                     [] { return illustrations::offsetElevation(OffsetElevationStyle::UnderPoints, QSize(1468, 1079)); },
                     ColourType::Rgba});
    pictures.append({QStringLiteral("oselevtype_b.png"),
                     [] { return illustrations::offsetElevation(OffsetElevationStyle::Bands, QSize(1505, 1118)); },
                     ColourType::Rgba});
    pictures.append({QStringLiteral("oselevtype_c.png"),
                     [] { return illustrations::offsetElevation(OffsetElevationStyle::LevelBands, QSize(1541, 1138)); },
                     ColourType::Rgba});
    pictures.append({QStringLiteral("prefix_gridelev.png"),
                     [] { return illustrations::gridDatum(true, QSize(1496, 1046)); }, ColourType::Rgba});
    pictures.append({QStringLiteral("postfix_gridelev.png"),
                     [] { return illustrations::gridDatum(false, QSize(1368, 1023)); }, ColourType::Rgba});
    pictures.append({QStringLiteral("topgrid_elev.png"),
                     [] { return illustrations::topGridElevation(QSize(1391, 928)); }, ColourType::Rgba});
    return pictures;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
// existing file as it was. The result of write needs no check here: after a write error commit
// returns false.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// Takes the names by value and sorts its own copy, so the text doesn't depend on the catalog's
// order. Names go into the XML unescaped and must not contain characters such as & or <.
QByteArray resourceFile(QStringList names)
{
    names.sort();
    QByteArray text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString &name : names)
        out << "    <file compress-algo=\"none\">" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    // The stream buffers its output; without the flush the returned text could lack its end.
    out.flush();
    return text;
}

} // namespace

// Returns 2 for wrong arguments, 1 when the folder or a file can't be written, and 0 on success.
// The application object comes first because drawing text needs Qt's font system.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: iconforge <output folder>\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }
    QStringList names;
    // Stops at the first failure; pictures written before it stay in the folder.
    for (const Picture &picture : catalog()) {
        const QByteArray png = pngencoder::encode(picture.make(), picture.colour);
        if (!writeWhole(out.filePath(picture.fileName), png)) {
            QTextStream(stderr) << "cannot write " << picture.fileName << "\n";
            return 1;
        }
        names << picture.fileName;
    }
    // Written last, so a new list appears only once the pictures it names are in place.
    if (!writeWhole(out.filePath(QStringLiteral("images_rc.qrc")), resourceFile(names))) {
        QTextStream(stderr) << "cannot write images_rc.qrc\n";
        return 1;
    }
    QTextStream(stdout) << names.size() << " pictures written to " << out.path() << "\n";
    return 0;
}
