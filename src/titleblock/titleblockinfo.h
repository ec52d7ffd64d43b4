#pragma once

#include <QString>

// The values a title block prints, gathered once per compilation.
struct TitleBlockInfo
{
    QString projectname;
    QString clientname;
    QString contractorname;
    QString channelname;
    QString drawingtitle;
    QString drawnname;
    QString approvedname;
    QString clientapprovedname;
    QString checkedname;
    QString surveyorname;
    QString surveyeddate;
    QString drawingno;
    QString sheetno;
    QString drawingdate;
    QString hozscale = QStringLiteral("100.0"); // scale denominators as printed
    QString vertscale = QStringLiteral("100.0");
    QString revision = QStringLiteral("1");
    QString notesinfo;
    QString projection = QStringLiteral("UTM");
    double semimajoraxis = 6378137.0;
    double flattening = 298.257222101;
    QString spheroid = QStringLiteral("WGS84");
    int falsenorthing = 0;
    double falseeasting = 500000.0;
    double centralmeridian = 99.0;
    double scalefactor = 0.9996;
    int localelang = -1; // -1: locale captions, any other value: English
};
