// What a connection keeps between statements (prepared statements, translations, table layouts, record-set
// definitions) must never show a table as it was before a change, carry an error into the next use, or mix
// up the values of statements that share one prepared text.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>

#include "platform/db/bounded_cache.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;
using runtime::Variant;

// SQLite's own SQL run on a file through a connection of its own, as another program would.
void runAsAnotherProgram(const std::filesystem::path& file, const std::string& sql) {
    // Writes this process still holds are committed first, so the separate connection reads the
    // file as the test left it.
    db::commitPendingWrites();
    sqlite3* other = nullptr;
    // No create flag is passed, so a missing file makes the open fail instead of making a new
    // empty database.
    sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    char* message = nullptr;
    const int rc = sqlite3_exec(other, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it; a null message becomes empty text.
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    // The connection is closed before anything is thrown, so a failing statement leaves no handle
    // open.
    sqlite3_close(other);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(error);
    }
}

// The fixture's file name is QUILRY.MDB, and its tables are made again on each startAnew.
class KeptStatementsTest : public dbtest::DbTest {
  protected:
    // A new QUILRY.MDB of the fixture's tables in place of the current one.
    void startAnew() {
        // The test's handle and then the shared connection are let go before the file is removed.
        // Nothing kept then points at the old file when SetUp builds it again.
        db_ = db::Database();
        db::closeSharedConnection("QUILRY.MDB");
        std::filesystem::remove(path("QUILRY.MDB"));
        SetUp();
    }

    // Names come in the set's column order, so a result shows which layout the set was built from.
    static std::vector<std::string> fieldNames(const db::Recordset& set) {
        std::vector<std::string> names;
        for (int i = 0; i < set.FieldCount(); ++i) {
            names.push_back(set.Fields(i).Name());
        }
        return names;
    }

    // Returns "" when no row has that ID, so asking for a missing ID is told apart from a named
    // scout.
    std::string nameOfScout(int id) {
        db::Recordset scout =
            db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE ID=" + std::to_string(id));
        return scout.isEOF() ? "" : scout.Fields("FirstName").text();
    }
};

// The ways Patrols can come to have other columns while its sets and statements are kept.
struct LayoutChange {
    // Label shown in the failure trace.
    const char* what;
    // Changes the table's layout. Only the other-program case uses the file path.
    std::function<void(db::Database&, const std::filesystem::path& file)> change;
};

TEST_F(KeptStatementsTest, SetsOpenedAgainAfterATableChangedShowItAsItIsNow) {
    // The table opened by name and two SELECT texts are each opened before and after the change.
    // All three must pick up the new column.
    const std::vector<std::string> sources = {"Patrols", "SELECT * FROM Patrols WHERE Name <> 'x'",
                                              "SELECT * FROM Patrols WHERE rowid = 1"};
    const std::vector<LayoutChange> changes = {
        {"a field appended through its definition",
         [](db::Database& database, const std::filesystem::path&) {
             db::TableDef patrols = database.TableDefs("Patrols");
             patrols.Fields().Append(patrols.CreateField("Motto", db::FieldType::Text, 30));
         }},
        {"the table dropped and made again with other fields",
         [](db::Database& database, const std::filesystem::path&) {
             database.Execute("DROP TABLE Patrols");
             db::TableDef patrols = database.CreateTableDef("Patrols");
             dbtest::addFields(patrols, {db::FieldDef("Name", db::FieldType::Text, 50),
                                         db::FieldDef("Motto", db::FieldType::Text, 30)});
             database.TableDefs().Append(patrols);
         }},
        {"a column added by another program",
         [](db::Database&, const std::filesystem::path& file) {
             runAsAnotherProgram(file, "ALTER TABLE Patrols ADD COLUMN Motto TEXT");
         }},
    };
    for (const LayoutChange& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change starts from a fresh file, so the Motto added by one change is not there when
        // the next one starts.
        startAnew();
        db_.Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')");
        for (const std::string& source : sources) {
            // Opening every source before the change puts what the connection keeps for it in
            // place, and the change must then make it stale.
            EXPECT_EQ(fieldNames(db_.OpenRecordset(source)), std::vector<std::string>{"Name"});
        }
        // In all three changes Motto comes after Name, so the expected order is Name, Motto.
        change.change(db_, path("QUILRY.MDB"));
        for (const std::string& source : sources) {
            EXPECT_EQ(fieldNames(db_.OpenRecordset(source)), (std::vector<std::string>{"Name", "Motto"}));
        }
        // A set of a text used before the change, and a new INSERT, must both write Motto. ORDER
        // BY Name puts Brownies before Juniors, so the first Motto read is "Be prepared".
        db::Recordset patrols = db_.OpenRecordset("SELECT * FROM Patrols WHERE Name <> 'x'");
        patrols.AddNew();
        patrols.Fields("Name").setValue("Brownies");
        patrols.Fields("Motto").setValue("Be prepared");
        patrols.Update();
        db_.Execute("INSERT INTO Patrols (Name, Motto) VALUES ('Juniors', 'Lend a hand')");
        db::Recordset stored =
            db_.OpenRecordset("SELECT * FROM Patrols WHERE Motto IS NOT NULL ORDER BY Name");
        EXPECT_EQ(stored.RecordCount(), 2);
        EXPECT_EQ(stored.Fields("Motto").text(), "Be prepared");
    }
}

// Neither rule changes the SQL columns, yet a set and statements already used must obey them at
// once.
TEST_F(KeptStatementsTest, ADefaultOrEmptyTextRuleSetOnAFieldReachesSetsAndStatementsAlreadyUsed) {
    const auto addThroughSet = [&](const std::string& name) {
        db::Recordset patrols = db_.OpenRecordset("Patrols");
        patrols.AddNew();
        patrols.Fields("Name").setValue(name);
        patrols.Update();
    };
    const auto newScoutTroop = [&] {
        db::Recordset scouts = db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE ID = 0");
        scouts.AddNew();
        return scouts.Fields("Troop").text();
    };
    const std::string insertScout = "INSERT INTO [Scout - Personal] (FirstName) VALUES (?)";
    // These first uses, made before the rules change, put the set, both INSERT texts and a new
    // row's defaults in what the connection keeps.
    addThroughSet("");
    db_.Execute("INSERT INTO Patrols (Name) VALUES (?)", {Variant("")});
    db_.Execute(insertScout, {Variant("Ann")});
    // Troop has no default yet, so a new row shows empty text.
    EXPECT_EQ(newScoutTroop(), "");

    db_.TableDefs("Patrols").Fields("Name").setAllowZeroLength(false);
    // The default is an expression, a quoted string literal, which is why it carries inner quotes.
    // A new row shows Troop 12 without them.
    db_.TableDefs("Scout - Personal").Fields("Troop").setDefaultValue("\"Troop 12\"");

    // The path through a set and the bound INSERT both refuse "" in Name now.
    EXPECT_EQ(errorOf([&] { addThroughSet(""); }), runtime::err::ZeroLengthString);
    EXPECT_EQ(errorOf([&] { db_.Execute("INSERT INTO Patrols (Name) VALUES (?)", {Variant("")}); }),
              runtime::err::ZeroLengthString);
    EXPECT_EQ(newScoutTroop(), "Troop 12");
    // This is the same insertScout text used before the change; now the row must get the default
    // in Troop.
    db_.Execute(insertScout, {Variant("Beth")});
    EXPECT_EQ(
        db_.OpenRecordset("SELECT Troop FROM [Scout - Personal] WHERE FirstName = 'Beth'").Fields(0).text(),
        "Troop 12");
}

// The size is stored in the quill_fields table. An UPDATE there leaves the table's SQL definition
// as it was, and both the set's field and the table definition must still read 20 afterward.
TEST_F(KeptStatementsTest, FieldRulesAnotherProgramWritesAreSeenWithoutAnyChangeOfTheSchema) {
    EXPECT_EQ(db_.OpenRecordset("Patrols").Fields("Name").Size(), 50);
    EXPECT_EQ(db_.TableDefs("Patrols").Fields("Name").Size(), 50);
    runAsAnotherProgram(
        path("QUILRY.MDB"),
        "UPDATE quill_fields SET size = 20 WHERE table_name = 'Patrols' AND field_name = 'Name'");
    EXPECT_EQ(db_.OpenRecordset("Patrols").Fields("Name").Size(), 20);
    EXPECT_EQ(db_.TableDefs("Patrols").Fields("Name").Size(), 20);
}

TEST_F(KeptStatementsTest, AFailedUseLeavesNothingBehindForTheNextOne) {
    const std::string insertTroop = "INSERT INTO Troops (Name) VALUES (?)";
    db_.Execute(insertTroop, {Variant("Troop 12")}, db::FailOnError);
    // The second name differs only in letter case and still collides, so the key comparison
    // ignores case.
    EXPECT_EQ(errorOf([&] { db_.Execute(insertTroop, {Variant("troop 12")}, db::FailOnError); }),
              runtime::err::DuplicateKey);
    // The same text run right after its failure must run cleanly: 1 row affected, and 2 rows in
    // all with Troop 7 last.
    db_.Execute(insertTroop, {Variant("Troop 7")}, db::FailOnError);
    EXPECT_EQ(db_.RecordsAffected(), 1);
    db::Recordset troops = db_.OpenRecordset("Troops");
    EXPECT_EQ(troops.RecordCount(), 2);
    troops.MoveLast();
    EXPECT_EQ(troops.Fields("Name").text(), "Troop 7");

    // A statement on a table not made yet, and a text that does not translate, fail every time they are
    // run, and the first runs once the table is there.
    const std::string insertBadge = "INSERT INTO Badges (Name) VALUES ('Aerospace')";
    // Both paths fail on a table that is not there. The failure must not be kept, so the same text
    // runs once Badges exists.
    EXPECT_EQ(errorOf([&] { db_.Execute(insertBadge); }), runtime::err::NoSuchTable);
    EXPECT_EQ(errorOf([&] { db_.OpenRecordset("SELECT * FROM Badges WHERE ID=1"); }),
              runtime::err::NoSuchTable);
    // The second run checks that a failed translation is not kept as if it had worked, and raises
    // the same error again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(errorOf([&] { db_.Execute("DELETE * FROM Troops WHERE Name = 'Troop 7"); }),
                  runtime::err::SyntaxErrorInExpression);
    }
    // Badges has an AutoNumber ID, so the insert gets ID 1 and the SELECT that failed before now
    // finds it.
    db::TableDef badges = db_.CreateTableDef("Badges");
    dbtest::addFields(badges,
                      {db::FieldDef::autoNumber("ID"), db::FieldDef("Name", db::FieldType::Text, 50)});
    db_.TableDefs().Append(badges);
    db_.Execute(insertBadge);
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM Badges WHERE ID=1").Fields("Name").text(), "Aerospace");
}

// nameOfScout builds texts that differ only in the ID written into them. If they share one
// prepared text, each run must still bind its own number.
TEST_F(KeptStatementsTest, StatementsThatDifferOnlyInTheirNumbersEachGetTheirOwnValues) {
    // Ann is put in Troop 7. Beth and Cleo get addScout's default troop, which the counts below
    // show to be Troop 12.
    const int ann = addScout("Ann", "Jones", "Troop 7");
    const int beth = addScout("Beth", "Jones");
    const int cleo = addScout("Cleo", "Smith");
    EXPECT_EQ(nameOfScout(ann), "Ann");
    EXPECT_EQ(nameOfScout(cleo), "Cleo");
    EXPECT_EQ(nameOfScout(beth), "Beth");
    // No scout has the next ID, so the lookup gives "".
    EXPECT_EQ(nameOfScout(cleo + 1), "");

    // Bound values of the caller's own ?s before and after a number written into the text.
    const std::string both =
        "SELECT * FROM [Scout - Personal] WHERE Troop = ? AND ID = " + std::to_string(beth) +
        " AND LastName = ?";
    // The caller's two ?s sit on either side of the written ID and must bind to Troop and LastName
    // in that order. Beth is Troop 12, Jones, so this matches 1 row and Troop 7 matches 0.
    EXPECT_EQ(db_.OpenRecordset(both, {Variant("Troop 12"), Variant("Jones")}).RecordCount(), 1);
    EXPECT_EQ(db_.OpenRecordset(both, {Variant("Troop 7"), Variant("Jones")}).RecordCount(), 0);
    db_.Execute(
        "UPDATE [Scout - Personal] SET Notes = ? WHERE ID > " + std::to_string(ann) + " AND Troop = ?",
        {Variant("moved up"), Variant("Troop 12")});
    // The IDs above Ann's are Beth's and Cleo's, both in Troop 12, so 2 rows change.
    EXPECT_EQ(db_.RecordsAffected(), 2);
    db_.Execute("DELETE * FROM [Scout - Personal] WHERE ID = " + std::to_string(cleo));
    EXPECT_EQ(db_.RecordsAffected(), 1);
    db::Recordset notes =
        db_.OpenRecordset("SELECT * FROM [Scout - Personal] WHERE ID <> " + std::to_string(ann));
    // With Cleo deleted, Beth is the only row besides Ann, and she carries the note.
    EXPECT_EQ(notes.RecordCount(), 1);
    EXPECT_EQ(notes.Fields("Notes").text(), "moved up");
}

TEST_F(KeptStatementsTest, AFileReplacedWhileItsStatementsWereKeptIsReadAsTheNewFileDefinesIt) {
    db_.Execute("INSERT INTO Patrols (Name) VALUES (?)", {Variant("Daisies")});
    // This first open keeps the rowid SELECT with the one-column layout.
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM Patrols WHERE rowid = 1").FieldCount(), 1);
    // The copy goes to BACKUP.MDB, which is then given Motto and a value in it.
    db::CompactDatabase("QUILRY.MDB", "BACKUP.MDB");
    {
        db::Database backup = db::OpenDatabase("BACKUP.MDB");
        db::TableDef patrols = backup.TableDefs("Patrols");
        patrols.Fields().Append(patrols.CreateField("Motto", db::FieldType::Text, 30));
        backup.Execute("UPDATE Patrols SET Motto = 'Be prepared'");
    }
    db::closeSharedConnection("BACKUP.MDB");
    db::closeSharedConnection("QUILRY.MDB");  // as a restore does before it puts the backup in place
    // The rename puts the changed copy in place of QUILRY.MDB.
    std::filesystem::rename(path("BACKUP.MDB"), path("QUILRY.MDB"));

    db::Database restored = db::OpenDatabase("QUILRY.MDB");
    // The same text opened before the swap must now give Name and Motto, read from the new file.
    db::Recordset patrols = restored.OpenRecordset("SELECT * FROM Patrols WHERE rowid = 1");
    EXPECT_EQ(fieldNames(patrols), (std::vector<std::string>{"Name", "Motto"}));
    EXPECT_EQ(patrols.Fields("Motto").text(), "Be prepared");
    // The insert must go into the new file: Daisies from the copy plus Brownies makes 2 rows.
    restored.Execute("INSERT INTO Patrols (Name) VALUES (?)", {Variant("Brownies")});
    EXPECT_EQ(restored.OpenRecordset("Patrols").RecordCount(), 2);
}

TEST_F(KeptStatementsTest, OneCopyStatementGoesIntoEachFileAttachedInTurn) {
    const int jane = addScout("Jane", "O'Brien");
    db::CreateDatabase("WIDE.MDB");
    db::CreateDatabase("NARROW.MDB");
    // SELECT INTO ... IN with WHERE ID=-1 makes the table in the other file with the selected
    // columns and no rows. WIDE gets every column and NARROW gets two.
    db_.Execute(
        "SELECT [Scout - Personal].* INTO [Scout - Personal] IN 'WIDE.MDB' FROM [Scout - Personal] "
        "WHERE ID=-1");
    db_.Execute(
        "SELECT FirstName, LastName INTO [Scout - Personal] IN 'NARROW.MDB' FROM [Scout - Personal] "
        "WHERE ID=-1");
    // '%' is replaced by the file name. The copy names only FirstName and LastName, so it fits
    // both files.
    const std::string copy =
        "INSERT INTO [Scout - Personal] IN '%' SELECT [Scout - Personal].[FirstName], "
        "[Scout - Personal].[LastName] FROM [Scout - Personal] WHERE ID=" +
        std::to_string(jane);
    // NARROW comes between two WIDE runs, so the second WIDE copy must not use NARROW's layout.
    // WIDE ends with 2 rows.
    for (const char* file : {"WIDE.MDB", "NARROW.MDB", "WIDE.MDB"}) {
        db_.Execute(std::string(copy).replace(copy.find('%'), 1, file));
        EXPECT_EQ(db_.RecordsAffected(), 1) << file;
    }
    db::Recordset narrow = db::OpenDatabase("NARROW.MDB").OpenRecordset("Scout - Personal");
    EXPECT_EQ(fieldNames(narrow), (std::vector<std::string>{"FirstName", "LastName"}));
    // The name keeps its apostrophe through the copy.
    EXPECT_EQ(narrow.Fields("LastName").text(), "O'Brien");
    EXPECT_EQ(db::OpenDatabase("WIDE.MDB").OpenRecordset("Scout - Personal").RecordCount(), 2);
}

TEST(BoundedCache, KeepsTheMostRecentlyUsedEntriesUpToItsCapacity) {
    // The cache holds 2 entries at most.
    db::detail::BoundedCache<int> cache(2);
    cache.store("a", std::make_shared<int>(1));
    cache.store("b", std::make_shared<int>(2));
    EXPECT_EQ(*cache.find("a"), 1);  // now used more recently than b
    // Storing c with the cache full evicts b, the entry used least recently, since a was just
    // read.
    cache.store("c", std::make_shared<int>(3));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    // Replacing a kept key changes its value without evicting anything, so c is still there.
    cache.store("a", std::make_shared<int>(4));  // a new value under a kept key takes no more room
    EXPECT_EQ(*cache.find("a"), 4);
    EXPECT_EQ(*cache.find("c"), 3);
}

}  // namespace
