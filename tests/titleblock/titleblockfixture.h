/*
 * Builds the inputs from which title blocks are compiled in tests: a caption map, a project record
 * and a section-options record. Both record builders return a new heap object on each call, so a
 * test can change its own values without touching another test's. Compilation passes all three to
 * a ProcessTBScript through its setters; a test then calls readTitleBlock on tb and reads boxes,
 * lines and texts from it.
 */
#pragma once

#include "titleblock/compiletitleblock.h"
#include "model/recordtype.h"
#include "titleblock/titleblockfields.h"

#include <QStringList>
#include <memory>

// Inputs of a compilation as the page layout and the DXF export hand them over.
namespace tbfixture {

// The title-block dialog's default captions, [English, Thai] by caption key.
inline TitleCaptionMap defaultCaptions()
{
    // Each row holds the key, the English caption and the Thai caption. The blank at the end of
    // two of the keys is part of the key, so a lookup has to carry it as well.
    const QList<QStringList> rows{
        {"CLIENT TITLE", "Client", "เจ้าของโครงการ"},
        {"CONTRACTOR TITLE", "Contractor", "ผู้รับจ้าง"},
        {"DRAWN", "Drawn", "เขียน"},
        {"DESIGN", "Design", "ออกแบบ"},
        {"SURVEYOR", "Surveyor", "ผู้สำรวจ"},
        {"SURVEYED DATE", "Surveyed Date", "วันที่สำรวจ"},
        {"CHECKED", "Checked", "ตรวจสอบ"},
        {"APPROVED", "Approved", "อนุมัติ"},
        {"CLIENT APPROVED", "Client Approved", "ผู้คุมงานอนุมัติ"},
        {"DRAWING NO", "Drawing No.", "แบบเลขที่"},
        {"PLOTTED DATE", "Plotted Date", "แบบวันที่"},
        {"PROJECT TITLE", "Project", "โครงการ"},
        {"DRAWING TITLE", "Drawing Title", "แผนที่แสดง"},
        {"SHEET NO TITLE", "Sheet No.", "แบบเลขที่"},
        {"SCALE", "Scale", "มาตราส่วน"},
        {"VERTICAL ", "Vertical", "ทางดิ่ง"},
        {"HORIZONTAL ", "Horizontal", "ทางราบ"},
        {"VERTICAL SCALE", "Vertical Scale", "มาตราส่วนทางดิ่ง"},
        {"HORIZONTAL SCALE", "Horizontal Scale", "มาตราส่วนทางราบ"},
        {"LEGEND", "Legend", "สัญลักษณ์"},
        {"NOTES", "Note", "หมายเหตุ"},
        {"GEODETIC INFORMATION", "Geodetic Information", "ข้อมูลระบบพิกัด"},
        {"NO.", "No.", "ครั้งที่"},
        {"AMENDMENTS", "Amendments", "ความเห็น"},
        {"BY", "By", "โดย"},
        {"DATE", "Date", "วันที่"},
        {"REVISION", "Revision", "ครั้งที่แก้ไข"},
    };
    TitleCaptionMap captions;
    // The stored list starts at the English caption: index 0 is English, index 1 Thai.
    for (const QStringList &row : rows)
        captions.insert(row.at(0), {row.at(1), row.at(2)});
    return captions;
}

// With localeLang -1 the captions come out in Thai; the field tests expect English for both 0 and
// 1.
inline std::unique_ptr<RecordType> projectInfo(int localeLang = 0)
{
    // The field names form one blank-separated text joined from three literals. The blank ending
    // each of the first two keeps names apart; without it DrawnName and ApprovedName would run
    // together.
    auto info = std::make_unique<RecordType>(
        QStringLiteral("QuilletInformationRec"),
        QStringLiteral("ProjectName ClientName ContractorName ChannelName DrawingTitle DrawnName "
                       "ApprovedName ClientApprovedName CheckedName SurveyorName SurveyedDate "
                       "DrawingNo SheetNo DrawingDate Revision LocaleLang Projection NotesInfo"));
    info->setValue("ProjectName", QStringLiteral("Khlong Dredging"));
    info->setValue("ClientName", QStringLiteral("Royal Irrigation"));
    info->setValue("ContractorName", QStringLiteral("Ban Rai Works"));
    info->setValue("ChannelName", QStringLiteral("Khlong 7"));
    info->setValue("DrawingTitle", QStringLiteral("Cross Sections"));
    info->setValue("DrawnName", QStringLiteral("Anan"));
    info->setValue("ApprovedName", QStringLiteral("Boon"));
    info->setValue("ClientApprovedName", QStringLiteral("Chai"));
    info->setValue("CheckedName", QStringLiteral("Dao"));
    info->setValue("SurveyorName", QStringLiteral("Ek"));
    info->setValue("SurveyedDate", QStringLiteral("2024-01-15"));
    info->setValue("DrawingNo", QStringLiteral("XS-01"));
    info->setValue("SheetNo", QStringLiteral("3/12"));
    info->setValue("DrawingDate", QStringLiteral("2024-02-01"));
    info->setValue("Revision", QStringLiteral("B"));
    info->setValue("LocaleLang", localeLang);
    // Differs on purpose from the UTM that createTitleBlockInfo returns, so a test notices if the
    // project's projection were taken over.
    info->setValue("Projection", QStringLiteral("Lambert"));
    info->setValue("NotesInfo", QStringLiteral("see notes"));
    return info;
}

inline std::unique_ptr<RecordType> sectionOptions(double hozScale = 1000.0, double vertScale = 100.0)
{
    auto opts = std::make_unique<RecordType>(QStringLiteral("QuilletSectionOptionsRec"),
                                             QStringLiteral("HozScale VertScale SelectedTBlock"));
    opts->setValue("HozScale", hozScale);
    opts->setValue("VertScale", vertScale);
    opts->setValue("SelectedTBlock", 3);
    return opts;
}

// A compiler with its inputs set in the callers' order; the records live with it.
struct Compilation
{
    // tb gets plain pointers to both records. Members are destroyed in reverse order, so tb goes
    // before the records it points to; keep it declared last.
    std::unique_ptr<RecordType> info = projectInfo();
    std::unique_ptr<RecordType> opts = sectionOptions();
    ProcessTBScript tb;

    explicit Compilation(double paperWidth = 817.0, double paperHeight = 570.0)
    {
        tb.set_paperwidthmm(paperWidth);
        tb.set_paperheightmm(paperHeight);
        // The title size starts as the paper size. A script's "?" takes its measure from here, and
        // reading a script replaces both values with the finished block's size.
        tb.set_titlewidthmm(paperWidth);
        tb.set_titleheightmm(paperHeight);
        tb.set_mapdict(defaultCaptions());
        tb.set_projinfo(info.get());
        tb.set_sectopts(opts.get());
    }
};

} // namespace tbfixture
