#pragma once

struct sqlite3;

// Registers SubString(text, start, length): `length` characters from the 1-based
// `start`; a start below 1 counts as 1; a shorter text is returned whole.
void RegisterSubString(sqlite3* db);
