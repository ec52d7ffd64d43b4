/*
 * Supplies the fixed data behind the section import: layout names, three tables of layout rows and
 * one example text per name. A format index selects a name and, at the same position, its example;
 * a row has to be matched by ImportName, because the tables keep another order. HEC-RAS has a name
 * and an example but no row. The tables are compiled in, while the examples are read from the Qt
 * resource on first use, so a missing file can show up only in the example accessors. Results live
 * in function-local statics and are handed out by const reference.
 */
#include "common/importformats.h"

#include "base/errors.h"

#include <QFile>

// The examples' resource lives in this static library: registering it here links it
// into every program that reads an example. Qt's macro works at global scope only.
static void registerLayoutExamples()
{
    // The argument is the resource's own name, by default the base name of its .qrc file. The
    // macro calls an initialiser function built from that name, so a renamed resource shows up as
    // a link error and not as a missing file at run time.
    Q_INIT_RESOURCE(layoutexamples);
}

// The layout tables of the section import, and its example files as text resources
// (layoutexamples/). Examples begin with a line break (all but HEC_RAS), and their
// lines but the last end with a comma that belongs to the shown text; fixed-width
// lines keep their leading blanks, and a fixed-width line that stops short of its
// full width carries blanks before that comma so the reader sees an empty field there
// and stops, rather than reading the comma as a value.
namespace {

// Reads one whole example as UTF-8 text. The name becomes part of the path, so "rds" opens
// :/layoutexamples/rds.txt and has to match the resource entry exactly. An empty file gives an
// empty string; a file that cannot be opened throws FileError with the name in the message.
QString exampleText(const char *name)
{
    // Registration has to come before the open below. The static's initialiser runs once even with
    // several threads, and the comma expression is needed because the function returns void: it
    // makes the call, then yields true.
    static const bool registered = (registerLayoutExamples(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/layoutexamples/%1.txt").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("The layout example %1 is missing from the program").arg(QLatin1String(name)));
    return QString::fromUtf8(file.readAll());
}

} // namespace

namespace resources {

// A name added in the middle shifts the indexes after it: one put in before Intra (8) would move
// HEC-RAS to 26 and leave HecRasFormatIndex at Dotsoft Mapworks. Change EXAMPLES, NumKnownFormats
// and HecRasFormatIndex along with this list. The spelling counts too, since the ImportName of a
// table row equals one of these strings.
const QStringList &KNOWNFORMATS()
{
    static const QStringList names{
        QStringLiteral("Arial Services Kork"),
        QStringLiteral("Adot Serif"),
        QStringLiteral("Civilcad Ascii X-Sec"),
        QStringLiteral("Cooper Eng"),
        QStringLiteral("Deginetic"),
        QStringLiteral("Geodimeter"),
        QStringLiteral("HydroNav"),
        QStringLiteral("Illinois D.O.T."),
        QStringLiteral("Intra"),
        QStringLiteral("Iowa D.O.T."),
        QStringLiteral("Jones & Demille"),
        QStringLiteral("Kbm"),
        QStringLiteral("Markhurd"),
        QStringLiteral("Moss"),
        QStringLiteral("MossGenio"),
        QStringLiteral("North Dakota D.O.T. Diginetic"),
        QStringLiteral("Ragan Smith"),
        QStringLiteral("Rds"),
        QStringLiteral("Roadcalc.ITF"),
        QStringLiteral("Station-Offset(Sta,Offset,Elev)"),
        QStringLiteral("Wild Cip Grid"),
        QStringLiteral("WSPro"),
        QStringLiteral("TerraModel Road(4 decimals)"),
        QStringLiteral("TerraModel Road(3 decimals)"),
        QStringLiteral("Dotsoft Mapworks"),
        QStringLiteral("HEC-RAS"),
    };
    return names;
}

// Layouts whose lines hold a station and a single point. The field order differs from row to row:
// Intra puts the elevation before the offset, Station-Offset after it, and Wild Cip Grid has the
// offset ahead of the station. Read a value by its token, not by its place. MinimumPatterns,
// RepeatedPattern and the group fields stay absent here.
const QList<LayoutRow> &OneLineOnePointPatterns()
{
    // Tokens such as SPACE and COMMA name a separator; a number in brackets is a field width, and
    // slashes join such fields. The Arial Services Kork example thus splits after the blanks into
    // 465638.495190 (13), 337238.382284 (13), 11.168076 (9) and -100.0000 (9). A new row must name
    // its fields in the order LayoutRow declares them, as designated initialisers require.
    static const QList<LayoutRow> rows{
        LayoutRow{
            .ImportName = QStringLiteral("Arial Services Kork"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STA,SPACE,NO[13]/EA[13]/EL[9]/OS[9]"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("0.0000000000     465638.495190337238.38228411.168076-100.0000"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Intra"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STA,SPACE,EL,SPACE,OS"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("550.0000 -1.688 -50.00"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Station-Offset(Sta,Offset,Elev)"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STA,COMMA,OS,COMMA,EL"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("600.00000000,-50.0000,-1.21933"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Moss"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STA,SPACE,OS,SPACE,EL"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("600.000000000000 -21.925724320587   -1.5488057643332"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Civilcad Ascii X-Sec"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STA[10]/OS[10]/EL[10]"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("600.000000-50.000000-1.2193287"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Wild Cip Grid"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("NUL[8]/OS[16]/STA[16]/EL[16]"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("      300.00000000000000600.000000000000-1.4377169672145"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Geodimeter"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("STAPLUS[12]/DD[13]/OS[10]/DIR[3]/EL[12]/DD[20]"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("  100+00.000   100+00.000    40.750 LT      10.860UNCONTROLLED"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Rds"),
            .PatternName = QStringLiteral("ONELINEONEPOINT"),
            .Header = 0,
            .MaxPointsPerLine = 1,
            .Pattern = QStringLiteral("DD[8]/STAx100[9]/NUL[1]/DIR[1]/DD[7]/ELx100[4]/OSx100[5]"),
            .RepeatSta = QStringLiteral("LINE"),
            .Example = QStringLiteral("       4    550003R   -163-163 5000"),
        },
    };
    return rows;
}

// Layouts that put several points of one station on a line: Pattern opens the line with the
// station, RepeatedPattern describes what follows for further points. Example stays absent, unlike
// in the one-point rows, so code that takes a token count from Example cannot serve this family.
const QList<LayoutRow> &OneLineManyPointsPatterns()
{
    // A RepeatedPattern starts with the separator that ties it to the text before it: a slash in
    // the fixed-width rows, the SPACE token in the separated ones. In Adot Serif the fields before
    // the first elevation take 4 + 7 + 9 + 9 = 29 characters and a point takes 10 + 5 = 15, so a
    // line with its maximum of three points is 29 + 45 = 74 characters long.
    static const QList<LayoutRow> rows{
        LayoutRow{
            .ImportName = QStringLiteral("Adot Serif"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 3,
            .MinimumPatterns = 5,
            .Pattern = QStringLiteral("DD[4]/DD[7]/STAx100[9]/NUL[9]/ELx100[10]/OSx100[5]"),
            .RepeatedPattern = QStringLiteral("/ELx100[10]/OSx100[5]"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("HydroNav"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 10,
            .MaxPointsPerLine = 500,
            .MinimumPatterns = 6,
            .Pattern = QStringLiteral("STA,SPACE,OS,SPACE,EL"),
            .RepeatedPattern = QStringLiteral("SPACE,OS,SPACE,EL"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Illinois D.O.T."),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 10,
            .MinimumPatterns = 3,
            .Pattern = QStringLiteral("STA,SPACE,OSx10,SPACE,ELx10"),
            .RepeatedPattern = QStringLiteral("SPACE,OSx10,SPACE,ELx10"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Iowa D.O.T."),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 10,
            .MinimumPatterns = 5,
            .Pattern = QStringLiteral("DD,SPACE,STAx100,SPACE,NUL,SPACE,ELx100,SPACE,OSx100"),
            .RepeatedPattern = QStringLiteral("SPACE,ELx100,SPACE,OSx100"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Jones & Demille"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 20,
            .MinimumPatterns = 1,
            .Pattern = QStringLiteral("STA[7]/EL[9]/OS[6]"),
            .RepeatedPattern = QStringLiteral("/EL[10]/OS[6]"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Kbm"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 20,
            .MinimumPatterns = 1,
            .Pattern = QStringLiteral("STA[8]/EL[8]/OS[8]"),
            .RepeatedPattern = QStringLiteral("/EL[8]/OS[8]"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Markhurd"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 20,
            .MinimumPatterns = 1,
            .Pattern = QStringLiteral("STA[16]/OS[6]/EL[6]"),
            .RepeatedPattern = QStringLiteral("/OS[6]/EL[6]"),
            .RepeatSta = QStringLiteral("LINE"),
        },
        LayoutRow{
            .ImportName = QStringLiteral("Ragan Smith"),
            .PatternName = QStringLiteral("ONELINEMANYPOINTS"),
            .Header = 0,
            .MaxPointsPerLine = 2,
            .MinimumPatterns = 3,
            .Pattern = QStringLiteral("STAx100[16]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]"),
            .RepeatedPattern = QStringLiteral("/OSx10[6]/ELx10[5]/DD[20]"),
            .RepeatSta = QStringLiteral("LINE"),
        },
    };
    return rows;
}

// Layouts that spread a station over several lines: MainPattern describes the line with the
// station, SubPattern the lines of points after it. In the North Dakota, Deginetic and TerraModel
// rows the main line carries points of its own, so a reader that took just the station from it
// would lose them. The one-line fields stay absent.
const QList<LayoutRow> &GroupPatterns()
{
    // The token limits count values and leave out separators: the North Dakota main pattern has 13
    // tokens, 6 of them SPACE, and a limit of 7. Change a pattern and its limit together.
    // NumRowToStore is 3 in the rows whose main pattern holds points and 2 in the others.
    // DontFixDecimal is true for Dotsoft Mapworks alone, where the decimal counts are all 0; the
    // other rows give 2 to 4 decimals for station, offset and elevation.
    static const QList<LayoutRow> rows{
        LayoutRow{
            .ImportName = QStringLiteral("North Dakota D.O.T. Diginetic"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 2,
            .MaxTokensOfMainPattern = 7,
            .MainPattern = QStringLiteral("STA,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL"),
            .MaxTokensOfSubPattern = 7,
            .SubPattern = QStringLiteral("DT,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL"),
            .DT = QStringLiteral("*"),
            .DontFixDecimal = false,
            .NumStaDecimal = 2,
            .NumOffsetDecimal = 4,
            .NumElevDecimal = 4,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 3,
        },
        LayoutRow{
            .ImportName = QStringLiteral("MossGenio"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 2,
            .MainPattern = QStringLiteral("STA,SPACE,NUMP"),
            .MaxTokensOfSubPattern = 8,
            .SubPattern = QStringLiteral("OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL"),
            .DontFixDecimal = false,
            .NumStaDecimal = 3,
            .NumOffsetDecimal = 3,
            .NumElevDecimal = 3,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 2,
        },
        LayoutRow{
            .ImportName = QStringLiteral("Roadcalc.ITF"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 2,
            .MainPattern = QStringLiteral("STA,COMMA,NUMP"),
            .MaxTokensOfSubPattern = 3,
            .SubPattern = QStringLiteral("OS,COMMA,EL,COMMA,NUL"),
            .DontFixDecimal = false,
            .NumStaDecimal = 2,
            .NumOffsetDecimal = 2,
            .NumElevDecimal = 2,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 2,
        },
        LayoutRow{
            .ImportName = QStringLiteral("WSPro"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 6,
            .MaxTokensOfMainPattern = 3,
            .MainPattern = QStringLiteral("DD,SPACE,NUL,SPACE,STA"),
            .MaxTokensOfSubPattern = 9,
            .SubPattern = QStringLiteral("DD,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL"),
            .DD = QStringLiteral("XS"),
            .DT = QStringLiteral("GR"),
            .DontFixDecimal = false,
            .NumStaDecimal = 2,
            .NumOffsetDecimal = 4,
            .NumElevDecimal = 3,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 2,
        },
        LayoutRow{
            .ImportName = QStringLiteral("Cooper Eng"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 2,
            .MainPattern = QStringLiteral("STA,COMMA,NUMP"),
            .MaxTokensOfSubPattern = 2,
            .SubPattern = QStringLiteral("OS,COMMA,EL"),
            .DontFixDecimal = false,
            .NumStaDecimal = 2,
            .NumOffsetDecimal = 2,
            .NumElevDecimal = 2,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 2,
        },
        LayoutRow{
            .ImportName = QStringLiteral("Deginetic"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 2,
            .MaxTokensOfMainPattern = 7,
            .MainPattern = QStringLiteral("STA,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL"),
            .MaxTokensOfSubPattern = 7,
            .SubPattern = QStringLiteral("DT,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL"),
            .DT = QStringLiteral("*"),
            .DontFixDecimal = false,
            .NumStaDecimal = 2,
            .NumOffsetDecimal = 2,
            .NumElevDecimal = 2,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 3,
        },
        LayoutRow{
            .ImportName = QStringLiteral("TerraModel Road(3 decimals)"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 4,
            .MainPattern = QStringLiteral("DD,SPACE,STA,SPACE,OS,COMMA,EL"),
            .MaxTokensOfSubPattern = 3,
            .SubPattern = QStringLiteral("DT,SPACE,OS,COMMA,EL"),
            .DD = QStringLiteral("EXIST"),
            .DT = QStringLiteral("*"),
            .DontFixDecimal = false,
            .NumStaDecimal = 3,
            .NumOffsetDecimal = 3,
            .NumElevDecimal = 3,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 3,
        },
        LayoutRow{
            .ImportName = QStringLiteral("TerraModel Road(4 decimals)"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 4,
            .MainPattern = QStringLiteral("DD,SPACE,STA,SPACE,OS,COMMA,EL"),
            .MaxTokensOfSubPattern = 3,
            .SubPattern = QStringLiteral("DT,SPACE,OS,COMMA,EL"),
            .DD = QStringLiteral("EXIST"),
            .DT = QStringLiteral("*"),
            .DontFixDecimal = false,
            .NumStaDecimal = 4,
            .NumOffsetDecimal = 4,
            .NumElevDecimal = 4,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 3,
        },
        LayoutRow{
            .ImportName = QStringLiteral("Dotsoft Mapworks"),
            .PatternName = QStringLiteral("GROUP"),
            .Header = 0,
            .MaxTokensOfMainPattern = 1,
            .MainPattern = QStringLiteral("STA"),
            .MaxTokensOfSubPattern = 2,
            .SubPattern = QStringLiteral("SPACE,OS,SPACE,EL"),
            .DontFixDecimal = true,
            .NumStaDecimal = 0,
            .NumOffsetDecimal = 0,
            .NumElevDecimal = 0,
            .NumPointsDecimal = 0,
            .NumLineDecimal = 0,
            .NumRowToStore = 2,
        },
    };
    return rows;
}

// Loads its text on the first call and keeps it; later calls return the same list. If exampleText
// throws, the static stays uninitialised and the next call tries again. The other example
// accessors work the same way.
const QStringList &Arial_services_kork()
{
    static const QStringList example{exampleText("arial_services_kork")};
    return example;
}

const QStringList &ADOT_Serif()
{
    static const QStringList example{exampleText("adot_serif")};
    return example;
}

// The layout's row has three fields of 10 characters with nothing between them:
// 600.000000-50.000000-1.2193287 reads as 600.000000, -50.000000 and -1.2193287, so a minus sign
// belongs to its field and is no separator.
const QStringList &Civilcad_Ascii_Xsec()
{
    static const QStringList example{exampleText("civilcad_ascii_xsec")};
    return example;
}

const QStringList &Cooper_Eng()
{
    static const QStringList example{exampleText("cooper_eng")};
    return example;
}

// Stands at index 4, where the layout name is spelled Deginetic. The layout called North Dakota
// D.O.T. Diginetic is another one, with its example in North_Dakota_Dot.
const QStringList &Diginetic()
{
    static const QStringList example{exampleText("diginetic")};
    return example;
}

// In this layout the side of the offset has a DIR field of its own: the row's example splits by
// 12, 13, 10, 3 and 12 characters into 100+00.000 twice, 40.750, LT and 10.860. The last field is
// 20 wide but UNCONTROLLED fills just 12 of it.
const QStringList &Geodimeter()
{
    static const QStringList example{exampleText("geodimeter")};
    return example;
}

const QStringList &Hydronav()
{
    static const QStringList example{exampleText("hydronav")};
    return example;
}

const QStringList &Illinois_DOT()
{
    static const QStringList example{exampleText("illinois_dot")};
    return example;
}

const QStringList &Intra()
{
    static const QStringList example{exampleText("intra")};
    return example;
}

const QStringList &Iowa_DOT()
{
    static const QStringList example{exampleText("iowa_dot")};
    return example;
}

// The first elevation field of this layout is 9 wide and the repeated one 10, so a line has 7 + 9
// + 6 = 22 characters for one point and 16 more for a further one: 38 for two.
const QStringList &Jones_Demille()
{
    static const QStringList example{exampleText("jones_demille")};
    return example;
}

const QStringList &KBM()
{
    static const QStringList example{exampleText("kbm")};
    return example;
}

const QStringList &Markhurd()
{
    static const QStringList example{exampleText("markhurd")};
    return example;
}

// Belongs to the one-point layout at index 13; MossGenio at 14 is a group layout with station
// lines and point lines, so the two examples are not interchangeable.
const QStringList &Moss()
{
    static const QStringList example{exampleText("moss")};
    return example;
}

const QStringList &MossGenIO()
{
    static const QStringList example{exampleText("mossgenio")};
    return example;
}

const QStringList &North_Dakota_Dot()
{
    static const QStringList example{exampleText("north_dakota_dot")};
    return example;
}

const QStringList &Ragan_Smith()
{
    static const QStringList example{exampleText("ragan_smith")};
    return example;
}

// The x100 suffix marks values stored in hundredths without a decimal point. The row's example
// splits by 8, 9, 1, 1, 7, 4 and 5 characters: the station 55000 is 550.00, the side is R, the
// elevation -163 is -1.63 and the offset 5000 is 50.00.
const QStringList &RDS()
{
    static const QStringList example{exampleText("rds")};
    return example;
}

const QStringList &Roadcalc_ITF()
{
    static const QStringList example{exampleText("roadcalc_itf")};
    return example;
}

const QStringList &Station_Offset()
{
    static const QStringList example{exampleText("station_offset")};
    return example;
}

const QStringList &Wild_Cip_Grid()
{
    static const QStringList example{exampleText("wild_cip_grid")};
    return example;
}

// The point lines of this layout mix separators: a comma inside an offset and elevation pair, a
// space between pairs.
const QStringList &WSPro()
{
    static const QStringList example{exampleText("wspro")};
    return example;
}

// Index 22, ahead of the three-decimal variant at 23, while GroupPatterns lists the three-decimal
// row first. The two rows are alike but for the name and the station, offset and elevation
// decimals.
const QStringList &TerraModel_4d()
{
    static const QStringList example{exampleText("terramodel_4d")};
    return example;
}

const QStringList &TerraModel_3d()
{
    static const QStringList example{exampleText("terramodel_3d")};
    return example;
}

const QStringList &Dotsoft_Mapworks()
{
    static const QStringList example{exampleText("dotsoft_mapworks")};
    return example;
}

// The last entry, at HecRasFormatIndex. A search for its name in the pattern tables finds nothing,
// so this format needs handling apart from the table-driven ones.
const QStringList &HEC_RAS()
{
    static const QStringList example{exampleText("hec_ras")};
    return example;
}

// EXAMPLES does not include this text, so building that list never reads mmstest.txt.
const QStringList &MMSTest()
{
    static const QStringList example{exampleText("mmstest")};
    return example;
}

// The first call loads all 26 texts. If one is missing, its FileError leaves this list unbuilt and
// a later call starts it again; texts read before the failure stay in their own accessors and are
// not read twice. The entries share their data with the accessors' lists through Qt's implicit
// sharing.
const QList<QStringList> &EXAMPLES()
{
    // The compiler cannot check the order: two swapped lines would still build and pair both
    // layouts with the wrong example.
    static const QList<QStringList> examples{
        Arial_services_kork(),
        ADOT_Serif(),
        Civilcad_Ascii_Xsec(),
        Cooper_Eng(),
        Diginetic(),
        Geodimeter(),
        Hydronav(),
        Illinois_DOT(),
        Intra(),
        Iowa_DOT(),
        Jones_Demille(),
        KBM(),
        Markhurd(),
        Moss(),
        MossGenIO(),
        North_Dakota_Dot(),
        Ragan_Smith(),
        RDS(),
        Roadcalc_ITF(),
        Station_Offset(),
        Wild_Cip_Grid(),
        WSPro(),
        TerraModel_4d(),
        TerraModel_3d(),
        Dotsoft_Mapworks(),
        HEC_RAS(),
    };
    return examples;
}

} // namespace resources
