#pragma once
// The birthday update: every scout's and adult's birthday written into this year's calendar, one line per
// person, after every birthday line of earlier runs (of any year) was taken out; so a run can be repeated and
// leaves one line per person.
#include <string>

namespace quill {

// "Birthday: Mary Ann Smith (12)": the middle name only when there is one.
std::string BirthdayLine(const std::string& firstName, const std::string& middleName,
                         const std::string& lastName, long id);

// The entry without its birthday lines. A birthday line runs from "Birthday: " (exactly so) to the last ")"
// of its line, with a "(" between; it goes together with the line break before it. A "Birthday: " without
// "(" and ")" after it on its line is no birthday line and stays.
std::string WithoutBirthdayLines(std::string entry);

// The whole update, in one transaction on QUILRY.MDB that is in the file when this returns: all of it is
// stored, or nothing when a step or the commit fails (which raises). People of every troop take part; the
// inactive ones not when InactivePrint is "No". Gives true when a February 29 birthday went to February 28 of
// a year that has no February 29.
bool UpdateCalendarWithBirthdays();

}  // namespace quill
