#pragma once
// The data-bound list and the data-bound combo: their entries are the ListField values of every row of the
// row source (a data control), in its order, filled when that data control opens or refreshes and at ReFill;
// a refill keeps the selection while its text is still listed. Picking an entry does not move the row source.
// The combo also binds to a column (DataSource, DataField) and takes typed text.
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"

namespace forms {

// What both read from their row source.
class RowSourced {
  public:
    DataControl* RowSource() const { return rowSource_; }
    void SetRowSource(DataControl* source) { rowSource_ = source; }
    const std::string& ListField() const { return listField_; }
    void SetListField(const std::string& field) { listField_ = field; }
    const std::string& BoundColumn() const { return boundColumn_; }
    void SetBoundColumn(const std::string& column) { boundColumn_ = column; }

  protected:
    RowSourced() = default;
    ~RowSourced() = default;
    RowSourced(const RowSourced&) = delete;
    RowSourced& operator=(const RowSourced&) = delete;
    // The entries now, or nothing when the row source cannot be read (not open, a row pending).
    std::optional<std::vector<std::string>> readEntries() const;

    DataControl* rowSource_ = nullptr;
    std::string listField_;
    std::string boundColumn_;
};

class DBList : public ListBox, public RowSourced {
  public:
    DBList(Form* form, std::string name, int index = -1);

    // "" clears the selection; another text selects that entry (none when it is not listed).
    void SetText(const std::string& text);
    void ReFill();

    void dataControlOpened(DataControl& source) override;

    DBList& rowSource(DataControl& source, std::string listField);
};

class DBCombo : public ComboBox, public RowSourced {
  public:
    DBCombo(Form* form, std::string name, int index = -1);

    void ReFill();

    void dataControlOpened(DataControl& source) override;

    DBCombo& rowSource(DataControl& source, std::string listField);
};

}  // namespace forms
