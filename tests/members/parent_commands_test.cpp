// The two commands of the scout window's parent page and the parent picker they ask first: copying the
// scout's address to a parent, and copying a parent into the adult records.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "members/frmSelectParent.h"
#include "tests/members/person_fixture.h"

namespace persontest {
namespace {

using quill::frmScoutInfo;
using quill::frmSelectParent;
using quill::shared;

// The scout window's parent page works with the parent picker that these helpers drive.
class ParentCommands : public PersonWindowTest {
  protected:
    // The picker answers as the person chooses.
    void pickParent(std::function<void(frmSelectParent&)> choose) {
        // The choose function is registered in advance and acts on the picker when a command opens
        // it.
        ui().onModal<frmSelectParent>("frmSelectParent", std::move(choose));
    }
    static void chooseSecond(frmSelectParent& picker) {
        picker.Option2.userClick();
        picker.cmdSelect.userClick();
    }
    // Pressing Select without touching the options gives choice 1, as the FirstParent case checks.
    static void chooseFirst(frmSelectParent& picker) { picker.cmdSelect.userClick(); }

    // Jane's record holds both parents' names and work phones and the second parent's comments,
    // but neither parent's address; the window opens on the parent page.
    frmScoutInfo& scoutWithParents() {
        addScout("Jane", "Smith",
                 {{"Address", "12 Oak St"},
                  {"City", "Springfield"},
                  {"State", "IL"},
                  {"Zip", "62701"},
                  {"HomePhone", "217-555-0101"},
                  {"WorkPhone", "217-555-0102"},
                  {"PGName1", "Ann Smith"},
                  {"PGWorkPhone1", "555-0112"},
                  {"PGName2", "Bob Smith"},
                  {"PGWorkPhone2", "555-0122"},
                  {"PGComments2", "Father"}});
        frmScoutInfo& window = scoutWindow();
        window.SSTab1.userSelectTab(kParentPage);
        return window;
    }
    // Modify brings the first page forward; the person goes back to the parent page.
    static void modify(frmScoutInfo& window) {
        window.cmdModify.userClick();
        window.SSTab1.userSelectTab(kParentPage);
    }
    // The parent page is the tab at index 2.
    static constexpr int kParentPage = 2;
    // The result joins the parent's address, city, state, zip and home phone with "|".
    static std::string parentAddress(const frmScoutInfo& w, int parent) {
        if (parent == 1) {
            return w.PGAddress1.Text() + "|" + w.PGCity1.Text() + "|" + w.PGState1.Text() + "|" +
                   w.PGZip1.Text() + "|" + w.PGHome1.Text();
        }
        return w.PGAddress2.Text() + "|" + w.PGCity2.Text() + "|" + w.PGState2.Text() + "|" +
               w.PGZip2.Text() + "|" + w.PGHome2.Text();
    }
    // This is the scout's own address, city, state, zip and home phone.
    static constexpr const char* kCopied = "12 Oak St|Springfield|IL|62701|217-555-0101";
    // All five parent boxes are empty.
    static constexpr const char* kEmpty = "||||";
};

// The name is used for gtest's printout and the test name; choice is the ParentChoice the picker
// should leave.
struct PickerAnswer {
    const char* name;
    std::function<void(frmSelectParent&)> choose;
    int choice;
    friend void PrintTo(const PickerAnswer& answer, std::ostream* out) { *out << answer.name; }
};

class ParentPicker : public ParentCommands, public ::testing::WithParamInterface<PickerAnswer> {};

// Copy is disabled while browsing. ParentChoice is preset to 1 so that the Cancel and close-box
// cases must set it back to 0. Only the chosen parent's address boxes are filled, and the second
// parent's name, work phone and comments stay as they were.
TEST_P(ParentPicker, CopyScoutAddressFillsTheChosenParentOnlyWhileEditing) {
    const PickerAnswer& answer = GetParam();
    frmScoutInfo& window = scoutWithParents();
    EXPECT_FALSE(window.cmdCopyAddress.Enabled());
    modify(window);
    shared().ParentChoice = 1;  // left over from an earlier pick
    pickParent(answer.choose);

    window.cmdCopyAddress.userClick();

    EXPECT_EQ(shared().ParentChoice, answer.choice);
    EXPECT_EQ(parentAddress(window, 1), answer.choice == 1 ? kCopied : kEmpty);
    EXPECT_EQ(parentAddress(window, 2), answer.choice == 2 ? kCopied : kEmpty);
    EXPECT_EQ(window.PGName2.Text() + "|" + window.PGWork2.Text() + "|" + window.PGComments2.Text(),
              "Bob Smith|555-0122|Father");
    EXPECT_TRUE(boxes().empty());
}

// The last lambda turns each answer's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParentPicker,
    ::testing::Values(PickerAnswer{"FirstParent", [](frmSelectParent& p) { p.cmdSelect.userClick(); }, 1},
                      PickerAnswer{"SecondParent",
                                   [](frmSelectParent& p) {
                                       p.Option2.userClick();
                                       p.cmdSelect.userClick();
                                   },
                                   2},
                      PickerAnswer{"Cancel", [](frmSelectParent& p) { p.cmdCancel.userClick(); }, 0},
                      PickerAnswer{"CloseBox", [](frmSelectParent& p) { p.userClose(); }, 0}),
    [](const ::testing::TestParamInfo<PickerAnswer>& param) { return std::string(param.param.name); });

// The copied address is discarded by Cancel and reaches the stored row only through Save.
TEST_F(ParentCommands, CopiedAddressReachesTheRowWithSaveAndNotWithCancel) {
    frmScoutInfo& window = scoutWithParents();
    modify(window);
    pickParent(chooseSecond);
    window.cmdCopyAddress.userClick();
    window.cmdCancel.userClick();
    EXPECT_EQ(parentAddress(window, 2), kEmpty);

    modify(window);
    pickParent(chooseSecond);
    window.cmdCopyAddress.userClick();
    window.cmdSave.userClick();
    EXPECT_EQ(rows("SELECT PGAddress2, PGCity2, PGState2, PGZip2, PGHomePhone2 FROM [Scout - Personal]"),
              (std::vector<std::string>{kCopied}));
}

// The adult is built from the boxes as typed, not from the stored row. "Mary Ann Smith" splits
// into the first name Mary and the last name "Ann Smith", with no middle name; the work phone and
// comments come from the unchanged boxes, and the troop from the scout.
TEST_F(ParentCommands, CopyToAdultAddsTheParentAsAnAdultOfTheScoutsTroopFromTheBoxesAsTheyStand) {
    frmScoutInfo& window = scoutWithParents();
    modify(window);
    window.PGName2.userTypeOver("Mary Ann Smith");
    window.PGAddress2.userType("9 Pine Rd");
    window.PGCity2.userType("Dover");
    window.PGHome2.userType("555-0121");
    pickParent(chooseSecond);

    window.cmdMoveAdult.userClick();

    EXPECT_EQ(
        rows("SELECT FirstName, MiddleName, LastName, Address, City, HomePhone, WorkPhone, Comments, Troop, "
             "Marked, Inactive, EmailAddress FROM [Adult - Personal]"),
        (std::vector<std::string>{"Mary||Ann Smith|9 Pine Rd|Dover|555-0121|555-0122|Father|Troop 12|0|0|"}));
    // Jane's stored row keeps Bob Smith, and the scout window is still editing.
    EXPECT_EQ(rows("SELECT PGName2 FROM [Scout - Personal]"), (std::vector<std::string>{"Bob Smith"}));
    EXPECT_TRUE(window.InEditMode());
    EXPECT_TRUE(boxes().empty());
}

// With a one-word name, the first name is empty and the word becomes the last name; the apostrophe
// in O'Brien is stored unchanged.
TEST_F(ParentCommands, CopyToAdultTakesAOneWordNameAsTheLastNameAndAQuoteAsAnOrdinaryLetter) {
    frmScoutInfo& window = scoutWithParents();
    modify(window);
    window.PGName1.userTypeOver("Cher");
    window.PGName2.userTypeOver("Pat O'Brien");

    pickParent(chooseFirst);
    window.cmdMoveAdult.userClick();
    pickParent(chooseSecond);
    window.cmdMoveAdult.userClick();

    EXPECT_EQ(rows("SELECT FirstName, LastName FROM [Adult - Personal] ORDER BY ID"),
              (std::vector<std::string>{"|Cher", "Pat|O'Brien"}));
    EXPECT_TRUE(boxes().empty());
}

// An empty name for the chosen parent raises an error box with OK and Cancel, and no adult is
// added.
TEST_F(ParentCommands, CopyToAdultRefusesAnEmptyNameForTheChosenParent) {
    frmScoutInfo& window = scoutWithParents();
    modify(window);
    window.PGName2.userTypeOver("");
    pickParent(chooseSecond);

    window.cmdMoveAdult.userClick();

    EXPECT_EQ(boxes(), (std::vector<std::string>{"You must enter in a name / Error"}));
    EXPECT_EQ(ui().boxes().front().buttons, forms::vbOKCancel);
    EXPECT_TRUE(rows("SELECT ID FROM [Adult - Personal]").empty());
}

// Each use adds a further adult; Cancel adds none. The command is there while browsing too.
TEST_F(ParentCommands, CopyToAdultAddsOneAdultForEachUse) {
    // No Modify here: the window is browsing, yet the command still adds adults.
    frmScoutInfo& window = scoutWithParents();
    pickParent(chooseFirst);
    window.cmdMoveAdult.userClick();
    pickParent(chooseFirst);
    window.cmdMoveAdult.userClick();
    pickParent([](frmSelectParent& picker) { picker.cmdCancel.userClick(); });
    window.cmdMoveAdult.userClick();

    EXPECT_EQ(rows("SELECT FirstName, LastName, WorkPhone FROM [Adult - Personal]"),
              (std::vector<std::string>{"Ann|Smith|555-0112", "Ann|Smith|555-0112"}));
}

}  // namespace
}  // namespace persontest
