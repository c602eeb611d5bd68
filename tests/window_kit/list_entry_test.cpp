#include "window_kit/list_entry.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace {

struct EntryCase {
    const char* entry;
    const char* id;
    const char* name;
};

TEST(ListEntry, IdIsAfterTheLastBracketAndNameBeforeTheFirst) {
    const EntryCase cases[] = {
        {"Smith, Jane M (12)", "12", "Smith, Jane M"},
        {"Smith (Jones), Jane (12)", "12", "Smith"},  // a bracket in the name cuts the name short
        {"Picnic (7)", "7", "Picnic"},
        {"Camp (Lake) Trip (103)", "103", "Camp"},
        {"X (12", "1", "X"},  // the last character goes, whatever it is
        {"X(3)", "3", ""},
        {"Ab(3)", "3", "A"},  // the character before the bracket goes even when it is no blank
        {"Zoë, Ann (4)", "4", "Zoë, Ann"},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(quill::IdFromEntry(c.entry), c.id) << c.entry;
        EXPECT_EQ(quill::NameFromEntry(c.entry), c.name) << c.entry;
    }
}

TEST(ListEntry, NameOfATextThatIsNoEntryFailsWithError5) {
    for (const char* text : {"Smith, Jane", "(12)", ""}) {
        try {
            quill::NameFromEntry(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const runtime::RuntimeError& error) {
            EXPECT_EQ(error.number(), runtime::err::InvalidProcedureCall) << text;
        }
    }
    EXPECT_EQ(quill::IdFromEntry("Smith, Jane"), "");
    EXPECT_EQ(quill::IdFromEntry("Smith ("), "");
}

TEST(ListEntry, PersonEntryCarriesTheMiddleInitialOnlyWhenThereIsOne) {
    EXPECT_EQ(quill::PersonEntry("Smith", "Jane", "Marie", 12), "Smith, Jane M (12)");
    EXPECT_EQ(quill::PersonEntry("Smith", "Jane", "", 12), "Smith, Jane (12)");
    EXPECT_EQ(quill::RecordEntry("Picnic", 7), "Picnic (7)");
    EXPECT_EQ(quill::RecordEntry("Lake (North) Hike", 31), "Lake (North) Hike (31)");
}

TEST(ListEntry, EntriesBuiltByTheProgramGiveTheirIdBack) {
    const std::string person = quill::PersonEntry("O'Brien (Kelly)", "Ann", "Zoë", 4021);
    EXPECT_EQ(quill::IdFromEntry(person), "4021");
    EXPECT_EQ(quill::NameFromEntry(quill::PersonEntry("O'Brien", "Ann", "Zoë", 9)), "O'Brien, Ann Z");
}

// The one ID reader: digits only, so nothing but a number ever enters a criterion built from an entry or an
// ID box.
TEST(ListEntry, AnIdIsADigitsOnlyNumberAndAnythingElseIsRefused) {
    EXPECT_EQ(quill::IdNumber("12"), 12);
    EXPECT_EQ(quill::IdNumber("007"), 7);
    for (const char* text : {"", "-1", "+1", " 12", "12 ", "1a", "0x1F", "1.5", "99999999999999999999999"}) {
        EXPECT_EQ(quill::IdNumber(text), std::nullopt) << text;
    }
    EXPECT_EQ(quill::IdNumberFromEntry("Smith, Jane (12)"), 12);
    try {
        quill::IdNumberFromEntry("Smith, Jane (1 OR 1=1)");
        ADD_FAILURE() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.number(), runtime::err::InvalidProcedureCall);
    }
}

}  // namespace
