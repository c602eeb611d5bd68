#pragma once
// Values between the windows' variants and the stored form: conversion to a field's type on write (3421 when
// the value cannot become one), binding, and reading a stored value back as the field's variant.
#include <span>

#include "platform/db/tabledef.h"
#include "platform/runtime/variant.h"

namespace db::detail {

class Statement;

// The value as the field stores it: Text/Memo text, Long whole number, Number double, Money Currency,
// Date/Time date, Yes/No Boolean; Null (and Empty) stay Null, except Yes/No which reads No.
runtime::Variant convertForField(const FieldDef& field, const runtime::Variant& value);

// Binds a value in its stored form: Yes/No -1/0, Money dollars, dates ISO text 'YYYY-MM-DD'.
void bindStored(Statement& statement, int index, const runtime::Variant& value);
// Binds the values to the statement's parameters in order, each in its stored form.
void bindAll(Statement& statement, std::span<const runtime::Variant> values);

// Reads a column; with the field known the value takes its type (Money as exact Currency, ISO text of a date
// column as a Date), otherwise the stored class decides.
runtime::Variant readStored(const Statement& statement, int column, const FieldDef* field);

}  // namespace db::detail
