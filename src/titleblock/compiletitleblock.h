#pragma once

#include "titleblock/acadlineentity.h"
#include "titleblock/acadtextentity.h"
#include "titleblock/boxcollection.h"
#include "titleblock/boxentity.h"
#include "titleblock/textentity.h"
#include "titleblock/titleblockfields.h"
#include "titleblock/titleblockinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class RecordType;

// The title-block compiler: turns one title-block script into the title block's
// border lines, texts and box rectangles in paper millimetres, sized for the paper.
//
// Use a new compiler per title block: set the paper and title sizes (both callers
// set both to their paper size), the captions, the project information and the
// section options, call readTitleBlock once, read the outputs. Every error of a
// script or an input is a TitleBlockError (or a record's MissingFieldError /
// InvalidValueError for a project or options field); nothing is caught here.
class ProcessTBScript
{
public:
    ProcessTBScript() = default;

    // Title size in mm: before the compilation the size for a main box whose width
    // or height is "?", afterwards the main box's size.
    double get_titlewidthmm() const { return m_titlewidthmm; }
    void set_titlewidthmm(double value) { m_titlewidthmm = value; }
    double get_titleheightmm() const { return m_titleheightmm; }
    void set_titleheightmm(double value) { m_titleheightmm = value; }
    double get_paperwidthmm() const { return m_paperwidthmm; }
    void set_paperwidthmm(double value) { m_paperwidthmm = value; }
    double get_paperheightmm() const { return m_paperheightmm; }
    void set_paperheightmm(double value) { m_paperheightmm = value; }

    // STD_TB_ALIGNRIGHT, STD_TB_ALIGNBOTTOM or STD_TB_ALIGNBOTTOMRIGHT from the main
    // box's side word; none for a word the compiler does not know.
    std::optional<int> get_titlealignment() const { return m_titlealignment; }
    void set_titlealignment(std::optional<int> value) { m_titlealignment = value; }

    // The caller's records, held by reference; they must outlive readTitleBlock.
    const RecordType *get_projinfo() const { return m_projinfo; }
    void set_projinfo(const RecordType *value) { m_projinfo = value; }
    const RecordType *get_sectopts() const { return m_sectopts; }
    void set_sectopts(const RecordType *value) { m_sectopts = value; }
    const TitleCaptionMap &get_mapdict() const { return m_mapdict; }
    void set_mapdict(const TitleCaptionMap &value) { m_mapdict = value; }

    const QStringList &get_tbscript() const { return m_tbscript; }
    void set_tbscript(const QStringList &value) { m_tbscript = value; }

    // Outputs, each replaced as a whole by its stage.
    const QList<BoxEntity> &get_boxents() const { return m_boxents; }
    void set_boxents(const QList<BoxEntity> &value) { m_boxents = value; }
    const QList<ACadTextEntity> &get_textents() const { return m_textents; }
    void set_textents(const QList<ACadTextEntity> &value) { m_textents = value; }
    const QList<ACadLineEntity> &get_lineents() const { return m_lineents; }
    void set_lineents(const QList<ACadLineEntity> &value) { m_lineents = value; }

    // Working state, for inspection: the field record of the last compilation, the
    // boxes by key and the TEXT records in script order.
    const std::optional<TitleBlockInfo> &tbinfo() const { return m_tbinfo; }
    const BoxCollection &boxtxts() const { return m_boxtxts; }
    const QList<TextEntity> &textrecs() const { return m_textrecs; }

    // Compiles the script lines. The list is only read.
    void readTitleBlock(const QStringList &tbscript);

private:
    using BoxPtr = BoxCollection::BoxPtr;

    void readRecords(const QStringList &tbscript);
    void setNodesAndLink(const QStringList &tkens);
    BoxPtr setTokensToBox(const QStringList &tkens);
    TextEntity setTokensToText(const QStringList &tkens) const;
    void modifyMainBox();
    void setChildBox();
    BoxCollection createSubChildBox();
    void addNewBoxToOldCollection(const BoxCollection &newboxtxts);
    QList<BoxEntity> createBoxEntityFromBoxTextScript() const;
    QList<ACadTextEntity> createTextEntityFromBoxTextScript() const;
    QList<ACadLineEntity> createLineEntityFromBoxTextScript() const;

    double m_titlewidthmm = 0.0;
    double m_titleheightmm = 0.0;
    double m_paperwidthmm = 0.0;
    double m_paperheightmm = 0.0;
    std::optional<int> m_titlealignment = 1;
    const RecordType *m_projinfo = nullptr;
    std::optional<TitleBlockInfo> m_tbinfo;
    BoxCollection m_boxtxts;
    QList<TextEntity> m_textrecs;
    QList<BoxEntity> m_boxents;
    QList<ACadTextEntity> m_textents;
    QList<ACadLineEntity> m_lineents;
    TitleCaptionMap m_mapdict;
    const RecordType *m_sectopts = nullptr;
    QStringList m_tbscript;
};
