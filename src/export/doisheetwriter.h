#pragma once

#include <array>
#include <cstdint>
#include <optional>

class DeflateStream;

// Streams the DOI workbook's sheet XML into a deflate stream, row by row, in the form
// the workbook library gives a sheet of plain number and shared-string cells:
// rows in blocks of sixteen whose "spans" cover the columns used in the block, numbers
// in their shortest exact text (which the library would round to 16 digits), no
// cell for what was never written. Cells of the current row may be written again
// (the last write holds); rows without cells are left out.
class DOISheetWriter
{
public:
    static constexpr int Columns = 7;

    // The bounds of the cells the sheet will hold (0-based, inclusive), for its
    // dimension; none when it holds no cells.
    struct Extent
    {
        std::int64_t firstRow = 0;
        std::int64_t lastRow = 0;
        int firstColumn = 0;
        int lastColumn = 0;
    };

    DOISheetWriter(DeflateStream &out, const std::optional<Extent> &extent);

    void number(int column, double value) { m_block[m_rowInBlock][column] = {Cell::Number, value}; }
    void sharedString(int column, std::int32_t index) { m_block[m_rowInBlock][column] = {Cell::String, double(index)}; }
    // Ends the current row; the next cells go to the row below.
    void nextRow();
    // Writes the rows held and the end of the sheet.
    void finish();

private:
    static constexpr int RowsPerBlock = 16;
    struct Cell
    {
        enum Kind : std::uint8_t { None, Number, String } kind = None;
        // A shared string's index is held as a double, which holds every int32 exactly.
        double value = 0.0;
    };
    using Row = std::array<Cell, Columns>;

    // The rows held, whose spans cover the columns used in all of them.
    void writeBlock();
    // A row with its cells; its spans are the columns its block uses.
    void writeRow(std::int64_t row, const Row &cells, int firstColumn, int lastColumn);

    DeflateStream &m_out;
    std::array<Row, RowsPerBlock> m_block{};
    int m_rowInBlock = 0;
    std::int64_t m_blockFirstRow = 0;
    bool m_dataOpen = false;
};
