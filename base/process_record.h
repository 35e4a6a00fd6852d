// Process-wide records: the state structs the program keeps one instance of (the shell's
// flags, the viewer's file names, the settings, the main picture...). Each registers how it
// goes back to its start values when first used, so one call resets all of them (each test
// starts from a fresh program this way, and a new record cannot be forgotten in a list).
#pragma once

// Registers `reset`, which puts one record back to its start values.
void RegisterRecordReset(void (*reset)());
// Every record used so far back to its start values, in the order they were first used: a
// record whose start values depend on another one (the settings on the screen) comes after it.
void ResetProcessRecords();

// The one instance of record type T, value-initialised; its reset assigns T{}.
template <class T>
T& ProcessRecord() {
  static T record{};
  static const bool registered = (RegisterRecordReset([] { ProcessRecord<T>() = T{}; }), true);
  (void)registered;
  return record;
}
