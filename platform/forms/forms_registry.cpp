/*
 * Keeps the table of window factories by class name and looks windows up in the program's list of
 * loaded windows. Get by name searches that list first, and only then builds a window through the
 * registered factory and passes it to load. load appends the window to the list before running its
 * load, so the window can find itself while it loads. Register replaces any factory already given
 * under the same name.
 */
#include "platform/forms/forms_registry.h"

#include <map>
#include <stdexcept>

#include "platform/forms/ui_backend.h"

namespace forms {
namespace {

// A function-local static is built on first use, so QUILL_REGISTER_FORM calls made during other
// files' static initialization find the map ready, whatever order those files initialize in.
std::map<std::string, Forms::Factory>& factories() {
    static std::map<std::string, Forms::Factory> registered;
    return registered;
}

}  // namespace

void Forms::Register(const std::string& className, Factory factory) {
    factories()[className] = std::move(factory);
}

bool Forms::IsRegistered(const std::string& className) {
    return factories().count(className) != 0;
}

std::vector<std::string> Forms::RegisteredNames() {
    std::vector<std::string> names;
    // std::map iterates in ascending key order, byte by byte, which gives the sorted order
    // RegisteredNames promises; uppercase names sort before lowercase ones.
    for (const auto& [name, factory] : factories()) {
        names.push_back(name);
    }
    return names;
}

Form* Forms::Find(const std::string& className) {
    // The class name must match exactly; the list is searched in load order and the first match
    // wins.
    for (const auto& form : detail::program().loaded) {
        if (form->ClassName() == className) {
            return form.get();
        }
    }
    return nullptr;
}

Form& Forms::Get(const std::string& className) {
    if (Form* found = Find(className)) {
        return *found;
    }
    const auto factory = factories().find(className);
    if (factory == factories().end()) {
        throw std::logic_error("no window class registered as " + className);
    }
    // The reference is taken before the unique_ptr is moved into load, because created is empty
    // after the move.
    std::unique_ptr<Form> created = factory->second();
    Form& form = *created;
    load(std::move(created));
    return form;
}

void Forms::Show(const std::string& className, int modal) {
    Get(className).Show(modal);
}

std::vector<Form*> Forms::Loaded() {
    std::vector<Form*> forms;
    for (const auto& form : detail::program().loaded) {
        forms.push_back(form.get());
    }
    return forms;
}

// The window counts as loaded while its Form_Load runs, so that it can reach itself through Get. A load that
// fails leaves nothing behind.
void Forms::load(std::unique_ptr<Form> form) {
    Form& loading = *form;
    detail::program().loaded.push_back(std::move(form));
    try {
        loading.load();
    } catch (...) {
        // forget runs only when the window got as far as being marked loaded; either way the
        // exception is rethrown to Get's caller.
        if (loading.IsLoaded()) {
            loading.forget(false);
        }
        throw;
    }
}

}  // namespace forms
