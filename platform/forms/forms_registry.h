#pragma once
// One window of each class at a time. Get loads a window on first reference (not shown), Find never loads,
// Show by class name goes through a factory each window class registers, so a window that only opens another
// needs neither its header nor its library:
//     QUILL_REGISTER_FORM(frmPositions)      // in frmPositions.cpp
//     forms::Forms::Show("frmPositions", forms::vbModal);
// A static library drops object files nothing refers to: the window libraries are linked whole (CMake:
// quill_test does it, a program calls quill_link_windows_whole).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/program_state.h"

namespace forms {

class Forms {
  public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    // The loaded window of class T, loading it (not shown) when there is none.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        auto created = std::make_unique<T>();
        T& form = *created;
        load(std::move(created));
        return form;
    }
    // The loaded window of class T, or nullptr; never loads.
    template <class T>
    static T* Find() {
        for (const auto& form : detail::program().loaded) {
            if (auto* typed = dynamic_cast<T*>(form.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    static Form& Get(const std::string& className);  // through the factory; a logic error when unregistered
    static Form* Find(const std::string& className);
    static void Show(const std::string& className, int modal = vbModeless);
    // Every loaded window, hidden ones too, in load order.
    static std::vector<Form*> Loaded();

    static void Register(const std::string& className, Factory factory);
    static bool IsRegistered(const std::string& className);
    // The class names of every registered window, in alphabetical order.
    static std::vector<std::string> RegisteredNames();

  private:
    static void load(std::unique_ptr<Form> form);
};

template <class T>
bool registerForm(const std::string& className) {
    Forms::Register(className, [] { return std::make_unique<T>(); });
    return true;
}

}  // namespace forms

#define QUILL_REGISTER_FORM(FormClass)                                \
    [[maybe_unused]] static const bool quill_registered_##FormClass = \
        ::forms::registerForm<FormClass>(#FormClass)
