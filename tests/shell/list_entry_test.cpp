/*
 * Tests the list-entry helpers. The id is the text after the last "(" without its final character.
 * The name is the text before the first "(" without the character just before it. PersonEntry and
 * RecordEntry build entries that give their id back. A text with no bracket makes NameFromEntry
 * throw error InvalidProcedureCall, while IdFromEntry returns an empty string.
 */
#include "shell/list_entry.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace {

// One entry text with the id and the name that the two helpers must return for it.
struct EntryCase {
    const char* entry;
    const char* id;
    const char* name;
};

TEST(ListEntry, IdIsAfterTheLastBracketAndNameBeforeTheFirst) {
    // Traced on "X (12": after the last bracket is "12", and dropping its last character leaves
    // "1"; before the first bracket is "X ", and dropping the blank leaves "X".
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

// "(12)" fails as well: nothing comes before the bracket, so there is no character to drop.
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
    // With nothing after the bracket there is no id, and an empty string comes back rather than an
    // error.
    EXPECT_EQ(quill::IdFromEntry("Smith ("), "");
}

TEST(ListEntry, PersonEntryCarriesTheMiddleInitialOnlyWhenThereIsOne) {
    EXPECT_EQ(quill::PersonEntry("Smith", "Jane", "Marie", 12), "Smith, Jane M (12)");
    EXPECT_EQ(quill::PersonEntry("Smith", "Jane", "", 12), "Smith, Jane (12)");
    EXPECT_EQ(quill::RecordEntry("Picnic", 7), "Picnic (7)");
    EXPECT_EQ(quill::RecordEntry("Lake (North) Hike", 31), "Lake (North) Hike (31)");
}

// The last name holds its own bracket, yet the id still comes from the last one; the built name
// keeps only the middle initial "Z".
TEST(ListEntry, EntriesBuiltByTheProgramGiveTheirIdBack) {
    const std::string person = quill::PersonEntry("O'Brien (Kelly)", "Ann", "Zoë", 4021);
    EXPECT_EQ(quill::IdFromEntry(person), "4021");
    EXPECT_EQ(quill::NameFromEntry(quill::PersonEntry("O'Brien", "Ann", "Zoë", 9)), "O'Brien, Ann Z");
}

}  // namespace
