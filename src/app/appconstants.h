#pragma once

#include <QString>
#include <QStringList>

// Constants of the start-up and the main window. The order of each list matters: the
// open dialog starts on position 1 (the files the program writes), the save command
// tells the chosen filter, and the extensions the kind of a file, by position.

inline constexpr int NumDefaultSection = 6;
inline constexpr int MaximumSection = 200;

inline const QStringList XS_Ground_Open_Filters{
    QStringLiteral("Quillet - version < 3.25 : Existing ground section file [*.xsg] (*.XSG)"),
    QStringLiteral("Quillet - version > 4.10 : Existing ground section file [*.gxml] (*.gxml)"),
    QStringLiteral("All fils [*.*] (*.*)"),
};

inline const QStringList XS_Typical_Open_Filters{
    QStringLiteral("Quillet - version < 3.25 : Typical section file [*.xst] (*.XST)"),
    QStringLiteral("Quillet - version > 4.10 : Typical section file [*.txml] (*.txml)"),
    QStringLiteral("All fils [*.*] (*.*)"),
};

// Old binary ground, XML ground, old binary typical, XML typical.
inline const QStringList XS_Ext_Filters{QStringLiteral("xsg"), QStringLiteral("gxml"), QStringLiteral("xst"),
                                        QStringLiteral("txml")};

// Position 0 the ground sheet, 1 the typical sheet.
inline const QStringList XS_Save_Filters{
    QStringLiteral("Quillet - version >= 4.10 : Existing ground section file [*.gxml] (*.gxml)"),
    QStringLiteral("Quillet - version >= 4.10 : Typical section file [*.txml] (*.txml)"),
};

// A bare name: the settings file lies in the working directory.
inline const QString XS_Config_File_Name = QStringLiteral("quillet.ini");

// The environment variable of the user's application-data folder (Windows).
inline const QString AppDataPath = QStringLiteral("APPDATA");
