/*
 * Reads the default city, state, ZIP code and area code from the first row of their table, and
 * fills a combo with the Name column of a table.
 */
#include "members/person_lookups.h"

#include "platform/db/database.h"
#include "platform/forms/combo_box.h"

namespace quill {

AddressDefaults ReadAddressDefaults(db::Database& database) {
    AddressDefaults defaults;
    db::Recordset rows = database.OpenRecordset("CityStateZipAreaCode");
    // An empty table returns the defaults as default-constructed.
    if (!rows.isEOF()) {
        defaults = {rows.Fields("City").text(), rows.Fields("State").text(), rows.Fields("ZipCode").text(),
                    rows.Fields("AreaCode").text()};
    }
    rows.Close();
    return defaults;
}

void FillPickList(db::Database& database, forms::ComboBox& combo, const std::string& table) {
    db::Recordset rows = database.OpenRecordset(table);
    for (; !rows.isEOF(); rows.MoveNext()) {
        // Items are appended; the combo is not cleared first.
        combo.AddItem(rows.Fields("Name").text());
    }
    rows.Close();
}

}  // namespace quill
