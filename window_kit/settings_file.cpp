/*
 * Turns the settings file into SharedState values and back. The defaults are set first; then each
 * line after the first is split into key and value and, when its key is in the key table, passed
 * to that key's setter, which writes one member of SharedState through a member pointer. Unknown
 * keys are skipped, and missing ones keep what was set before. Writing lists every setting under a
 * [Configuration] heading and stores the lines in the current folder.
 */
#include "window_kit/settings_file.h"

#include <functional>
#include <map>

#include "platform/runtime/files.h"
#include "platform/runtime/numbers.h"
#include "window_kit/keyed_lines.h"

namespace quill {
namespace {

using Setter = std::function<void(SharedState&, const std::string&)>;

Setter textSetting(std::string SharedState::*setting) {
    return [setting](SharedState& state, const std::string& value) { state.*setting = value; };
}

Setter booleanSetting(bool SharedState::*setting) {
    // Only the exact text "True" sets the flag; "true", "1" or any other text clears it.
    return [setting](SharedState& state, const std::string& value) { state.*setting = value == "True"; };
}

// A report-window value keeps the numeric text as read, blanks and all.
Setter numericSetting(runtime::Variant SharedState::*setting) {
    return [setting](SharedState& state, const std::string& value) {
        // A value that is not numeric text is ignored, so "abc" leaves the earlier value, 500 for
        // the height after setDefaultSettings.
        if (runtime::isNumericText(value)) {
            state.*setting = runtime::Variant(value);
        }
    };
}

// No PROGRAMPATH: a folder copied elsewhere still names the folder it was copied from, and following that
// line would send every later database and settings write into the other installation's files.
const std::map<std::string, Setter>& settersByKey() {
    static const std::map<std::string, Setter> setters{
        {"CURTROOP", textSetting(&SharedState::CurrentTroop)},
        {"SPAREFIELD", textSetting(&SharedState::SpareField)},
        {"INACTIVEPRINT", textSetting(&SharedState::InactivePrint)},
        {"MAINMENUPICTURE", textSetting(&SharedState::MainMenuPicture)},
        {"ALARM", booleanSetting(&SharedState::AlarmOn)},
        {"SAVEWINDOWSIZE", booleanSetting(&SharedState::SaveWindowSize)},
        {"REQALLASK", booleanSetting(&SharedState::ReqAllAsk)},
        {"REPORTHEIGHT", numericSetting(&SharedState::ReportHeight)},
        {"REPORTWIDTH", numericSetting(&SharedState::ReportWidth)},
        {"REPORTTOP", numericSetting(&SharedState::ReportTop)},
        {"REPORTLEFT", numericSetting(&SharedState::ReportLeft)},
    };
    return setters;
}

std::string booleanText(bool value) {
    return value ? "True" : "False";
}

// A number in its print form (" 500 "); a text as it stands.
std::string numberOrText(const runtime::Variant& value) {
    // A value read from the file is still text and is written back as it was read, so " 500 "
    // comes through a round trip unchanged.
    if (value.kind() == runtime::VarKind::String) {
        return value.toText();
    }
    return runtime::printForm(value.toDouble());
}

}  // namespace

void setDefaultSettings(SharedState& state) {
    // ProgramPath always comes from the current folder, since the key table holds no key that sets
    // it.
    state.ProgramPath = runtime::currentFolder().string();
    state.SpareField = "Race";
    state.CurrentTroop = "NONE";
    state.InactivePrint = "No";
    state.AlarmOn = true;
    state.ReportHeight = 500;
    state.ReportWidth = 700;
    state.ReportTop = 50;
    state.ReportLeft = 50;
    state.SaveWindowSize = true;
    state.ReqAllAsk = false;
    state.MainMenuPicture = "";
}

void applySettingsLines(const std::vector<std::string>& lines, SharedState& state) {
    KeyedLineReader reader;
    // The loop starts at 1, skipping the first line, where settingsFileLines writes the heading.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& keyed = reader.read(lines[i]);
        if (!keyed) {
            continue;
        }
        // A line whose key is not in the table changes nothing.
        const auto setter = settersByKey().find(keyed->key);
        if (setter != settersByKey().end()) {
            setter->second(state, keyed->value);
        }
    }
}

std::vector<std::string> settingsFileLines(const SharedState& state) {
    return {
        "[Configuration]",
        "ProgramPath=" + state.ProgramPath,
        "CurTroop=" + state.CurrentTroop,
        "SpareField=" + state.SpareField,
        "InactivePrint=" + state.InactivePrint,
        "Alarm=" + booleanText(state.AlarmOn),
        "ReportHeight=" + numberOrText(state.ReportHeight),
        "ReportWidth=" + numberOrText(state.ReportWidth),
        "ReportTop=" + numberOrText(state.ReportTop),
        "ReportLeft=" + numberOrText(state.ReportLeft),
        "SaveWindowSize=" + booleanText(state.SaveWindowSize),
        "ReqAllAsk=" + booleanText(state.ReqAllAsk),
        "MainMenuPicture=" + state.MainMenuPicture,
    };
}

void WriteSettings() {
    // The file name is resolved against the current folder, the same folder ProgramPath is set
    // from.
    runtime::writeLines(runtime::resolveInCurrentFolder(SettingsFileName), settingsFileLines(shared()));
}

}  // namespace quill
