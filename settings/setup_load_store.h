#pragma once
// Loading the stored settings at start-up and storing them back. Both work
// on the first row of "QYSETUP" and of "QYSETUP2"; a table without a row
// gets a zero-filled one first. The store reads both rows and overwrites
// only the mapped fields (settings/mapping), so every other byte keeps what
// the suite's other programs wrote.

// Maps both rows into the settings object and the other services. A main
// row this load did not read from the table (one just added, or none for a
// table that cannot be opened) counts as set to take UTC from the system
// clock, so that contact times are right from the first start.
void LadeSetup();

// Writes both rows in one transaction. False, with the operator told, when
// a table cannot be opened or a write fails; then neither row changes.
// flag is not used.
bool SpeichereSetup(bool flag);
