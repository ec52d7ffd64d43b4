#include "common/importformats.h"

#include "base/errors.h"

#include <QFile>

// The examples' resource lives in this static library: registering it here links it
// into every program that reads an example. Qt's macro works at global scope only.
static void registerLayoutExamples()
{
    Q_INIT_RESOURCE(layoutexamples);
}

// The layout tables of the section import, and its example files as text resources
// (layoutexamples/). Examples begin with a line break (all but HEC_RAS), and their
// lines but the last end with a comma that belongs to the shown text; fixed-width
// lines keep their leading blanks, and a fixed-width line that stops short of its
// full width carries blanks before that comma so the reader sees an empty field there
// and stops, rather than reading the comma as a value.
namespace {

QString exampleText(const char *name)
{
    static const bool registered = (registerLayoutExamples(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/layoutexamples/%1.txt").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("The layout example %1 is missing from the program").arg(QLatin1String(name)));
    return QString::fromUtf8(file.readAll());
}

} // namespace

namespace resources {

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

const QList<LayoutRow> &OneLineOnePointPatterns()
{
    static const QList<LayoutRow> rows{
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Arial Services Kork")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA,SPACE,NO[13]/EA[13]/EL[9]/OS[9]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("0.0000000000     465638.495190337238.38228411.168076-100.0000")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Intra")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA,SPACE,EL,SPACE,OS")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("550.0000 -1.688 -50.00")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Station-Offset(Sta,Offset,Elev)")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA,COMMA,OS,COMMA,EL")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("600.00000000,-50.0000,-1.21933")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Moss")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA,SPACE,OS,SPACE,EL")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("600.000000000000 -21.925724320587   -1.5488057643332")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Civilcad Ascii X-Sec")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA[10]/OS[10]/EL[10]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("600.000000-50.000000-1.2193287")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Wild Cip Grid")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("NUL[8]/OS[16]/STA[16]/EL[16]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("      300.00000000000000600.000000000000-1.4377169672145")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Geodimeter")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STAPLUS[12]/DD[13]/OS[10]/DIR[3]/EL[12]/DD[20]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("  100+00.000   100+00.000    40.750 LT      10.860UNCONTROLLED")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Rds")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEONEPOINT")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("DD[8]/STAx100[9]/NUL[1]/DIR[1]/DD[7]/ELx100[4]/OSx100[5]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
            {QStringLiteral("Example"), QStringLiteral("       4    550003R   -163-163 5000")},
        },
    };
    return rows;
}

const QList<LayoutRow> &OneLineManyPointsPatterns()
{
    static const QList<LayoutRow> rows{
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Adot Serif")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 3},
            {QStringLiteral("MinimumPatterns"), 5},
            {QStringLiteral("Pattern"), QStringLiteral("DD[4]/DD[7]/STAx100[9]/NUL[9]/ELx100[10]/OSx100[5]")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("/ELx100[10]/OSx100[5]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("HydroNav")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 10},
            {QStringLiteral("MaxPointsPerLine"), 500},
            {QStringLiteral("MinimumPatterns"), 6},
            {QStringLiteral("Pattern"), QStringLiteral("STA,SPACE,OS,SPACE,EL")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("SPACE,OS,SPACE,EL")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Illinois D.O.T.")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 10},
            {QStringLiteral("MinimumPatterns"), 3},
            {QStringLiteral("Pattern"), QStringLiteral("STA,SPACE,OSx10,SPACE,ELx10")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("SPACE,OSx10,SPACE,ELx10")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Iowa D.O.T.")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 10},
            {QStringLiteral("MinimumPatterns"), 5},
            {QStringLiteral("Pattern"), QStringLiteral("DD,SPACE,STAx100,SPACE,NUL,SPACE,ELx100,SPACE,OSx100")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("SPACE,ELx100,SPACE,OSx100")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Jones & Demille")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 20},
            {QStringLiteral("MinimumPatterns"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA[7]/EL[9]/OS[6]")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("/EL[10]/OS[6]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Kbm")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 20},
            {QStringLiteral("MinimumPatterns"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA[8]/EL[8]/OS[8]")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("/EL[8]/OS[8]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Markhurd")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 20},
            {QStringLiteral("MinimumPatterns"), 1},
            {QStringLiteral("Pattern"), QStringLiteral("STA[16]/OS[6]/EL[6]")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("/OS[6]/EL[6]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Ragan Smith")},
            {QStringLiteral("PatternName"), QStringLiteral("ONELINEMANYPOINTS")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxPointsPerLine"), 2},
            {QStringLiteral("MinimumPatterns"), 3},
            {QStringLiteral("Pattern"), QStringLiteral("STAx100[16]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]/OSx10[6]/ELx10[5]")},
            {QStringLiteral("RepeatedPattern"), QStringLiteral("/OSx10[6]/ELx10[5]/DD[20]")},
            {QStringLiteral("RepeatSta"), QStringLiteral("LINE")},
        },
    };
    return rows;
}

const QList<LayoutRow> &GroupPatterns()
{
    static const QList<LayoutRow> rows{
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("North Dakota D.O.T. Diginetic")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 2},
            {QStringLiteral("MaxTokensOfMainPattern"), 7},
            {QStringLiteral("MainPattern"), QStringLiteral("STA,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL")},
            {QStringLiteral("MaxTokensOfSubPattern"), 7},
            {QStringLiteral("SubPattern"), QStringLiteral("DT,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL")},
            {QStringLiteral("DT"), QStringLiteral("*")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 2},
            {QStringLiteral("NumOffsetDecimal"), 4},
            {QStringLiteral("NumElevDecimal"), 4},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 3},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("MossGenio")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 2},
            {QStringLiteral("MainPattern"), QStringLiteral("STA,SPACE,NUMP")},
            {QStringLiteral("MaxTokensOfSubPattern"), 8},
            {QStringLiteral("SubPattern"), QStringLiteral("OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 3},
            {QStringLiteral("NumOffsetDecimal"), 3},
            {QStringLiteral("NumElevDecimal"), 3},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 2},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Roadcalc.ITF")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 2},
            {QStringLiteral("MainPattern"), QStringLiteral("STA,COMMA,NUMP")},
            {QStringLiteral("MaxTokensOfSubPattern"), 3},
            {QStringLiteral("SubPattern"), QStringLiteral("OS,COMMA,EL,COMMA,NUL")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 2},
            {QStringLiteral("NumOffsetDecimal"), 2},
            {QStringLiteral("NumElevDecimal"), 2},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 2},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("WSPro")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 6},
            {QStringLiteral("MaxTokensOfMainPattern"), 3},
            {QStringLiteral("MainPattern"), QStringLiteral("DD,SPACE,NUL,SPACE,STA")},
            {QStringLiteral("MaxTokensOfSubPattern"), 9},
            {QStringLiteral("SubPattern"), QStringLiteral("DD,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL,SPACE,OS,COMMA,EL")},
            {QStringLiteral("DD"), QStringLiteral("XS")},
            {QStringLiteral("DT"), QStringLiteral("GR")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 2},
            {QStringLiteral("NumOffsetDecimal"), 4},
            {QStringLiteral("NumElevDecimal"), 3},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 2},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Cooper Eng")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 2},
            {QStringLiteral("MainPattern"), QStringLiteral("STA,COMMA,NUMP")},
            {QStringLiteral("MaxTokensOfSubPattern"), 2},
            {QStringLiteral("SubPattern"), QStringLiteral("OS,COMMA,EL")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 2},
            {QStringLiteral("NumOffsetDecimal"), 2},
            {QStringLiteral("NumElevDecimal"), 2},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 2},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Deginetic")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 2},
            {QStringLiteral("MaxTokensOfMainPattern"), 7},
            {QStringLiteral("MainPattern"), QStringLiteral("STA,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL")},
            {QStringLiteral("MaxTokensOfSubPattern"), 7},
            {QStringLiteral("SubPattern"), QStringLiteral("DT,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL,SPACE,OS,SPACE,EL")},
            {QStringLiteral("DT"), QStringLiteral("*")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 2},
            {QStringLiteral("NumOffsetDecimal"), 2},
            {QStringLiteral("NumElevDecimal"), 2},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 3},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("TerraModel Road(3 decimals)")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 4},
            {QStringLiteral("MainPattern"), QStringLiteral("DD,SPACE,STA,SPACE,OS,COMMA,EL")},
            {QStringLiteral("MaxTokensOfSubPattern"), 3},
            {QStringLiteral("SubPattern"), QStringLiteral("DT,SPACE,OS,COMMA,EL")},
            {QStringLiteral("DD"), QStringLiteral("EXIST")},
            {QStringLiteral("DT"), QStringLiteral("*")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 3},
            {QStringLiteral("NumOffsetDecimal"), 3},
            {QStringLiteral("NumElevDecimal"), 3},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 3},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("TerraModel Road(4 decimals)")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 4},
            {QStringLiteral("MainPattern"), QStringLiteral("DD,SPACE,STA,SPACE,OS,COMMA,EL")},
            {QStringLiteral("MaxTokensOfSubPattern"), 3},
            {QStringLiteral("SubPattern"), QStringLiteral("DT,SPACE,OS,COMMA,EL")},
            {QStringLiteral("DD"), QStringLiteral("EXIST")},
            {QStringLiteral("DT"), QStringLiteral("*")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("False")},
            {QStringLiteral("NumStaDecimal"), 4},
            {QStringLiteral("NumOffsetDecimal"), 4},
            {QStringLiteral("NumElevDecimal"), 4},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 3},
        },
        LayoutRow{
            {QStringLiteral("ImportName"), QStringLiteral("Dotsoft Mapworks")},
            {QStringLiteral("PatternName"), QStringLiteral("GROUP")},
            {QStringLiteral("Header"), 0},
            {QStringLiteral("MaxTokensOfMainPattern"), 1},
            {QStringLiteral("MainPattern"), QStringLiteral("STA")},
            {QStringLiteral("MaxTokensOfSubPattern"), 2},
            {QStringLiteral("SubPattern"), QStringLiteral("SPACE,OS,SPACE,EL")},
            {QStringLiteral("DontFixDecimal"), QStringLiteral("True")},
            {QStringLiteral("NumStaDecimal"), 0},
            {QStringLiteral("NumOffsetDecimal"), 0},
            {QStringLiteral("NumElevDecimal"), 0},
            {QStringLiteral("NumPointsDecimal"), 0},
            {QStringLiteral("NumLineDecimal"), 0},
            {QStringLiteral("NumRowToStore"), 2},
        },
    };
    return rows;
}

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

const QStringList &Diginetic()
{
    static const QStringList example{exampleText("diginetic")};
    return example;
}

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

const QStringList &WSPro()
{
    static const QStringList example{exampleText("wspro")};
    return example;
}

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

const QStringList &HEC_RAS()
{
    static const QStringList example{exampleText("hec_ras")};
    return example;
}

const QStringList &MMSTest()
{
    static const QStringList example{exampleText("mmstest")};
    return example;
}

const QList<QStringList> &EXAMPLES()
{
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
