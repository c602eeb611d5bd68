/*
 * Owns count controls of type T, each built with the form, the shared name and consecutive indexes
 * from firstIndex; operator() turns an index into its slot and throws std::out_of_range outside
 * LBound..UBound.
 */
#pragma once
// A control array: controls of one kind sharing a name, reached by index (lblLabels(0) ... lblLabels(7)).
//     forms::ControlArray<forms::Label> lblLabels{this, "lblLabels", 8};
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

class Form;

template <class T>
class ControlArray {
  public:
    ControlArray(Form* form, const std::string& name, int count, int firstIndex = 0)
        : firstIndex_(firstIndex) {
        for (int i = 0; i < count; ++i) {
            controls_.push_back(std::make_unique<T>(form, name, firstIndex + i));
        }
    }

    T& operator()(int index) {
        // With firstIndex 1 and count 8, indexes 1 to 8 are valid and index 8 maps to slot 7; with
        // count 0, UBound is firstIndex - 1, so every index throws.
        if (index < firstIndex_ || index > UBound()) {
            throw std::out_of_range("no control with index " + std::to_string(index));
        }
        return *controls_[static_cast<std::size_t>(index - firstIndex_)];
    }
    int LBound() const { return firstIndex_; }
    int UBound() const { return firstIndex_ + Count() - 1; }
    int Count() const { return static_cast<int>(controls_.size()); }

  private:
    int firstIndex_;
    std::vector<std::unique_ptr<T>> controls_;
};

}  // namespace forms
