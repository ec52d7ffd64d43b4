/*
 * Gathers cells in a block of rows held in memory and turns them into XML only once the block is
 * complete, because each row tag names the columns used by the whole block. The constructor sends
 * everything that precedes the cells, so the extent has to be known before the first cell is.
 * nextRow flushes a block whenever it fills; finish flushes the remainder and closes the sheet, so
 * it comes last and only once.
 */
#include "export/doisheetwriter.h"

#include "base/numtext.h"
#include "export/deflatestream.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view SheetStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><dimension ref=\"";
constexpr std::string_view AfterDimension =
    "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/>";
constexpr std::string_view SheetEnd =
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
    "</worksheet>";

static_assert(DOISheetWriter::Columns <= 9, "a column number in the spans is one digit");

// The most one row takes: seven cells of the longest reference and value, and the row tag.
constexpr std::int64_t MaxRowBytes = 1024;

// Copies without a terminator and returns the position after the text, so calls chain. Nothing is
// bounds-checked here: the caller must have reserved enough room.
char *put(char *at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// A row number as the sheet writes it: counted from 1.
char *putRow(char *at, std::int64_t row)
{
    return numtext::integerAscii(row + 1, at);
}

// A cell reference of these seven columns: "A1" for (0, 0).
char *putCell(char *at, std::int64_t row, int column)
{
    *at++ = char('A' + column);
    return putRow(at, row);
}

void write(DeflateStream &out, std::string_view text)
{
    out.write(text.data(), std::int64_t(text.size()));
}

} // namespace

DOISheetWriter::DOISheetWriter(DeflateStream &out, const std::optional<Extent> &extent) : m_out(out)
{
    write(m_out, SheetStart);
    // Two references of one letter and at most 19 digits, with the colon, take 41 bytes.
    char *at = m_out.reserve(64);
    if (!extent) {
        at = put(at, "A1");
    } else {
        at = putCell(at, extent->firstRow, extent->firstColumn);
        // Rows 0 to 9 and columns 0 to 6 give "A1:G10"; a single cell is written without a colon.
        if (extent->firstRow != extent->lastRow || extent->firstColumn != extent->lastColumn) {
            *at++ = ':';
            at = putCell(at, extent->lastRow, extent->lastColumn);
        }
    }
    m_out.commit(at);
    write(m_out, AfterDimension);
}

void DOISheetWriter::nextRow()
{
    // writeBlock sets the index back to 0, so the row that number and sharedString fill stays
    // within 0 to 15.
    if (++m_rowInBlock == RowsPerBlock)
        writeBlock();
}

void DOISheetWriter::finish()
{
    // Writes only the rows ended by nextRow; cells set after the last nextRow are not counted in
    // the block.
    writeBlock();
    write(m_out, m_dataOpen ? std::string_view("</sheetData>") : std::string_view("<sheetData/>"));
    write(m_out, SheetEnd);
}

void DOISheetWriter::writeBlock()
{
    // Start values that any used cell replaces; last stays -1 when the block has no cells.
    int first = Columns;
    int last = -1;
    for (int r = 0; r < m_rowInBlock; ++r) {
        for (int c = 0; c < Columns; ++c) {
            if (m_block[r][c].kind != Cell::None) {
                first = std::min(first, c);
                last = std::max(last, c);
            }
        }
    }
    if (last >= 0) {
        if (!m_dataOpen) {
            write(m_out, "<sheetData>");
            m_dataOpen = true;
        }
        for (int r = 0; r < m_rowInBlock; ++r)
            writeRow(m_blockFirstRow + r, m_block[r], first, last);
    }
    // Advances past empty blocks too, so later rows keep their true numbers.
    m_blockFirstRow += m_rowInBlock;
    m_rowInBlock = 0;
    // Without this, old cells would reappear in the next block's rows.
    m_block.fill(Row{});
}

void DOISheetWriter::writeRow(std::int64_t row, const Row &cells, int firstColumn, int lastColumn)
{
    bool any = false;
    for (const Cell &cell : cells)
        any = any || cell.kind != Cell::None;
    if (!any)
        return;
    char *at = m_out.reserve(MaxRowBytes);
    at = put(at, "<row r=\"");
    at = putRow(at, row);
    // If the block uses columns 0 to 4, every row written from it says "1:5", even one with a
    // single cell.
    at = put(at, "\" spans=\"");
    *at++ = char('1' + firstColumn); // seven columns: one digit each
    *at++ = ':';
    *at++ = char('1' + lastColumn);
    at = put(at, "\">");
    for (int c = 0; c < Columns; ++c) {
        const Cell &cell = cells[c];
        if (cell.kind == Cell::None)
            continue;
        at = put(at, "<c r=\"");
        at = putCell(at, row, c);
        if (cell.kind == Cell::Number) {
            at = put(at, "\"><v>");
            at = numtext::reprAscii(cell.value, at);
        } else {
            at = put(at, "\" t=\"s\"><v>");
            at = numtext::integerAscii(std::int64_t(cell.value), at);
        }
        at = put(at, "</v></c>");
    }
    at = put(at, "</row>");
    m_out.commit(at);
}
