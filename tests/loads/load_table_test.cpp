// The load table: the total, inserting and deleting by the selected rows, and the
// rows as file lines.
#include "loads/load_table.h"

#include <gtest/gtest.h>

#include "sheet/failure.h"

namespace fundolo {
namespace {

using Rows = std::vector<LoadRow>;

// Row 0 is the header, so the data rows start at 1: a new table with rowCount() 6 gives 5 rows
// here.
Rows DataRows(const LoadTable& t) {
  Rows rows;
  for (int r = 1; r < t.rowCount(); ++r) rows.push_back(t.row(r));
  return rows;
}

// The rows enter as text lines, so the tests that use Fill also depend on LoadLine and
// fillFromLines agreeing with each other. A failing ASSERT_EQ leaves just this helper, and the
// calling test carries on. The list must not be empty: fillFromLines gives five empty rows for no
// lines, and the comparison would fail.
void Fill(LoadTable& t, const Rows& rows) {
  std::vector<std::string> lines;
  for (const auto& r : rows) lines.push_back(LoadLine(r));
  t.fillFromLines(lines);
  ASSERT_EQ(DataRows(t), rows);
}

// Rows "A" to "D" with the position only, so that moves are easy to read.
Rows Positions(std::initializer_list<const char*> names) {
  Rows rows;
  // A name of "" makes a wholly empty row, which is how the expected lists below write an inserted
  // one.
  for (const char* n : names) rows.push_back({n, "", ""});
  return rows;
}

// The total is an empty text until it is computed. That differs from a computed total over empty
// rows, which is "0" in the next test.
TEST(LoadTable, StartsWithTheHeaderAndFiveEmptyRows) {
  LoadTable t;
  EXPECT_EQ(t.rowCount(), 6);
  EXPECT_EQ(t.row(0), (LoadRow{"位置", "単位重量(kN/㎡)", "負担面積(㎡)"}));
  EXPECT_EQ(DataRows(t), Rows(5));
  EXPECT_EQ(t.total(), "");
  EXPECT_EQ(t.selectionTop(), 1);
  EXPECT_EQ(t.selectionBottom(), 1);
}

// The total is compared as text, so its form counts too: "35.2" would not match "35.20".
struct TotalCase {
  const char* name;
  Rows rows;
  const char* total;
};

// The first case adds 2.5 x 10 = 25 and 1.2 x 8.5 = 10.2. Rounding belongs to the sum and not to
// the rows: 0.3333 twice is 0.6666 and gives 0.67, where rounded rows would give 0.66. A negative
// sum shows the direction of the cut: -1.239 becomes -1.23, as when half is added to -123.9 and
// -123.4 is cut toward zero.
TEST(LoadTable, TotalsUnitWeightTimesAreaOverTheFilledRows) {
  const TotalCase cases[] = {
      {"the two floors", {{"1F", "2.5", "10"}, {"2F", "1.2", "8.5"}}, "35.2"},
      {"an empty area contributes nothing", {{"1F", "2.5", "10"}, {"屋根", "3", ""}}, "25"},
      {"an empty unit weight neither", {{"1F", "", "10"}, {"", "", ""}}, "0"},
      {"the position is never read", {{"", "2", "3"}, {"x,y", "1", "1"}}, "7"},
      {"all rows empty", Rows(5), "0"},
      {"rounded to two decimals", {{"", "1", "0.3333"}, {"", "1", "0.3333"}}, "0.67"},
      // 2.675 stored as a double lies below 2.675; half up does not reach it.
      {"the tie of the stored value", {{"", "2.675", "1"}}, "2.67"},
      {"negative loads", {{"", "-1.239", "1"}}, "-1.23"},
      // Stored after each row the sum lies just above 0.205; carried in extended
      // precision to the end it would be stored just below it and give 0.2.
      {"the sum is stored after each row",
       {{"", "0.1", "1"}, {"", "0.1", "1"}, {"", "0.005", "1"}},
       "0.21"},
      {"numbers as typed", {{"", " 1e1 ", ".5"}}, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTable t;
    Fill(t, c.rows);
    t.ComputeTotal();
    EXPECT_EQ(t.total(), c.total);
  }
}

struct FailureCase {
  const char* name;
  Rows rows;
  const char* boxText;
};

// A first good run puts 1 x 2 = "2" into the total, which has to outlast both the refill and the
// failed run. In the overflow case each factor is a valid number, and just the product 1e600
// exceeds the range of a double.
TEST(LoadTable, ATextThatIsNoNumberFailsAndKeepsTheTotal) {
  const FailureCase cases[] = {
      {"a comma", {{"1F", "2,5", "10"}}, "'2,5' は浮動小数点数ではありません."},
      {"a blank is not empty", {{"1F", " ", "10"}}, "' ' は浮動小数点数ではありません."},
      {"full-width digits", {{"", "1", "１０"}}, "'１０' は浮動小数点数ではありません."},
      {"the unit weight is read first", {{"", "a", "b"}}, "'a' は浮動小数点数ではありません."},
      {"after a good row", {{"", "1", "1"}, {"", "1", "x"}}, "'x' は浮動小数点数ではありません."},
      {"too large", {{"", "1e300", "1e300"}}, "浮動小数点数のオーバーフロー."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTable t;
    Fill(t, {{"", "1", "2"}});
    t.ComputeTotal();
    Fill(t, c.rows);
    try {
      t.ComputeTotal();
      // Without this line a run that throws nothing would pass, because the text is compared in
      // the handler alone.
      ADD_FAILURE() << "no failure";
    } catch (const StepFailure& f) {
      EXPECT_EQ(f.boxText(), c.boxText);
    }
    EXPECT_EQ(t.total(), "2");
  }
}

// top and bottom go to selectRows in the order given and may be reversed; the last two fields are
// the selection expected after the edit, in ascending order. Rows count from 1.
struct EditCase {
  const char* name;
  int top, bottom;
  Rows after;
  int selectionTop, selectionBottom;
};

// As many rows are added as are selected, and they go below the first selected row, not below the
// whole selection. With rows 2 to 3 of A, B, C, D two empty rows land between B and C. The
// selection keeps its numbers, so it then covers B and the first new row.
TEST(LoadTable, InsertPutsEmptyRowsAfterTheFirstSelectedRow) {
  const Rows E(1);
  const EditCase cases[] = {
      {"row 2 of 4", 2, 2, Positions({"A", "B", "", "C", "D"}), 2, 2},
      {"rows 2 to 3", 2, 3, Positions({"A", "B", "", "", "C", "D"}), 2, 3},
      {"the last row", 4, 4, Positions({"A", "B", "C", "D", ""}), 4, 4},
      {"rows 3 to 4", 3, 4, Positions({"A", "B", "C", "", "", "D"}), 3, 4},
      {"all rows", 1, 4, Positions({"A", "", "", "", "", "B", "C", "D"}), 1, 4},
      {"selected bottom up", 3, 2, Positions({"A", "B", "", "", "C", "D"}), 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTable t;
    Fill(t, Positions({"A", "B", "C", "D"}));
    t.selectRows(c.top, c.bottom);
    t.InsertRows();
    EXPECT_EQ(DataRows(t), c.after);
    EXPECT_EQ(t.selectionTop(), c.selectionTop);
    EXPECT_EQ(t.selectionBottom(), c.selectionBottom);
  }
}

// Rows made by Positions have empty weights and areas, so they cannot show whether those cells
// move along with the position. Full rows can.
TEST(LoadTable, InsertMovesWholeRows) {
  LoadTable t;
  Fill(t, {{"1F", "2.5", "10"}, {"2F", "1.2", "8.5"}});
  t.selectRows(1, 1);
  t.InsertRows();
  EXPECT_EQ(DataRows(t), (Rows{{"1F", "2.5", "10"}, {"", "", ""}, {"2F", "1.2", "8.5"}}));
}

// Afterwards a single row is selected: the one now standing at the old top, or the last one left
// if the top has gone. Deleting rows 3 to 4 of 4 leaves two rows and selects row 2. Deleting all
// rows leaves one empty row.
TEST(LoadTable, DeleteRemovesTheSelectedRowsAndClosesUp) {
  const EditCase cases[] = {
      {"row 2 of 4", 2, 2, Positions({"A", "C", "D"}), 2, 2},
      {"rows 2 to 3", 2, 3, Positions({"A", "D"}), 2, 2},
      {"the last row", 4, 4, Positions({"A", "B", "C"}), 3, 3},
      {"rows 3 to 4", 3, 4, Positions({"A", "B"}), 2, 2},
      {"the first row", 1, 1, Positions({"B", "C", "D"}), 1, 1},
      {"all rows", 1, 4, Positions({""}), 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTable t;
    Fill(t, Positions({"A", "B", "C", "D"}));
    t.selectRows(c.top, c.bottom);
    t.DeleteRows();
    EXPECT_EQ(DataRows(t), c.after);
    EXPECT_EQ(t.selectionTop(), c.selectionTop);
    EXPECT_EQ(t.selectionBottom(), c.selectionBottom);
  }
}

TEST(LoadTable, DeletingTheOnlyRowEmptiesIt) {
  LoadTable t;
  Fill(t, {{"1F", "2.5", "10"}});
  // Nothing is selected explicitly here; the call relies on row 1 being the selection after the
  // fill.
  t.DeleteRows();
  EXPECT_EQ(DataRows(t), Rows(1));
  EXPECT_EQ(t.lines(), (std::vector<std::string>{",,"}));
}

// 0 would reach the header and 99 lies past the end, so the range is cut to the data rows 1 to 5.
TEST(LoadTable, SelectionStaysWithinTheDataRows) {
  LoadTable t;
  t.selectRows(0, 99);
  EXPECT_EQ(t.selectionTop(), 1);
  EXPECT_EQ(t.selectionBottom(), 5);
}

// Valid cells are rows 1 to 5 and columns 0 to 2 in a new table. The final check makes sure that
// the rejected write to the header left its text alone.
TEST(LoadTable, EditsOnlyDataCells) {
  LoadTable t;
  t.setCell(5, 2, "10");
  EXPECT_EQ(t.cell(5, 2), "10");
  EXPECT_THROW(t.setCell(0, 0, "x"), std::out_of_range);
  EXPECT_THROW(t.setCell(6, 0, "x"), std::out_of_range);
  EXPECT_THROW(t.setCell(1, 3, "x"), std::out_of_range);
  EXPECT_EQ(t.row(0)[0], "位置");
}

// Six calls must add up to six notices. A change of selection counts as well, and refilling the
// whole table counts once, not once per row.
TEST(LoadTable, TellsItsViewAboutEveryChange) {
  LoadTable t;
  int changes = 0;
  t.onChanged = [&] { ++changes; };
  t.setCell(1, 1, "1");
  t.selectRows(1, 2);
  t.InsertRows();
  t.DeleteRows();
  t.ComputeTotal();
  t.fillFromLines({});
  EXPECT_EQ(changes, 6);
}

struct LineCase {
  LoadRow row;
  std::string line;
};

// A blank, a comma, a quote or a line break in a text brings the quotes, and a quote inside is
// doubled. The blank at the end of "2.5 " therefore survives the way back.
TEST(LoadLine, PlainRowsAsTheyStandAndOddTextsQuoted) {
  const LineCase cases[] = {
      {{"1F", "2.5", "10"}, "1F,2.5,10"},
      {{"", "", ""}, ",,"},
      {{"屋根", "", "8.5"}, "屋根,,8.5"},
      {{"1F 床", "2.5", "10"}, "\"1F 床\",2.5,10"},
      {{"A,B通り", "1", "2"}, "\"A,B通り\",1,2"},
      {{"\"外\"", "1", "2"}, "\"\"\"外\"\"\",1,2"},
      {{"2.5 ", "", ""}, "\"2.5 \",,"},
      {{"改\n行", "", ""}, "\"改 行\",,"},  // a line break cannot stay in a line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LoadLine(c.row), c.line);
    // The line break was written as a blank, so reading the line gives a different text and the
    // row cannot be compared.
    if (c.row[0].find('\n') == std::string::npos) {
      EXPECT_EQ(LoadRowFromLine(c.line), c.row);
    }
  }
}

// Outside quotes a blank separates fields just as a comma does, which is why LoadLine has to quote
// "1F 床". Missing fields become empty and those after the third are dropped.
TEST(LoadLine, ReadsTheFirstThreeFieldsOfAnyLine) {
  EXPECT_EQ(LoadRowFromLine("1F 床,2.5,10"), (LoadRow{"1F", "床", "2.5"}));
  EXPECT_EQ(LoadRowFromLine("1F"), (LoadRow{"1F", "", ""}));
  EXPECT_EQ(LoadRowFromLine(""), (LoadRow{"", "", ""}));
  EXPECT_EQ(LoadRowFromLine("a,b,c,d,e"), (LoadRow{"a", "b", "c"}));
}

TEST(LoadTable, NoLinesGiveTheDesignRows) {
  LoadTable t;
  // The single row is there first so that the five rows must come from the refill and not from the
  // constructor.
  Fill(t, {{"1F", "2.5", "10"}});
  t.fillFromLines({});
  EXPECT_EQ(DataRows(t), Rows(5));
}

}  // namespace
}  // namespace fundolo
