// TableInsert: rows in their order over several statements, each value converted to its field, the rows
// given together written as one unit, rows that break a unique key skipped, and the names it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/table_insert.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;
using runtime::Variant;

class TableInsertTest : public dbtest::DbTest {
  protected:
    // Each ledger row as account|date|cleared|amount|memo, in the order stored.
    std::vector<std::string> ledgerRows() {
        std::vector<std::string> found;
        db::Recordset rows = db_.OpenRecordset("Finance-Records");
        for (; !rows.isEOF(); rows.MoveNext()) {
            std::string row;
            for (const char* column : {"finAccount", "finDate", "finCleared", "finAmountD", "finMemo"}) {
                row += (row.empty() ? "" : "|") + rows.Fields(column).text();
            }
            found.push_back(row);
        }
        return found;
    }

    db::TableInsert ledger() {
        return db::TableInsert(db_, "finance-records",
                               {"FINACCOUNT", "finDate", "finCleared", "finAmountD", "finMemo"});
    }
};

// A hundred rows take statements of 64, 32 and 4 rows.
std::vector<db::TableInsert::Row> hundredRows() {
    std::vector<db::TableInsert::Row> rows;
    for (int n = 0; n < 100; ++n) {
        rows.push_back({Variant(n), "3/15/2024", Variant::null(), "2.50", "paid"});
    }
    return rows;
}

TEST_F(TableInsertTest, RowsArriveInTheirOrderEachValueConvertedToItsField) {
    EXPECT_EQ(ledger().add(hundredRows()), 100);
    const std::vector<std::string> stored = ledgerRows();
    ASSERT_EQ(stored.size(), 100U);
    for (std::size_t n = 0; n < stored.size(); ++n) {
        EXPECT_EQ(stored[n], std::to_string(n) + "|3/15/2024|0|2.5|paid");
    }
}

TEST_F(TableInsertTest, ARowThatCannotBeWrittenKeepsOutEveryRowGivenWithIt) {
    ledger().add(std::vector<db::TableInsert::Row>{{"kept", Variant::null(), false, 1, "earlier"}});
    struct Case {
        std::size_t row;
        int column;
        Variant value;
        int error;
    };
    const std::vector<Case> cases = {
        {5, 1, "someday", runtime::err::ConversionError},  // no date: refused before any is written
        {70, 4, std::string(201, 'x'), runtime::err::FieldTooSmall},  // in the second statement
        {99, 4, std::string(201, 'x'), runtime::err::FieldTooSmall},  // in the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        std::vector<db::TableInsert::Row> rows = hundredRows();
        rows[c.row][static_cast<std::size_t>(c.column)] = c.value;
        EXPECT_EQ(errorOf([&] { ledger().add(rows); }), c.error);
        EXPECT_EQ(ledgerRows(), std::vector<std::string>{"kept||0|1|earlier"});
    }
}

TEST_F(TableInsertTest, RowsThatBreakAUniqueKeyAreSkippedAndNotCounted) {
    db::TableInsert troops(db_, "Troops", {"Name"});
    EXPECT_EQ(troops.add(std::vector<db::TableInsert::Row>{{"Troop 1"}, {"Troop 2"}, {"troop 1"}}), 2);
    EXPECT_EQ(db_.OpenRecordset("Troops").RecordCount(), 2);
}

TEST_F(TableInsertTest, AMissingTableOrColumnRaisesItsNumber) {
    EXPECT_EQ(errorOf([&] { db::TableInsert(db_, "No Such Table", {"Name"}); }), runtime::err::NoSuchTable);
    EXPECT_EQ(errorOf([&] {
                  db::TableInsert(db_, "Troops", {"Name", "Leader"});
              }),
              runtime::err::ItemNotFound);
}

}  // namespace
