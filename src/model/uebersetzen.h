#pragma once

// Texts of the plain rooms in the language of the user interface. The rules
// and the flow write their texts in German; the program, at its start, sets
// the translator that turns them into the language in use. Without one (the
// tests, the simulator) every text stays German, byte for byte.
//
// The translation tools find the texts by these two names: `Uebersetzen`
// takes a context and a literal as Qt's `translate` does, and
// `TARNOLO_TEXT` marks a literal in a table, to be passed to `Uebersetzen`
// where it is shown.

#include <initializer_list>
#include <string>

#define TARNOLO_TEXT(kontext, text) text

namespace tarnolo {

/// Turns a German text of a context into the language in use; returns the
/// text itself when there is no translation.
using Uebersetzer = std::string (*)(const char* kontext, const char* text);

/// Sets the translator, once at the program's start (before any thread
/// reads it); nullptr leaves every text German.
void UebersetzerSetzen(Uebersetzer uebersetzer);

/// The text in the language in use.
std::string Uebersetzen(const char* kontext, const char* text);

/// A template with its values in place: "%1" .. "%9" stand for the first to
/// ninth value, in whatever order the language puts them. A value is put in
/// as it is (a "%2" inside a value stays); a placeholder without a value and
/// any other "%" stay as written.
std::string Einsetzen(const std::string& vorlage, std::initializer_list<std::string> werte);

/// A number with one decimal, written as the language in use writes it:
/// "0,4" in German, "0.4" in English.
std::string Zehntel(double wert);

} // namespace tarnolo
