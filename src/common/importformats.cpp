#include "common/importformats.h"

// The layout tables and example files of the section import. Examples begin with a
// line break (all but HEC_RAS), and their lines but the last end with a comma that
// belongs to the shown text; fixed-width lines keep their leading blanks, and a
// fixed-width line that stops short of its full width carries blanks before that
// comma so the reader sees an empty field there and stops, rather than reading the
// comma as a value.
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
    static const QStringList example{QStringLiteral(
        "\n"
        "550.00000000     1398742.97441735687.969088-1.688355-50.00000,\n"
        "550.00000000     1398744.27441735643.671520-1.656233-45.20160,\n"
        "550.00000000     1398745.57441735656.373790-1.599896-32.24010,\n"
        "550.00000000     1398746.87441735658.823006-1.593637-29.74090,\n"
        "550.00000000     1398748.17441735680.021621-1.559225-8.109660,\n"
        "550.00000000     1398749.47441735685.612002-1.578371-2.405190,\n"
        "550.00000000     1398750.77441735687.969088-1.5809570.0000000,\n"
        "550.00000000     1398752.07441735695.044226-1.5887187.2195290,\n"
        "550.00000000     1398753.37441735709.196447-1.59985621.660570,\n"
        "550.00000000     1398754.67441735714.893647-1.58067927.474040,\n"
        "550.00000000     1398755.97441735718.260888-1.61516030.910000,\n"
        "550.00000000     1398757.27441735728.043248-1.57043740.892000,\n"
        "550.00000000     1398758.57441735736.969088-1.63242050.000000,\n"
        "578.00000000     1398745.77441735638.969088-1.618514-50.00000,\n"
        "578.00000000     1398747.07441735643.671520-1.583798-45.20160,\n"
        "578.00000000     1398748.37441735658.823006-1.523056-29.74090,\n"
        "578.00000000     1398749.67441735680.021621-1.491388-8.109660,\n"
        "578.00000000     1398750.97441735685.612002-1.511289-2.405190,\n"
        "578.00000000     1398752.27441735695.044226-1.5168707.2195290,\n"
        "578.00000000     1398753.57441735709.196447-1.52686921.660570,\n"
        "578.00000000     1398754.87441735714.893647-1.50930027.474040,\n"
        "578.00000000     1398756.17441735728.043248-1.50343340.892000,\n"
        "578.00000000     1398757.47441735736.969088-1.56416250.000000")};
    return example;
}

const QStringList &ADOT_Serif()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "SRIF   RT40        0        1      1117-1000      1116-9729      1112-9024,\n"
        "SRIF   RT40        0        2      1105-8200      1098-7550      1090-6025,\n"
        "SRIF   RT40        0        3      1085-4500      1080-2000      1082  500,\n"
        "SRIF   RT40        0        4      1090 3000      1102 6250      1120 9999,\n"
        "SRIF   RT40    55000        5      1111-5000      1114-4520      1120-3224,\n"
        "SRIF   RT40    55000        6      1121-2974      1124 -811      1122 -241,\n"
        "SRIF   RT40    55000        7      1121  722      1120 2166      1122 2747,\n"
        "SRIF   RT40    55000        8      1118 3091      1123 4089      1117 5000,\n"
        "SRIF   RT40    57800        9      1118-5000      1127-3224      1128-2974,\n"
        "SRIF   RT40    57800       10      1131 -811      1129    0      1127 2166,\n"
        "SRIF   RT40    57800       11      1129 2747      1125 3091      1124 5000,\n"
        "SRIF   RT40    60000       12      1124-5000      1132-3224      1133-2974,\n"
        "SRIF   RT40    60000       13      1137 -811      1135    0      1132 2166,\n"
        "SRIF   RT40    60000       14      1134 2747      1131 3091      1129 5000,\n"
        "SRIF   RT40    65000       15      1136-5000      1145-3224      1146-2974,\n"
        "SRIF   RT40    65000       16      1149 -811      1147    0      1145 2166,\n"
        "SRIF   RT40    65000       17      1147 2747      1144 3091      1142 5000")};
    return example;
}

const QStringList &Civilcad_Ascii_Xsec()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.000000-50.000000-1.6883549,\n"
        "550.000000-45.201600-1.6562326,\n"
        "550.000000-32.240100-1.5998958,\n"
        "550.000000-29.740900-1.5936366,\n"
        "550.000000-8.1096600-1.5592246,\n"
        "550.000000-2.4051900-1.5783713,\n"
        "550.0000000.00000000-1.5809570,\n"
        "550.0000007.21952900-1.5887182,\n"
        "550.00000021.6605700-1.5998562,\n"
        "550.00000027.4740400-1.5806791,\n"
        "550.00000030.9100000-1.6151603,\n"
        "550.00000040.8920000-1.5704370,\n"
        "550.00000050.0000000-1.6324200,\n"
        "578.000000-50.000000-1.6185140,\n"
        "578.000000-45.201600-1.5837977,\n"
        "578.000000-29.740900-1.5230564,\n"
        "578.000000-8.1096600-1.4913878,\n"
        "578.000000-2.4051900-1.5112891,\n"
        "578.0000007.21952900-1.5168699,\n"
        "578.00000021.6605700-1.5268692,\n"
        "578.00000027.4740400-1.5092996,\n"
        "578.00000040.8920000-1.5034335,\n"
        "578.00000050.0000000-1.5641617")};
    return example;
}

const QStringList &Cooper_Eng()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "0.00,  0,\n"
        "50.00,  0,\n"
        "100.00,  0,\n"
        "150.00,  0,\n"
        "200.00,  0,\n"
        "250.00,  0,\n"
        "300.00,  0,\n"
        "350.00,  0,\n"
        "400.00,  0,\n"
        "450.00,  0,\n"
        "500.00,  0,\n"
        "525.00,  0,\n"
        "550.00, 13,\n"
        "-50.00,     -1.69,\n"
        "-45.20,     -1.66,\n"
        "-32.24,     -1.60,\n"
        "-29.74,     -1.59,\n"
        "-8.11,      -1.56,\n"
        "-2.41,      -1.58,\n"
        "0.00,       -1.58,\n"
        "7.22,       -1.59,\n"
        "21.66,      -1.60,\n"
        "27.47,      -1.58,\n"
        "30.91,      -1.62,\n"
        "40.89,      -1.57,\n"
        "50.00,      -1.63")};
    return example;
}

const QStringList &Diginetic()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "Surface material>,\n"
        "ASCII,\n"
        "550.00        -50.00     -1.69    -45.20     -1.66    -32.24     -1.60,\n"
        "*             -29.74     -1.59     -8.11     -1.56     -2.41     -1.58,\n"
        "*             7.22     -1.59     21.66     -1.60     27.47     -1.58,\n"
        "*             30.91     -1.62     40.89     -1.57     50.00     -1.63,\n"
        "578.00        -50.00     -1.62    -45.20     -1.58    -32.24     -1.53,\n"
        "*             -29.74     -1.52     -8.11     -1.49     -2.41     -1.51,\n"
        "*             7.22     -1.52     21.66     -1.53     27.47     -1.51,\n"
        "*             30.91     -1.55     40.89     -1.50     50.00     -1.56,\n"
        "600.00        -50.00     -1.56    -45.20     -1.53    -32.24     -1.48,\n"
        "*             -29.74     -1.47     -8.11     -1.43     -2.41     -1.45,\n"
        "*             7.22     -1.47     21.66     -1.48     27.47     -1.46,\n"
        "*             30.91     -1.49     40.89     -1.44     50.00     -1.51,\n"
        "650.00        -50.00     -1.32    -42.86     -1.30    -35.71     -1.33,\n"
        "*             -28.57     -1.38    -21.43     -1.40    -14.29     -1.37,\n"
        "*             -7.14     -1.32      0.00     -1.30      7.14     -1.32,\n"
        "*             14.29     -1.37     21.43     -1.40     28.57     -1.38,\n"
        "*             35.71     -1.33     42.86     -1.30     50.00     -1.32")};
    return example;
}

const QStringList &Geodimeter()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "    5+50.000     5+50.000    50.000 LT      -1.688UNCONTROLLED,\n"
        "    5+50.000     5+50.000    45.202 LT      -1.656UNCONTROLLED,\n"
        "    5+50.000     5+50.000    32.240 LT      -1.600UNCONTROLLED,\n"
        "    5+50.000     5+50.000    29.741 LT      -1.594UNCONTROLLED,\n"
        "    5+50.000     5+50.000     8.110 LT      -1.559UNCONTROLLED,\n"
        "    5+50.000     5+50.000     2.405 LT      -1.578UNCONTROLLED,\n"
        "    5+50.000     5+50.000     0.000 RT      -1.581UNCONTROLLED,\n"
        "    5+50.000     5+50.000     7.220 RT      -1.589UNCONTROLLED,\n"
        "    5+50.000     5+50.000    21.661 RT      -1.600UNCONTROLLED,\n"
        "    5+50.000     5+50.000    27.474 RT      -1.581UNCONTROLLED,\n"
        "    5+50.000     5+50.000    30.910 RT      -1.615UNCONTROLLED,\n"
        "    5+50.000     5+50.000    40.892 RT      -1.570UNCONTROLLED,\n"
        "    5+50.000     5+50.000    50.000 RT      -1.632UNCONTROLLED,\n"
        "    5+78.000     5+78.000    50.000 LT      -1.619UNCONTROLLED,\n"
        "    5+78.000     5+78.000    45.202 LT      -1.584UNCONTROLLED,\n"
        "    5+78.000     5+78.000    29.741 LT      -1.523UNCONTROLLED,\n"
        "    5+78.000     5+78.000     8.110 LT      -1.491UNCONTROLLED,\n"
        "    5+78.000     5+78.000     2.405 LT      -1.511UNCONTROLLED,\n"
        "    5+78.000     5+78.000     7.220 RT      -1.517UNCONTROLLED,\n"
        "    5+78.000     5+78.000    21.661 RT      -1.527UNCONTROLLED,\n"
        "    5+78.000     5+78.000    27.474 RT      -1.509UNCONTROLLED,\n"
        "    5+78.000     5+78.000    40.892 RT      -1.503UNCONTROLLED,\n"
        "    5+78.000     5+78.000    50.000 RT      -1.564UNCONTROLLED")};
    return example;
}

const QStringList &Hydronav()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "Job: HN-2315\n"
        "Title: Khlong Lat Survey\n"
        "Description: River cross sections\n"
        "Reference: MSL\n"
        "Projection: UTM Zone 47N  Scale factor: 0.9996\n"
        "False northing: 0.000  False easting: 500000.000\n"
        "Printed: 12/05/2019\n"
        " \n"
        " \n"
        "XS_Chainage  Offset  Depth\n"
        "0.00 -35.00 3.62 -25.19 3.69 -19.08 1.79 0.00 -0.94 1.64 -1.02 11.92 0.32 13.46 1.18 19.51,\n"
        "50.00 -34.63 3.71 -24.63 3.11 -14.63 2.51 -4.63 1.91 5.37 1.31 15.37 0.71 25.37 0.11 35.37 -0.49,\n"
        "100.00 -34.26 3.82 -24.26 3.22 -14.26 2.62 -4.26 2.02 5.74 1.42 15.74 0.82 25.74 0.22 35.74 -0.38,\n"
        "150.00 -33.89 3.93 -23.89 3.33 -13.89 2.73 -3.89 2.13 6.11 1.53 16.11 0.93 26.11 0.33 36.11 -0.27,\n"
        "200.00 -33.52 4.04 -23.52 3.44 -13.52 2.84 -3.52 2.24 6.48 1.64 16.48 1.04 26.48 0.44 36.48 -0.16,\n"
        "250.00 -33.15 4.15 -23.15 3.55 -13.15 2.95 -3.15 2.35 6.85 1.75 16.85 1.15 26.85 0.55 36.85 -0.05,\n"
        "300.00 -32.78 4.26 -22.78 3.66 -12.78 3.06 -2.78 2.46 7.22 1.86 17.22 1.26 27.22 0.66 37.22 0.06")};
    return example;
}

const QStringList &Illinois_DOT()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.00   -500   -17   -452   -17   -322   -16   -297   -16,\n"
        "550.00    -81   -16    -24   -16      0   -16     72   -16,\n"
        "550.00    217   -16    275   -16    309   -16    409   -16,\n"
        "550.00    500   -16,\n"
        "578.00   -500   -16   -452   -16   -322   -15   -297   -15,\n"
        "578.00    -81   -15    -24   -15      0   -15     72   -15,\n"
        "578.00    217   -15    275   -15    309   -15    409   -15,\n"
        "578.00    500   -16,\n"
        "600.00   -500   -16   -452   -15   -322   -15   -297   -15,\n"
        "600.00    -81   -14    -24   -15      0   -15     72   -15,\n"
        "600.00    217   -15    275   -15    309   -15    409   -14,\n"
        "600.00    500   -15,\n"
        "650.00   -500   -14   -452   -14   -322   -14   -297   -13,\n"
        "650.00    -81   -13    -24   -13      0   -13     72   -13,\n"
        "650.00    217   -14    275   -13    309   -14    409   -13,\n"
        "650.00    500   -14,\n"
        "700.00   -500   -13   -452   -13   -322   -12   -297   -12,\n"
        "700.00    -81   -12    -24   -12      0   -12     72   -12,\n"
        "700.00    217   -12    275   -12    309   -12    409   -12,\n"
        "700.00    500   -13,\n"
        "750.00   -500   -12   -452   -12   -322   -11   -297   -11,\n"
        "750.00    -81   -11    -24   -11      0   -11     72   -11,\n"
        "750.00    217   -11    275   -11    309   -11    409   -11,\n"
        "750.00    500   -11,\n"
        "800.00   -500   -11    -81    -9    217   -10    500   -10")};
    return example;
}

const QStringList &Intra()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.0000 -1.688 -50.00,\n"
        "550.0000 -1.656 -45.20,\n"
        "550.0000 -1.600 -32.24,\n"
        "550.0000 -1.594 -29.74,\n"
        "550.0000 -1.559 -8.11,\n"
        "550.0000 -1.578 -2.41,\n"
        "550.0000 -1.581 0.00,\n"
        "550.0000 -1.589 7.22,\n"
        "550.0000 -1.600 21.66,\n"
        "550.0000 -1.581 27.47,\n"
        "550.0000 -1.615 30.91,\n"
        "550.0000 -1.570 40.89,\n"
        "550.0000 -1.632 50.00,\n"
        "578.0000 -1.619 -50.00,\n"
        "578.0000 -1.584 -45.20,\n"
        "578.0000 -1.527 -32.24,\n"
        "578.0000 -1.523 -29.74,\n"
        "578.0000 -1.491 -8.11,\n"
        "578.0000 -1.511 -2.41,\n"
        "578.0000 -1.512 0.00,\n"
        "578.0000 -1.517 7.22,\n"
        "578.0000 -1.527 21.66,\n"
        "578.0000 -1.509 27.47,\n"
        "578.0000 -1.547 30.91,\n"
        "578.0000 -1.503 40.89,\n"
        "578.0000 -1.564 50.00,\n"
        "600.0000 -1.563 -50.00,\n"
        "600.0000 -1.478 -32.24,\n"
        "600.0000 -1.469 -29.74,\n"
        "600.0000 -1.450 -2.41,\n"
        "600.0000 -1.466 7.22,\n"
        "600.0000 -1.457 27.47,\n"
        "600.0000 -1.489 30.91,\n"
        "600.0000 -1.506 50.00")};
    return example;
}

const QStringList &Iowa_DOT()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "00000XS        0       1,\n"
        "00000XS     5000       1,\n"
        "00000XS    10000       1,\n"
        "00000XS    15000       1,\n"
        "00000XS    20000       1,\n"
        "00000XS    25000       1,\n"
        "00000XS    30000       1,\n"
        "00000XS    35000       1,\n"
        "00000XS    40000       1,\n"
        "00000XS    45000       1,\n"
        "00000XS    50000       1,\n"
        "00000XS    55000       1,\n"
        "00000XS    55000       1  -169 -5000    -166 -4520    -160 -3224    -159 -2974,\n"
        "00000XS    55000       2  -156  -811    -158  -241    -158     0    -159   722,\n"
        "00000XS    55000       3  -160  2166    -158  2747    -162  3091    -157  4089,\n"
        "00000XS    55000       4  -163  5000,\n"
        "00000XS    57800       1  -162 -5000    -158 -4520    -153 -3224    -152 -2974,\n"
        "00000XS    57800       2  -149  -811    -151  -241    -152   722    -153  2166,\n"
        "00000XS    57800       3  -151  2747    -155  3091    -150  4089    -156  5000,\n"
        "00000XS    60000       1  -156 -5000    -153 -4520    -148 -3224    -147 -2974,\n"
        "00000XS    60000       2  -143  -811    -145  -241    -147   722    -148  2166,\n"
        "00000XS    60000       3  -146  2747    -149  3091    -144  4089    -151  5000,\n"
        "00000XS    65000       1  -144 -5000    -141 -4520    -135 -3224    -134 -2974,\n"
        "00000XS    65000       2  -131  -811    -133  -241    -134   722    -135  2166,\n"
        "00000XS    65000       3  -133  2747    -136  3091    -132  4089    -138  5000")};
    return example;
}

const QStringList &Jones_Demille()
{
    static const QStringList example{QStringLiteral(
        "\n"
        " 550.00-1.688355-50.00-1.6562326-45.20-1.5998958-32.24-1.5936366-29.74-1.5592246-8.110-1.5783713-2.405-1.58095700.0000-1.58871827.2195          ,\n"
        " 550.00-1.59985621.661-1.580679127.474-1.615160330.910-1.570437040.892-1.632420050.000          ,\n"
        " 578.00-1.618514-50.00-1.5837977-45.20-1.5271055-32.24-1.5230564-29.74-1.4913878-8.110-1.5112891-2.405-1.51194680.0000-1.51686997.2195          ,\n"
        " 578.00-1.52686921.661-1.509299627.474-1.546656630.910-1.503433540.892-1.564161750.000\n"
        " 600.00-1.563222-50.00-1.5336829-45.20-1.4776762-32.24-1.4691908-29.74-1.4320430-8.110-1.4504597-2.405-1.45499230.0000-1.46558737.2195          ,\n"
        " 600.00-1.47784121.661-1.457035027.474-1.488641030.910-1.442439440.892-1.505700050.000          ,\n"
        " 650.00-1.437441-50.00-1.4081430-45.20-1.3528744-32.24-1.3449449-29.74-1.3076598-8.110-1.3253720-2.405-1.32928080.0000-1.33990617.2195          ,\n"
        " 650.00-1.35281621.661-1.332689727.474-1.364373030.910-1.317575740.892-1.380115450.000")};
    return example;
}

const QStringList &KBM()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.0000-1.68835-50.0000-1.65623-45.2016-1.59990-32.2401-1.59364-29.7409-1.55922-8.10966        ,\n"
        "550.0000-1.57837-2.40519-1.580960.000000-1.588727.219529-1.5998621.66057-1.5806827.47404        ,\n"
        "550.0000-1.6151630.91000-1.5704440.89200-1.6324250.00000        ,\n"
        "578.0000-1.61851-50.0000-1.58380-45.2016-1.52711-32.2401-1.52306-29.7409-1.49139-8.10966        ,\n"
        "578.0000-1.51129-2.40519-1.511950.000000-1.516877.219529-1.5268721.66057-1.5093027.47404        ,\n"
        "578.0000-1.5466630.91000-1.5034340.89200-1.5641650.00000        ,\n"
        "600.0000-1.56322-50.0000-1.53368-45.2016-1.47768-32.2401-1.46919-29.7409-1.43204-8.10966        ,\n"
        "600.0000-1.45046-2.40519-1.454990.000000-1.465597.219529-1.4778421.66057-1.4570427.47404        ,\n"
        "600.0000-1.4886430.91000-1.4424440.89200-1.5057050.00000        ,\n"
        "650.0000-1.43744-50.0000-1.40814-45.2016-1.35287-32.2401-1.34494-29.7409-1.30766-8.10966        ,\n"
        "650.0000-1.32537-2.40519-1.329280.000000-1.339917.219529-1.3528221.66057-1.3326927.47404        ,\n"
        "650.0000-1.3643730.91000-1.3175840.89200-1.3801250.00000        ,\n"
        "700.0000-1.31172-50.0000-1.28247-45.2016-1.22786-32.2401-1.22061-29.7409-1.18339-8.10966        ,\n"
        "700.0000-1.20049-2.40519-1.203690.000000-1.214147.219529-1.2275821.66057-1.2082027.47404        ,\n"
        "700.0000-1.2401630.91000-1.1929140.89200        ,\n"
        "700.0000-1.2546950.00000")};
    return example;
}

const QStringList &Markhurd()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "    10000.000000-250.09.6892-246.49.8351-241.610.287-238.710.254-227.110.768      ,\n"
        "    10000.000000-93.758.8572-62.509.2588-31.259.86790.000010.39831.25010.600      ,\n"
        "    10000.00000062.50010.37993.7509.8380125.009.2326156.258.8471187.508.8626      ,\n"
        "    10000.000000218.759.2720250.009.8827      ,\n"
        "    10050.000000-250.010.650-220.610.438-191.29.9030-161.89.2956-132.48.9020      ,\n"
        "    10050.000000-102.98.9072-73.539.3088-44.129.9179-14.7110.44814.70610.650      ,\n"
        "    10050.00000044.11810.42973.5299.8880102.949.2826132.358.8971161.768.9126      ,\n"
        "    10050.000000191.189.3220220.599.9327250.0010.457      ,\n"
        "    10100.000000-250.010.700-222.210.488-194.49.9530-166.79.3456-138.98.9520      ,\n"
        "    10100.000000-111.18.9572-83.339.3588-55.569.9679-27.7810.4980.000010.700      ,\n"
        "    10100.00000027.77810.47955.5569.938083.3339.3326111.118.9471138.898.9626      ,\n"
        "    10100.000000166.679.3720194.449.9827222.2210.507250.0010.699      ,\n"
        "    10150.000000-250.010.750-218.810.538-187.510.003-156.29.3956-125.09.0020      ,\n"
        "    10150.000000-93.759.0072-62.509.4088-31.2510.0180.000010.54831.25010.750      ,\n"
        "    10150.00000062.50010.52993.7509.9880125.009.3826156.258.9971187.509.0126      ,\n"
        "    10150.000000218.759.4220250.0010.033      ,\n"
        "    10200.000000-250.010.800-220.610.588-191.210.053-161.89.4456-132.49.0520      ,\n"
        "    10200.000000-102.99.0572-73.539.4588-44.1210.068-14.7110.59814.70610.800      ,\n"
        "    10200.00000044.11810.57973.52910.038102.949.4326132.359.0471161.769.0626      ,\n"
        "    10200.000000191.189.4720220.5910.083250.0010.607      ,\n"
        "    10250.000000-250.010.850-222.210.638-194.410.103-166.79.4956-138.99.1020      ,\n"
        "    10250.000000-111.19.1072-83.339.5088-55.5610.118-27.7810.6480.000010.850      ,\n"
        "    10250.00000027.77810.62955.55610.08883.3339.4826111.119.0971138.899.1126      ,\n"
        "    10250.000000166.679.5220194.4410.133222.2210.657250.0010.849")};
    return example;
}

const QStringList &Moss()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.000000000000 -50.000000000000   -1.6883549288179            ,\n"
        "550.000000000000 -45.201600000000   -1.6562326000000            ,\n"
        "550.000000000000 -32.240100000000   -1.5998958000000            ,\n"
        "550.000000000000 -29.740900000000   -1.5936366000000            ,\n"
        "550.000000000000  -8.109660000000   -1.5592246000000            ,\n"
        "550.000000000000  -2.405190000000   -1.5783713000000            ,\n"
        "550.000000000000   0.000000000000   -1.5809570000000            ,\n"
        "550.000000000000   7.219529000000   -1.5887182000000            ,\n"
        "550.000000000000  21.660570000000   -1.5998562000000            ,\n"
        "550.000000000000  27.474040000000   -1.5806791000000            ,\n"
        "550.000000000000  30.910000000000   -1.6151603000000            ,\n"
        "550.000000000000  40.892000000000   -1.5704370000000            ,\n"
        "550.000000000000  50.000000000000   -1.6324200000000            ,\n"
        "578.000000000000 -50.000000000000   -1.6185139989679            ,\n"
        "578.000000000000 -45.201600000000   -1.5837976841794            ,\n"
        "578.000000000000 -32.240100000000   -1.5271055485851            ,\n"
        "578.000000000000 -29.740900000000   -1.5230563572737            ,\n"
        "578.000000000000  -8.109660000000   -1.4913878384490            ,\n"
        "578.000000000000  -2.405190000000   -1.5112891481705            ,\n"
        "578.000000000000   0.000000000000   -1.5119468017405            ,\n"
        "578.000000000000   7.219529000000   -1.5168699361549            ,\n"
        "578.000000000000  21.660570000000   -1.5268691558248            ,\n"
        "578.000000000000  27.474040000000   -1.5092995501339            ,\n"
        "578.000000000000  30.910000000000   -1.5466565962278            ,\n"
        "578.000000000000  40.892000000000   -1.5034334544703            ,\n"
        "578.000000000000  50.000000000000   -1.5641616862917            ,\n"
        "600.000000000000 -50.000000000000   -1.5632223814729            ,\n"
        "600.000000000000 -45.201600000000   -1.5336829321756            ,\n"
        "600.000000000000 -32.240100000000   -1.4776761875942            ,\n"
        "600.000000000000 -29.740900000000   -1.4691907674811            ,\n"
        "600.000000000000  -8.109660000000   -1.4320430483416            ,\n"
        "600.000000000000  -2.405190000000   -1.4504597377360            ,\n"
        "600.000000000000   0.000000000000   -1.4549923040486            ,\n"
        "600.000000000000   7.219529000000   -1.4655873073700            ,\n"
        "600.000000000000  21.660570000000   -1.4778406619952            ,\n"
        "600.000000000000  27.474040000000   -1.4570350160256            ,\n"
        "600.000000000000  30.910000000000   -1.4886410471152            ,\n"
        "600.000000000000  40.892000000000   -1.4424393723006            ,\n"
        "600.000000000000  50.000000000000   -1.5057000025686            ,\n"
        "650.000000000000 -50.000000000000   -1.4374406692155            ,\n"
        "650.000000000000 -32.240100000000   -1.3528743963832            ,\n"
        "650.000000000000  -2.405190000000   -1.3253720304834            ,\n"
        "650.000000000000   7.219529000000   -1.3399061415346            ,\n"
        "650.000000000000  30.910000000000   -1.3643730009107            ,\n"
        "650.000000000000  50.000000000000   -1.3801153518006            ")};
    return example;
}

const QStringList &MossGenIO()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "450.000       0,\n"
        "       ,\n"
        "500.000       0,\n"
        "       ,\n"
        "550.000      13,\n"
        "        -50.000  -1.688 -45.202  -1.656 -32.240  -1.600 -29.741  -1.594,\n"
        "         -8.110  -1.559  -2.405  -1.578   0.000  -1.581   7.220  -1.589,\n"
        "         21.661  -1.600  27.474  -1.581  30.910  -1.615  40.892  -1.570,\n"
        "         50.000  -1.632,\n"
        "578.000      13,\n"
        "        -50.000  -1.619 -45.202  -1.584 -32.240  -1.527 -29.741  -1.523,\n"
        "         -8.110  -1.491  -2.405  -1.511   0.000  -1.512   7.220  -1.517,\n"
        "         21.661  -1.527  27.474  -1.509  30.910  -1.547  40.892  -1.503,\n"
        "         50.000  -1.564,\n"
        "650.000       8,\n"
        "        -50.000  -1.437 -32.240  -1.353 -29.741  -1.345  -2.405  -1.325,\n"
        "          7.220  -1.340  27.474  -1.333  30.910  -1.364  50.000  -1.380")};
    return example;
}

const QStringList &North_Dakota_Dot()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "FINISHED GROUND>>,\n"
        "ASCII,\n"
        "0.00 50.00 100.00 150.00 200.00 250.00 300.00 350.00 400.00 450.00 500.00,\n"
        "550.00        -50.0000    -1.6884  -45.2016    -1.6562  -32.2401    -1.5999,\n"
        "*             -29.7409    -1.5936   -8.1097    -1.5592   -2.4052    -1.5784,\n"
        "*              0.0000    -1.5810    7.2195    -1.5887   21.6606    -1.5999,\n"
        "*             27.4740    -1.5807   30.9100    -1.6152   40.8920    -1.5704,\n"
        "578.00        -50.0000    -1.6185  -32.2401    -1.5271  -29.7409    -1.5231,\n"
        "*             -8.1097    -1.4914    0.0000    -1.5119   21.6606    -1.5269,\n"
        "*             27.4740    -1.5093   30.9100    -1.5467   50.0000    -1.5642,\n"
        "600.00        -50.0000    -1.5632  -32.2401    -1.4777  -29.7409    -1.4692,\n"
        "*             -8.1097    -1.4320    0.0000    -1.4550   21.6606    -1.4778,\n"
        "*             27.4740    -1.4570   30.9100    -1.4886   50.0000    -1.5057,\n"
        "650.00        -50.0000    -1.4374  -32.2401    -1.3529  -29.7409    -1.3449,\n"
        "*             -8.1097    -1.3077    0.0000    -1.3293   21.6606    -1.3528,\n"
        "*             27.4740    -1.3327   30.9100    -1.3644   50.0000    -1.3801")};
    return example;
}

const QStringList &Ragan_Smith()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "         1000000 -2500   97 -2464   98 -2416  103 -2387  103 -2271  108      UNCONT,\n"
        "         1000000 -2069   95 -1983   98 -1897  103 -1810  104 -1724  103      UNCONT,\n"
        "         1000000 -1638   99 -1552   98 -1466  100 -1379  104 -1293  107      UNCONT,\n"
        "         1000000 -1207  106 -1121  103 -1034  100  -948  102  -862  106      UNCONT,\n"
        "         1000000  -776  109  -690  109  -603  106  -517  104  -431  104      UNCONT,\n"
        "         1000000  -345  107  -259  111  -172  112   -86  110     0  107      UNCONT,\n"
        "         1000000    86  106   172  109   259  113   345  115   431  114      UNCONT,\n"
        "         1000000   517  110   603  109   690  110   776  115   862  118      UNCONT,\n"
        "         1000000   948  117  1034  114  1121  111  1207  112  1293  116      UNCONT,\n"
        "         1000000  1379  120  1466  120  1552  118  1638  115  1724  114      UNCONT,\n"
        "         1000000  1810  118  1897  122  1983  123  2069  121  2155  118      UNCONT,\n"
        "         1000000  2207  112  2325  115  2397  115  2500  122      ,\n"
        "         1005000 -2500  100 -2414  104 -2328  104 -2241  102 -2155   99      UNCONT,\n"
        "         1005000 -2069   98 -1983  101 -1897  106 -1810  107 -1724  106      UNCONT,\n"
        "         1005000 -1638  102 -1552  101 -1466  103 -1379  107 -1293  110      UNCONT,\n"
        "         1005000 -1207  109 -1121  106 -1034  103  -948  105  -862  109      UNCONT,\n"
        "         1005000  -776  112  -690  112  -603  109  -517  107  -431  107      UNCONT,\n"
        "         1005000  -345  110  -259  114  -172  115   -86  113     0  110      UNCONT,\n"
        "         1005000    86  109   172  112   259  116   345  118   431  117      UNCONT,\n"
        "         1005000   517  113   603  112   690  113   776  118   862  121      UNCONT,\n"
        "         1005000   948  120  1034  117  1121  114  1207  115  1293  119      UNCONT,\n"
        "         1005000  1379  123  1466  123  1552  121  1638  118  1724  117      UNCONT,\n"
        "         1005000  1810  121  1897  125  1983  126  2069  124  2155  121      UNCONT,\n"
        "         1005000  2241  120  2328  122  2414  126  2500  129")};
    return example;
}

const QStringList &RDS()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "       40000000001L0000000,\n"
        "       40000050001L0000000,\n"
        "       40000100001L0000000,\n"
        "       40000150001L0000000,\n"
        "       40000200001L0000000,\n"
        "       40000250001L0000000,\n"
        "       40000300001L0000000,\n"
        "       40000350001L0000000,\n"
        "       40000400001L0000000,\n"
        "       40000450001L0000000,\n"
        "       40000500001L0000000,\n"
        "       40000550001L0000000,\n"
        "       4    550001L   -169-169 5000,\n"
        "       4    550001L   -166-166 4520,\n"
        "       4    550001L   -160-160 3224,\n"
        "       4    550001L   -159-159 2974,\n"
        "       4    550001L   -156-156  811,\n"
        "       4    550001L   -158-158  241,\n"
        "       4    550001R   -158-158    0,\n"
        "       4    550001R   -159-159  722,\n"
        "       4    550001R   -160-160 2166,\n"
        "       4    550001R   -158-158 2747,\n"
        "       4    550001R   -162-162 3091,\n"
        "       4    550001R   -157-157 4089,\n"
        "       4    550001R   -163-163 5000,\n"
        "       4    578001L   -162-162 5000,\n"
        "       4    578001L   -158-158 4520,\n"
        "       4    578001L   -153-153 3224,\n"
        "       4    578001L   -149-149  811,\n"
        "       4    578001L   -151-151  241,\n"
        "       4    578001R   -151-151    0,\n"
        "       4    578001R   -152-152  722,\n"
        "       4    578001R   -153-153 2166,\n"
        "       4    578001R   -155-155 3091,\n"
        "       4    578001R   -150-150 4089,\n"
        "       4    578001R   -156-156 5000")};
    return example;
}

const QStringList &Roadcalc_ITF()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "300.00,  0,\n"
        "350.00,  0,\n"
        "400.00,  0,\n"
        "450.00,  0,\n"
        "500.00,  0,\n"
        "550.00, 13,\n"
        "-50.00,     -1.69,     -1.69,\n"
        "-45.20,     -1.66,     -1.66,\n"
        "-32.24,     -1.60,     -1.60,\n"
        "-29.74,     -1.59,     -1.59,\n"
        "-8.11,      -1.56,     -1.56,\n"
        "-2.41,      -1.58,     -1.58,\n"
        "0.00,       -1.58,     -1.58,\n"
        "7.22,       -1.59,     -1.59,\n"
        "21.66,      -1.60,     -1.60,\n"
        "27.47,      -1.58,     -1.58,\n"
        "30.91,      -1.62,     -1.62,\n"
        "40.89,      -1.57,     -1.57,\n"
        "50.00,      -1.63,     -1.63,\n"
        "578.00, 13,\n"
        "-50.00,     -1.62,     -1.62,\n"
        "-45.20,     -1.58,     -1.58,\n"
        "-32.24,     -1.53,     -1.53,\n"
        "-29.74,     -1.52,     -1.52,\n"
        "-8.11,      -1.49,     -1.49,\n"
        "-2.41,      -1.51,     -1.51,\n"
        "0.00,       -1.51,     -1.51,\n"
        "7.22,       -1.52,     -1.52,\n"
        "21.66,      -1.53,     -1.53,\n"
        "27.47,      -1.51,     -1.51,\n"
        "30.91,      -1.55,     -1.55,\n"
        "40.89,      -1.50,     -1.50,\n"
        "50.00,      -1.56,     -1.56,\n"
        "600.00, 13,\n"
        "-50.00,     -1.56,     -1.56,\n"
        "-45.20,     -1.53,     -1.53,\n"
        "-32.24,     -1.48,     -1.48,\n"
        "-29.74,     -1.47,     -1.47,\n"
        "-8.11,      -1.43,     -1.43,\n"
        "-2.41,      -1.45,     -1.45,\n"
        "0.00,       -1.45,     -1.45,\n"
        "7.22,       -1.47,     -1.47,\n"
        "21.66,      -1.48,     -1.48,\n"
        "27.47,      -1.46,     -1.46,\n"
        "30.91,      -1.49,     -1.49,\n"
        "40.89,      -1.44,     -1.44,\n"
        "50.00,      -1.51,     -1.51,\n"
        "650.00, 6,\n"
        "-50.00,     -1.44,     -1.44,\n"
        "-32.24,     -1.35,     -1.35,\n"
        "-2.41,      -1.33,     -1.33,\n"
        "7.22,       -1.34,     -1.34,\n"
        "30.91,      -1.36,     -1.36,\n"
        "50.00,      -1.38,     -1.38")};
    return example;
}

const QStringList &Station_Offset()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "550.00000000,-50.0000,-1.68835,\n"
        "550.00000000,-45.2016,-1.65623,\n"
        "550.00000000,-32.2401,-1.59990,\n"
        "550.00000000,-29.7409,-1.59364,\n"
        "550.00000000,-8.1097,-1.55922,\n"
        "550.00000000,-2.4052,-1.57837,\n"
        "550.00000000,0.0000,-1.58096,\n"
        "550.00000000,7.2195,-1.58872,\n"
        "550.00000000,21.6606,-1.59986,\n"
        "550.00000000,27.4740,-1.58068,\n"
        "550.00000000,30.9100,-1.61516,\n"
        "550.00000000,40.8920,-1.57044,\n"
        "550.00000000,50.0000,-1.63242,\n"
        "578.00000000,-50.0000,-1.61851,\n"
        "578.00000000,-45.2016,-1.58380,\n"
        "578.00000000,-32.2401,-1.52711,\n"
        "578.00000000,-29.7409,-1.52306,\n"
        "578.00000000,-8.1097,-1.49139,\n"
        "578.00000000,-2.4052,-1.51129,\n"
        "578.00000000,0.0000,-1.51195,\n"
        "578.00000000,7.2195,-1.51687,\n"
        "578.00000000,21.6606,-1.52687,\n"
        "578.00000000,27.4740,-1.50930,\n"
        "578.00000000,30.9100,-1.54666,\n"
        "578.00000000,40.8920,-1.50343,\n"
        "578.00000000,50.0000,-1.56416,\n"
        "600.00000000,-50.0000,-1.56322,\n"
        "600.00000000,-32.2401,-1.47768,\n"
        "600.00000000,-29.7409,-1.46919,\n"
        "600.00000000,-2.4052,-1.45046,\n"
        "600.00000000,7.2195,-1.46559,\n"
        "600.00000000,27.4740,-1.45704,\n"
        "600.00000000,30.9100,-1.48864,\n"
        "600.00000000,50.0000,-1.50570")};
    return example;
}

const QStringList &Wild_Cip_Grid()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "       1-50.000000000000550.000000000000-1.6883549288179,\n"
        "       2-45.201600000000550.000000000000-1.6562326000000,\n"
        "       3-32.240100000000550.000000000000-1.5998958000000,\n"
        "       4-29.740900000000550.000000000000-1.5936366000000,\n"
        "       5-8.1096600000000550.000000000000-1.5592246000000,\n"
        "       6-2.4051900000000550.000000000000-1.5783713000000,\n"
        "       70.00000000000000550.000000000000-1.5809570000000,\n"
        "       87.21952900000000550.000000000000-1.5887182000000,\n"
        "       921.6605700000000550.000000000000-1.5998562000000,\n"
        "      1027.4740400000000550.000000000000-1.5806791000000,\n"
        "      1130.9100000000000550.000000000000-1.6151603000000,\n"
        "      1240.8920000000000550.000000000000-1.5704370000000,\n"
        "      1350.0000000000000550.000000000000-1.6324200000000,\n"
        "       1-50.000000000000578.000000000000-1.6185139989679,\n"
        "       2-45.201600000000578.000000000000-1.5837976841794,\n"
        "       3-29.740900000000578.000000000000-1.5230563572737,\n"
        "       4-8.1096600000000578.000000000000-1.4913878384490,\n"
        "       5-2.4051900000000578.000000000000-1.5112891481705,\n"
        "       67.21952900000000578.000000000000-1.5168699361549,\n"
        "       721.6605700000000578.000000000000-1.5268691558248,\n"
        "       827.4740400000000578.000000000000-1.5092995501339,\n"
        "       940.8920000000000578.000000000000-1.5034334544703,\n"
        "      1050.0000000000000578.000000000000-1.5641616862917")};
    return example;
}

const QStringList &WSPro()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "T1 KHLONG LAT WATER SURFACE PROFILE,\n"
        "T2 EXISTING CONDITIONS,\n"
        "T3 CROSS SECTIONS FROM SURVEY,\n"
        "*,\n"
        "Q       25.0,\n"
        "WS      -0.50,\n"
        "XS   8     400.00,\n"
        "GR,\n"
        "*,\n"
        "XS   9     450.00,\n"
        "GR,\n"
        "*,\n"
        "XS   10     500.00,\n"
        "GR,\n"
        "*,\n"
        "XS   13     550.00,\n"
        "GR        -50.0000,-1.688  -45.2016,-1.656  -32.2401,-1.600  -29.7409,-1.594,\n"
        "GR         -8.1097,-1.559   -2.4052,-1.578    0.0000,-1.581    7.2195,-1.589,\n"
        "GR         21.6606,-1.600   27.4740,-1.581   30.9100,-1.615   50.0000,-1.632,\n"
        "*,\n"
        "XS   13     578.00,\n"
        "GR        -50.0000,-1.619  -45.2016,-1.584  -32.2401,-1.527  -29.7409,-1.523,\n"
        "GR         -8.1097,-1.491   -2.4052,-1.511    0.0000,-1.512    7.2195,-1.517,\n"
        "GR         21.6606,-1.527   27.4740,-1.509   30.9100,-1.547   40.8920,-1.503,\n"
        "*,\n"
        "XS   13     600.00,\n"
        "GR        -50.0000,-1.563  -45.2016,-1.534  -32.2401,-1.478  -29.7409,-1.469,\n"
        "GR         -8.1097,-1.432   -2.4052,-1.450    0.0000,-1.455    7.2195,-1.466,\n"
        "GR         21.6606,-1.478   27.4740,-1.457   30.9100,-1.489   40.8920,-1.442,\n"
        "*,\n"
        "XS   13     650.00,\n"
        "GR        -50.0000,-1.437  -45.2016,-1.408  -32.2401,-1.353  -29.7409,-1.345,\n"
        "GR         -8.1097,-1.308   -2.4052,-1.325    0.0000,-1.329    7.2195,-1.340,\n"
        "GR         21.6606,-1.353   27.4740,-1.333   30.9100,-1.364   40.8920,-1.318,\n"
        "*")};
    return example;
}

const QStringList &TerraModel_4d()
{
    static const QStringList example{QStringLiteral(
        "\n"
        " EXIST       0.0000   -20.0000,534.2660,\n"
        " *                    -18.1530,535.1224,\n"
        " *                    -11.1111,535.5788,\n"
        " *                     -6.6667,535.9352,\n"
        " *                     -2.2222,536.0916,\n"
        " *                      2.2222,536.0480,\n"
        " *                      6.6667,535.8044,\n"
        " *                     11.1111,535.3608,\n"
        " *                     15.5556,534.7172,\n"
        " *                     20.0000,533.8736,\n"
        " EXIST      20.0000   -20.0000,534.6360,\n"
        " *                    -15.4025,535.3924,\n"
        " *                    -10.9580,535.9488,\n"
        " *                     -6.5136,536.3052,\n"
        " *                     -2.0691,536.4616,\n"
        " *                      2.3753,536.4180,\n"
        " *                      6.8198,536.1744,\n"
        " *                     11.2642,535.7308,\n"
        " *                     15.7087,535.0872,\n"
        " *                     20.0000,534.2436,\n"
        " EXIST      40.0000   -20.0000,535.0060,\n"
        " *                    -15.2494,535.7624,\n"
        " *                    -10.8049,536.3188,\n"
        " *                     -6.3605,536.6752,\n"
        " *                     -1.9160,536.8316,\n"
        " *                      2.5284,536.7880,\n"
        " *                      6.9729,536.5444,\n"
        " *                     11.4173,536.1008,\n"
        " *                     15.8618,535.4572,\n"
        " *                     20.0000,534.6136,\n"
        " EXIST      60.0000   -20.0000,535.3760,\n"
        " *                    -15.0963,536.1324,\n"
        " *                    -10.6518,536.6888,\n"
        " *                     -6.2074,537.0452,\n"
        " *                     -1.7629,537.2016,\n"
        " *                      2.6815,537.1580,\n"
        " *                      7.1260,536.9144,\n"
        " *                     11.5704,536.4708,\n"
        " *                     16.0149,535.8272,\n"
        " *                     20.0000,534.9836")};
    return example;
}

const QStringList &TerraModel_3d()
{
    static const QStringList example{QStringLiteral(
        "\n"
        " EXIST    3450.000   -100.000,315.231,\n"
        " *                -98.204,315.000,\n"
        " *                -48.204,315.686,   \n"
        " *                -23.204,315.302,\n"
        " *                  1.796,314.853,\n"
        " *                 26.796,314.752,\n"
        " *                 51.796,315.091,   \n"
        " *                 76.796,315.559,\n"
        " *                100.000,315.726,\n"
        " EXIST    3475.000   -100.000,315.652,\n"
        " *                -71.408,315.455,   \n"
        " *                -46.408,315.302,\n"
        " *                -21.408,314.853,\n"
        " *                  3.592,314.752,\n"
        " *                 28.592,315.091,   \n"
        " *                 53.592,315.559,\n"
        " *                 78.592,315.726,\n"
        " *                100.000,315.437,\n"
        " EXIST    3500.000   -100.000,315.686,   \n"
        " *                -73.204,315.071,\n"
        " *                -48.204,314.853,\n"
        " *                -23.204,314.752,\n"
        " *                  1.796,315.091,   \n"
        " *                 26.796,315.559,\n"
        " *                 51.796,315.726,\n"
        " *                 76.796,315.437,\n"
        " *                100.000,314.959,   \n"
        " EXIST    3525.000   -100.000,315.302,\n"
        " *                -71.408,314.622,\n"
        " *                -46.408,314.752,\n"
        " *                -21.408,315.091,   \n"
        " *                  3.592,315.559,\n"
        " *                 28.592,315.726,\n"
        " *                 53.592,315.437,\n"
        " *                 78.592,314.959,   \n"
        " *                100.000,314.731,\n"
        " EXIST    3550.000   -100.000,314.853,\n"
        " *                -73.204,314.521,\n"
        " *                -48.204,315.091,   \n"
        " *                -23.204,315.559,\n"
        " *                  1.796,315.726,\n"
        " *                 26.796,315.437,\n"
        " *                 51.796,314.959,   \n"
        " *                 76.796,314.731,\n"
        " *                100.000,314.963")};
    return example;
}

const QStringList &Dotsoft_Mapworks()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "0,\n"
        "\t-50.0000000000133 \t-4.07235977078744,\n"
        "\t-43.333333333333634 \t-3.9045608322759686,\n"
        "\t-36.66666666665397 \t-3.777844926104676,\n"
        "\t-29.9999999999743 \t-3.723236525476021,\n"
        "\t-23.333333333294632 \t-3.754105671398451,\n"
        "\t-16.666666666614965 \t-3.862894520351055,\n"
        "\t-9.999999999935302 \t-4.022967767966486,\n"
        "\t-3.333333333255637 \t-4.195133900478806,\n"
        "\t3.3333333334240343 \t-4.337240644145215,\n"
        "\t10.000000000103698 \t-4.4144953119702235,\n"
        "\t16.66666666678337 \t-4.407983266919538,\n"
        "\t23.333333333463028 \t-4.319298884737077,\n"
        "\t30.0000000001427 \t-4.170155195157064,\n"
        "\t36.66666666682237 \t-3.9970677749567045,\n"
        "\t43.333333333502026 \t-3.8424144612358635,\n"
        "\t50.0000000001817 \t-3.7440597789162813,\n"
        "25,\n"
        "\t-50.0000000000133 \t-3.677844926104676,\n"
        "\t-43.333333333333634 \t-3.623236525476021,\n"
        "\t-36.66666666665397 \t-3.654105671398451,\n"
        "\t-29.9999999999743 \t-3.762894520351055,\n"
        "\t-23.333333333294632 \t-3.9229677679664863,\n"
        "\t-16.666666666614965 \t-4.095133900478807,\n"
        "\t-9.999999999935302 \t-4.237240644145215,\n"
        "\t-3.333333333255637 \t-4.314495311970224,\n"
        "\t3.3333333334240343 \t-4.307983266919538,\n"
        "\t10.000000000103698 \t-4.219298884737078,\n"
        "\t16.66666666678337 \t-4.0701551951570645,\n"
        "\t23.333333333463028 \t-3.8970677749567044,\n"
        "\t30.0000000001427 \t-3.7424144612358634,\n"
        "\t36.66666666682237 \t-3.644059778916281,\n"
        "\t43.333333333502026 \t-3.626084384469256,\n"
        "\t50.0000000001817 \t-3.6928892813692182,\n"
        "50,\n"
        "\t-50.0000000000133 \t-3.554105671398451,\n"
        "\t-43.333333333333634 \t-3.662894520351055,\n"
        "\t-36.66666666665397 \t-3.822967767966486,\n"
        "\t-29.9999999999743 \t-3.9951339004788062,\n"
        "\t-23.333333333294632 \t-4.137240644145215,\n"
        "\t-16.666666666614965 \t-4.214495311970223,\n"
        "\t-9.999999999935302 \t-4.207983266919538,\n"
        "\t-3.333333333255637 \t-4.119298884737077,\n"
        "\t3.3333333334240343 \t-3.970155195157064,\n"
        "\t10.000000000103698 \t-3.7970677749567043,\n"
        "\t16.66666666678337 \t-3.6424144612358633,\n"
        "\t23.333333333463028 \t-3.544059778916281,\n"
        "\t30.0000000001427 \t-3.526084384469256,\n"
        "\t36.66666666682237 \t-3.592889281369218,\n"
        "\t43.333333333502026 \t-3.7281183009528247,\n"
        "\t50.0000000001817 \t-3.8986626629490724")};
    return example;
}

const QStringList &HEC_RAS()
{
    static const QStringList example{QStringLiteral(
        "HEC-RAS Version 5.0.7 GIS Export: Khlong Lat project\n"
        "BEGIN HEADER:\n"
        "  DTM TYPE: TIN\n"
        "  DTM: khlonglat_tin\n"
        "  STREAM LAYER: river_centreline\n"
        "  NUMBER OF REACHES: 1\n"
        "  CROSS-SECTION LAYER: xs_cutlines\n"
        "  NUMBER OF CROSS-SECTIONS: 205\n"
        "  MAP PROJECTION: UTM\n"
        "  PROJECTION ZONE: 47\n"
        "  UNITS: Meters\n"
        "END HEADER:\n"
        "\n"
        "BEGIN STREAM NETWORK:\n"
        "   Endpoint: 308645.41, 8037666.89, -9.95, 1\n"
        "   Endpoint: 308702.18, 8037743.02, -9.71, 2\n"
        "   Endpoint: 308759.96, 8037818.45, -9.48, 3\n"
        "   Endpoint: 308817.33, 8037894.77, -9.22, 4\n"
        "   Endpoint: 308874.05, 8037970.61, -8.97, 5\n"
        "   Endpoint: 308931.72, 8038046.28, -8.71, 6\n"
        "   Endpoint: 308988.40, 8038122.93, -8.46, 7\n"
        "   Endpoint: 309045.87, 8038198.14, -8.20, 8\n"
        "\n"
        "   REACH:\n"
        "      STREAM ID: Khlong Lat\n"
        "      REACH ID: Upper\n"
        "      FROM POINT: 1\n"
        "      TO POINT: 8\n"
        "      CENTERLINE:\n"
        "         308645.41, 8037666.89, -9.95\n"
        "         308702.18, 8037743.02, -9.71\n"
        "         308759.96, 8037818.45, -9.48\n"
        "         308817.33, 8037894.77, -9.22\n"
        "         308874.05, 8037970.61, -8.97\n"
        "         308931.72, 8038046.28, -8.71\n"
        "         308988.40, 8038122.93, -8.46\n"
        "         309045.87, 8038198.14, -8.20\n"
        "   END:\n"
        "\n"
        "END STREAM NETWORK:\n"
        "\n"
        "BEGIN CROSS-SECTIONS:\n"
        "\n"
        "CROSS-SECTION:\n"
        "   STREAM ID: Khlong Lat\n"
        "   REACH ID: Upper\n"
        "   STATION: 0\n"
        "   NODE NAME: \n"
        "   BANK POSITIONS: 0.35, 0.65\n"
        "   REACH LENGTHS: 100, 100, 100\n"
        "   CUT LINE:\n"
        "      308888.73453221, 8037724.26723796\n"
        "      308920.91882434, 8037700.12901893\n"
        "      308953.10311647, 8037675.99079981\n"
        "\n"
        "   SURFACE LINE:\n"
        "      308888.734532211, 8037724.26723796, -4.41939913707086\n"
        "      308890.428442330, 8037722.99680541, -1.28050440308347\n"
        "      308892.122352439, 8037721.72637285, -1.42282411690370\n"
        "      308893.816262548, 8037720.45594030, -1.66611125137356\n"
        "      308895.510172667, 8037719.18550764, -1.95370864832857\n"
        "      308897.204082776, 8037717.91507509, -2.19542602634887\n"
        "      308898.897992885, 8037716.64464254, -2.33579418765550\n"
        "      308900.591903004, 8037715.37420988, -2.39604300112556\n"
        "      308902.285813113, 8037714.10377733, -2.45803506077616\n"
        "      308903.979723222, 8037712.83334477, -2.60231370666929\n"
        "      308905.673633331, 8037711.56291212, -2.84714943090853\n"
        "      308907.367543450, 8037710.29247957, -3.13471313346545\n"
        "      308909.061453559, 8037709.02204701, -3.37484003216892\n"
        "      308910.755363668, 8037707.75161446, -3.51326457227829\n"
        "      308912.449273787, 8037706.48118180, -3.57268751644367\n"
        "      308914.143183896, 8037705.21074925, -3.63559646010697\n"
        "      308915.837094005, 8037703.94031670, -3.78184086378887\n"
        "      308917.531004124, 8037702.66988404, -4.02820357328881\n"
        "      308919.224914233, 8037701.39945149, -4.31569989657587\n"
        "      308920.918824342, 8037700.12901893, -4.55421604276705\n"
        "      308922.612734451, 8037698.85858628, -4.35386333724700\n"
        "      308924.306644570, 8037697.58815373, -4.07564912357817\n"
        "      308926.000554679, 8037696.31772117, -3.80266267713765\n"
        "      308927.694464788, 8037695.04728862, -3.61403700328775\n"
        "      308929.388374907, 8037693.77685596, -3.52506255655624\n"
        "      308931.082285016, 8037692.50642341, -3.47561572948848\n"
        "      308932.776195125, 8037691.23599086, -3.37565920011234\n"
        "      308934.470105244, 8037689.96555820, -3.17338038217390\n"
        "      308936.164015353, 8037688.69512565, -2.89440215745066\n"
        "      308937.857925462, 8037687.42469309, -2.62239198965395\n"
        "      308939.551835571, 8037686.15426044, -2.43574405593207\n"
        "      308941.245745690, 8037684.88382789, -2.34825209651319\n"
        "      308942.939655799, 8037683.61339533, -2.29867058710015\n"
        "      308944.633565908, 8037682.34296278, -2.19706413063463\n"
        "      308946.327476027, 8037681.07253012, -1.99286877279010\n"
        "      308948.021386136, 8037679.80209757, -1.71315779453583\n"
        "      308949.715296245, 8037678.53166502, -1.44215319284685\n"
        "      308951.409206364, 8037677.26123236, -1.25748815248865\n"
        "      308953.103116473, 8037675.99079981, -1.17145579952380\n"
        "\n"
        "END:\n"
        "\n"
        "CROSS-SECTION:\n"
        "   STREAM ID: Khlong Lat\n"
        "   REACH ID: Upper\n"
        "   STATION: 100\n"
        "   NODE NAME: \n"
        "   BANK POSITIONS: 0.35, 0.65\n"
        "   REACH LENGTHS: 100, 100, 100\n"
        "   CUT LINE:\n"
        "      308948.85798900, 8037805.25489231\n"
        "      308991.20574180, 8037773.49407776\n"
        "      309031.85958449, 8037743.00369566\n"
        "\n"
        "   SURFACE LINE:\n"
        "      308948.857989003, 8037805.25489231, -1.21939913707086\n"
        "      308950.551899112, 8037803.98445976, -1.44162310087906\n"
        "      308952.245809231, 8037802.71402720, -1.61187368848137\n"
        "      308953.939719340, 8037801.44359455, -1.67884305640674\n"
        "      308955.633629449, 8037800.17316199, -1.68871797026953\n"
        "      308957.327539568, 8037798.90272944, -1.73089314025272\n"
        "      308959.021449677, 8037797.63229679, -1.87031908666277\n"
        "      308960.715359786, 8037796.36186423, -2.09834888105039\n"
        "      308962.409269905, 8037795.09143168, -2.33928196927118\n"
        "      308964.103180014, 8037793.82099902, -2.50765284165481\n"
        "      308965.797090123, 8037792.55056647, -2.57290962683692\n"
        "      308967.491000232, 8037791.28013392, -2.58253513890900\n"
        "      308969.184910351, 8037790.00970136, -2.62611283035702\n"
        "      308970.878820460, 8037788.73926871, -2.76753182120428\n"
        "      308972.572730569, 8037787.46883615, -2.99663688670584\n"
        "      308974.266640688, 8037786.19840360, -3.23691372897543\n"
        "      308975.960550797, 8037784.92797095, -3.40339347219534\n"
        "      308977.654460906, 8037783.65753839, -3.46695541384972\n"
        "      308979.348371025, 8037782.38710584, -3.47636499182253\n"
        "      308981.042281134, 8037781.11667318, -3.52136907322110\n"
        "      308982.736191243, 8037779.84624063, -3.66477731459142\n"
        "      308984.430101352, 8037778.57580808, -3.89492906605148\n"
        "      308986.124011471, 8037777.30537552, -4.13451791864892\n"
        "      308987.817921580, 8037776.03494287, -4.29909565343377\n"
        "      308989.511831689, 8037774.76451031, -4.36098096995438\n"
        "      308991.205741808, 8037773.49407776, -4.37020814256982\n"
        "      308992.899651917, 8037772.22364511, -4.16066207912536\n"
        "      308994.593562026, 8037770.95321255, -4.05005521468929\n"
        "      308996.287472145, 8037769.68278000, -4.02522477102580\n"
        "      308997.981382254, 8037768.41234734, -4.00809408474354\n"
        "      308999.675292363, 8037767.14191479, -3.91475946957158\n"
        "      309001.369202472, 8037765.87148224, -3.71898685337994\n"
        "      309003.063112591, 8037764.60104968, -3.47206520095088\n"
        "      309004.757022700, 8037763.33061703, -3.26399204795629\n"
        "      309006.450932809, 8037762.06018448, -3.15536516020074\n"
        "      309008.144842928, 8037760.78975192, -3.13152335257048\n"
        "      309009.838753037, 8037759.51931927, -3.11364178163421\n"
        "      309011.532663146, 8037758.24888671, -3.01838501565710\n"
        "      309013.226573265, 8037756.97845416, -2.82097362791747\n"
        "      309014.920483374, 8037755.70802150, -2.57393677283367\n"
        "      309016.614393483, 8037754.43758895, -2.36735916914994\n"
        "      309018.308303592, 8037753.16715640, -2.26070678076848\n"
        "      309020.002213711, 8037751.89672384, -2.23782416081393\n"
        "      309021.696123820, 8037750.62629119, -2.21916057174488\n"
        "      309023.390033929, 8037749.35585863, -2.12197239755866\n"
        "      309025.083944048, 8037748.08542608, -1.92294186276064\n"
        "      309026.777854157, 8037746.81499343, -1.67582345998278\n"
        "      309028.471764266, 8037745.54456087, -1.47076362163839\n"
        "      309030.165674385, 8037744.27412832, -1.36607969707986\n"
        "      309031.859584494, 8037743.00369566, -1.34412654525498\n"
        "\n"
        "END:")};
    return example;
}

const QStringList &MMSTest()
{
    static const QStringList example{QStringLiteral(
        "\n"
        "55          -50.00-1.688 -45.20-1.656 -32.24-1.600 -29.74-1.594  -8.11-1.559  -2.41-1.578   0.00-1.581   7.22-1.589  21.66-1.600  27.47-1.581  30.91-1.615  40.89-1.570  50.00-1.632,\n"
        "58          -50.00-1.611 -45.20-1.581 -32.24-1.527 -29.74-1.522  -8.11-1.485  -2.41-1.502   0.00-1.503   7.22-1.512  21.66-1.526  27.47-1.509  30.91-1.542  40.89-1.494  50.00-1.554,\n"
        "60          -50.00-1.563 -45.20-1.534 -32.24-1.478 -29.74-1.469  -8.11-1.432  -2.41-1.450   0.00-1.455   7.22-1.466  21.66-1.478  27.47-1.457  30.91-1.489  40.89-1.442  50.00-1.506,\n"
        "65          -50.00-1.437 -45.20-1.408 -32.24-1.353 -29.74-1.345  -8.11-1.308  -2.41-1.325   0.00-1.329   7.22-1.340  21.66-1.353  27.47-1.333  30.91-1.364  40.89-1.318  50.00-1.380,\n"
        "70          -50.00-1.312 -45.20-1.282 -32.24-1.228 -29.74-1.221  -8.11-1.183  -2.41-1.200   0.00-1.204   7.22-1.214  21.66-1.228  27.47-1.208  30.91-1.240  40.89-1.193  50.00-1.255,\n"
        "75          -50.00-1.186 -45.20-1.157 -32.24-1.103 -29.74-1.096  -8.11-1.059  -2.41-1.076   0.00-1.078   7.22-1.088  21.66-1.102  27.47-1.084  30.91-1.116  40.89-1.068  50.00-1.129,\n"
        "80          -50.00-1.061 -45.20-1.031 -32.24-0.977 -29.74-0.971  -8.11-0.935  -2.41-0.951   0.00-0.953   7.22-0.963  21.66-0.977  27.47-0.959  30.91-0.992  40.89-0.944  50.00-1.004,\n"
        "85          -50.00-0.935 -45.20-0.905 -32.24-0.852 -29.74-0.847  -8.11-0.811  -2.41-0.827   0.00-0.828   7.22-0.837  21.66-0.851  27.47-0.834  30.91-0.867  40.89-0.820  50.00-0.880,\n"
        "90          -50.00-0.810 -45.20-0.779 -32.24-0.726 -29.74-0.722  -8.11-0.686  -2.41-0.703   0.00-0.703   7.22-0.711  21.66-0.725  27.47-0.708  30.91-0.743  40.89-0.696  50.00-0.755,\n"
        "95          -50.00-0.686 -45.20-0.654 -32.24-0.600 -29.74-0.596  -8.11-0.562  -2.41-0.579   0.00-0.579   7.22-0.586  21.66-0.599  27.47-0.583  30.91-0.618  40.89-0.571  50.00-0.631,\n"
        "100         -50.00-0.561 -45.20-0.528 -32.24-0.474 -29.74-0.471  -8.11-0.437  -2.41-0.454   0.00-0.454   7.22-0.461  21.66-0.474  27.47-0.457  30.91-0.493  40.89-0.447  50.00-0.506")};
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
